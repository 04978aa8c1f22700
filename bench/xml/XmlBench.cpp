// What the XML document wrapper adds to loading, parsing and walking a large document, as ratios against the library
// alone measured in the same run:
//   b/a   LoadXML + library walk        vs  library LoadFile + library walk   (target <= 1.15)
//   b2/a  LoadXML + walk via wrappers   vs  library LoadFile + library walk   (information)
//   d/c   Parse of the text as FString  vs  library Parse of the UTF-8 text   (target <= 1.15)
//   e/c   the UTF-16 to UTF-8 conversion inside d  vs  library Parse         (information)
#include "BenchSetup.h"
#include "LaunchEngineLoop.h"
#include "UObject/GarbageCollection.h"
#include "VX_XMLDocument.h"
#include "VX_XMLElement.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr size_t TargetBytes = 20u * 1024u * 1024u;

std::string DocumentPath;
std::string DocumentText;
FString DocumentString;

/** Nested groups of items with attributes, entities and text, until the document reaches TargetBytes. */
std::string GenerateDocument()
{
    std::string Text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<catalog version=\"3\">\n";
    Text.reserve(TargetBytes + 4096);
    for (int32 Group = 0; Text.size() < TargetBytes; ++Group)
    {
        const std::string G = std::to_string(Group);
        Text +=
            "  <group id=\"g" + G + "\" name=\"Group " + G + "\" kind=\"" + (Group % 3 ? "plain" : "special") + "\">\n";
        for (int32 Item = 0; Item < 8; ++Item)
        {
            const std::string I = std::to_string(Item);
            Text += "    <item id=\"" + G + "-" + I + "\" price=\"" + I + ".25\" tag=\"x &amp; y\">Item " + I +
                    " of group " + G + " &lt;new&gt;</item>\n";
        }
        Text += "    <meta><note lang=\"en\">Caf\xC3\xA9 notes for " + G + "</note><flag/></meta>\n  </group>\n";
    }
    Text += "</catalog>\n";
    return Text;
}

/** Visits every element below Node with the library, reading names and attributes. */
int64 WalkLibrary(const tinyxml2::XMLNode* Node)
{
    int64 Visited = 0;
    for (const tinyxml2::XMLElement* Child = Node->FirstChildElement(); Child; Child = Child->NextSiblingElement())
    {
        benchmark::DoNotOptimize(Child->Name());
        for (const tinyxml2::XMLAttribute* Attribute = Child->FirstAttribute(); Attribute;
             Attribute = Attribute->Next())
        {
            benchmark::DoNotOptimize(Attribute->Name());
            benchmark::DoNotOptimize(Attribute->Value());
        }
        Visited += 1 + WalkLibrary(Child);
    }
    return Visited;
}

/** Visits every element below Node through the wrappers' lookups, reading their attribute maps. */
int64 WalkWrappers(UVX_XMLNode* Node, const FString& AnyName)
{
    int64 Visited = 0;
    for (UVX_XMLElement* Child = Node->GetFirstChild(AnyName); Child; Child = Child->GetNextSibling(AnyName))
    {
        for (const TPair<FString, FString>& Attribute : Child->Attributes)
        {
            benchmark::DoNotOptimize(Attribute.Value.Len());
        }
        Visited += 1 + WalkWrappers(Child, AnyName);
    }
    return Visited;
}

/**
 * Frees this iteration's wrappers and documents outside the measured time, so memory stays bounded; the library-only
 * runs free their document the same way, so both sides measure the same work.
 */
void CollectUntimed(benchmark::State& State)
{
    State.PauseTiming();
    CollectGarbage();
    State.ResumeTiming();
}

void DestroyUntimed(benchmark::State& State, std::unique_ptr<tinyxml2::XMLDocument>& Document)
{
    State.PauseTiming();
    Document.reset();
    // The collection also tidies the heap; both sides get it so the next iteration starts from the same state.
    CollectGarbage();
    State.ResumeTiming();
}

void BM_A_LibraryLoadAndWalk(benchmark::State& State)
{
    for (auto _ : State)
    {
        auto Document = std::make_unique<tinyxml2::XMLDocument>();
        if (Document->LoadFile(DocumentPath.c_str()) != tinyxml2::XML_SUCCESS)
        {
            State.SkipWithError("library load failed");
            break;
        }
        benchmark::DoNotOptimize(WalkLibrary(Document.get()));
        DestroyUntimed(State, Document);
    }
}

void BM_B_WrapperLoadAndLibraryWalk(benchmark::State& State)
{
    const FString Path = StringFromUTF8(DocumentPath);
    for (auto _ : State)
    {
        UVX_XMLDocument* const Document = UVX_XMLDocument::CreateXMLDocument();
        if (!Document->LoadXML(Path))
        {
            State.SkipWithError("LoadXML failed");
            break;
        }
        benchmark::DoNotOptimize(WalkLibrary(&Document->Document));
        CollectUntimed(State);
    }
}

void BM_B2_WrapperLoadAndWrapperWalk(benchmark::State& State)
{
    const FString Path = StringFromUTF8(DocumentPath);
    const FString AnyName;
    for (auto _ : State)
    {
        UVX_XMLDocument* const Document = UVX_XMLDocument::CreateXMLDocument();
        if (!Document->LoadXML(Path))
        {
            State.SkipWithError("LoadXML failed");
            break;
        }
        benchmark::DoNotOptimize(WalkWrappers(Document, AnyName));
        CollectUntimed(State);
    }
}

void BM_C_LibraryParse(benchmark::State& State)
{
    for (auto _ : State)
    {
        auto Document = std::make_unique<tinyxml2::XMLDocument>();
        if (Document->Parse(DocumentText.c_str()) != tinyxml2::XML_SUCCESS)
        {
            State.SkipWithError("library parse failed");
            break;
        }
        benchmark::DoNotOptimize(Document->FirstChildElement());
        DestroyUntimed(State, Document);
    }
}

void BM_D_WrapperParse(benchmark::State& State)
{
    for (auto _ : State)
    {
        UVX_XMLDocument* const Document = UVX_XMLDocument::CreateXMLDocument();
        if (!Document->Parse(DocumentString))
        {
            State.SkipWithError("Parse failed");
            break;
        }
        benchmark::DoNotOptimize(Document->Document.FirstChildElement());
        CollectUntimed(State);
    }
}

/** The text conversion Parse does before the library sees the text: how much of d - c it explains. */
void BM_E_TextConversion(benchmark::State& State)
{
    for (auto _ : State)
    {
        const FTCHARToUTF8 Utf8(*DocumentString, DocumentString.Len());
        benchmark::DoNotOptimize(Utf8.Get());
    }
}

// Each repetition runs for a while and repetitions of all benchmarks are interleaved (see main), so a busy machine
// slows both sides of a ratio alike.
#define VX_XML_BENCHMARK(Function)                                                                                     \
    BENCHMARK(Function)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5)->Repetitions(7)

VX_XML_BENCHMARK(BM_A_LibraryLoadAndWalk);
VX_XML_BENCHMARK(BM_B_WrapperLoadAndLibraryWalk);
VX_XML_BENCHMARK(BM_B2_WrapperLoadAndWrapperWalk);
VX_XML_BENCHMARK(BM_C_LibraryParse);
VX_XML_BENCHMARK(BM_D_WrapperParse);
VX_XML_BENCHMARK(BM_E_TextConversion);

} // namespace

int main(int ArgC, char** ArgV)
{
    bool bFiltered = false;
    if (!BenchSetup::Initialize(ArgC, ArgV, {.MmapThreshold = 32 * 1024 * 1024}, &bFiltered))
    {
        return 1;
    }
    DocumentText = GenerateDocument();
    DocumentPath = BenchSetup::WriteTemporaryFile("VxXmlBench", DocumentText.data(), DocumentText.size());
    const bool bWritten = !DocumentPath.empty();
    DocumentString = StringFromUTF8(DocumentText);
    std::printf("document: %zu bytes\n", DocumentText.size());

    FRatioReporter Reporter;
    if (bWritten)
    {
        if (bFiltered)
        {
            benchmark::RunSpecifiedBenchmarks(&Reporter);
        }
        else
        {
            // The wrapper walk makes and frees hundreds of thousands of objects; it runs on its own afterwards so the
            // heap it leaves behind does not weigh on one side of the other ratios.
            benchmark::RunSpecifiedBenchmarks(&Reporter, "BM_(A|B|C|D|E)_");
            benchmark::RunSpecifiedBenchmarks(&Reporter, "BM_B2_");
        }
        ::unlink(DocumentPath.c_str());
    }

    Reporter.PrintRatios({
        {"b/a   LoadXML vs library load (same walk)", "BM_B_WrapperLoadAndLibraryWalk", "BM_A_LibraryLoadAndWalk",
         "(target <= 1.15)"},
        {"b2/a  LoadXML + wrapper walk vs library load + walk", "BM_B2_WrapperLoadAndWrapperWalk",
         "BM_A_LibraryLoadAndWalk", "(information)"},
        {"d/c   Parse of FString vs library parse", "BM_D_WrapperParse", "BM_C_LibraryParse", "(target <= 1.15)"},
        {"e/c   UTF-16 to UTF-8 conversion vs library parse", "BM_E_TextConversion", "BM_C_LibraryParse",
         "(information: the part of d/c - 1 that is conversion)"},
    });

    DocumentString.Empty();
    CollectGarbage();
    BenchSetup::Shutdown();
    return bWritten ? 0 : 1;
}
