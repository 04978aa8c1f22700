// What ParseJson costs on a large document, as ratios against RapidJSON's own DOM parse measured in the same run:
//   b/a   ParseJson, called as a graph calls it, of the UTF-16 text  vs  RapidJSON DOM of the same UTF-16 text,
//         read iteratively with every number converted to its nearest double, as ParseJson does    (target <= 1.5)
//   c/a   FJsonSerializer::Deserialize alone (the engine's part of b)                               (information)
//   s/a   FJsonSerializer::Deserialize with no worker threads: the calling thread reads everything  (information)
//   d/a   RapidJSON DOM of the UTF-8 form of the text                                               (information)
//   e/a   simdjson DOM of the UTF-8 form of the text                                                (information)
// The engine boots with its worker pool, as the game does: a text this large is read in parts by the workers. Every
// side frees what it built outside the measured time.
#include "Dom/JsonObject.h"
#include "Misc/IQueuedWork.h"
#include "Misc/QueuedThreadPool.h"
#include "BenchSetup.h"
#include "Serialization/JsonReaderFactory.h"
#include "Serialization/JsonSerializer.h"
#include "UObject/Class.h"
#include "UObject/GarbageCollection.h"
#include "VX_JsonObject.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <simdjson.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <latch>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr size_t TargetBytes = 50u * 1024u * 1024u;
constexpr unsigned DomParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag;

std::string DocumentText;
FString DocumentString;

/** Records of every kind of value (nested objects, arrays, strings with escapes, numbers) until TargetBytes. */
std::string GenerateDocument()
{
    std::string Text = "{\"format\":\"quillmarsh-save\",\"version\":3,\"records\":[\n";
    Text.reserve(TargetBytes + 4096);
    for (int32 Record = 0; Text.size() < TargetBytes; ++Record)
    {
        const std::string R = std::to_string(Record);
        Text += Record ? ",\n" : "";
        Text += "{\"id\":" + R + ",\"name\":\"Record \\\"" + R + "\\\" of the marsh\",\"kind\":\"" +
                (Record % 3 ? "plain" : "special") + "\",\"price\":" + std::to_string(Record % 1000) + "." +
                std::to_string(Record % 97) + ",\"ratio\":-" + std::to_string(Record % 7) +
                ".5e-3,\"enabled\":" + (Record % 2 ? "true" : "false") +
                ",\"owner\":null,\"tags\":[\"reed\",\"mire\\nbank\",\"caf\\u00e9\"," + std::to_string(Record % 13) +
                "],\"position\":{\"x\":" + std::to_string(Record % 500) +
                ".25,\"y\":-2.125,\"z\":3e2},\"note\":\"A path C:\\\\saves\\\\" + R +
                " and a tab\\there, unicode \\u2603 and plain text to read.\"}";
    }
    Text += "\n]}\n";
    return Text;
}

/**
 * The heap's own share of freeing: glibc keeps small freed blocks aside and merges them all at the next large
 * request, which would land in the next measured parse (the reader's copy of the text is one). A large request made
 * here, by this thread and by every worker in its own heap, does that merge now.
 */
void SettleThisThreadsHeap()
{
    void* const Block = std::malloc(1u << 20);
    benchmark::DoNotOptimize(Block);
    std::free(Block);
}

/** Makes every pool worker settle its heap too: trees read by the workers were built in the workers' own heaps. */
class FSettleWorkerHeap final : public IQueuedWork
{
public:
    explicit FSettleWorkerHeap(std::shared_ptr<std::latch> InAllSettled) : AllSettled(std::move(InAllSettled)) {}

    void DoThreadedWork() override
    {
        SettleThisThreadsHeap();
        // Each worker waits here for the others, so no worker takes two of these.
        AllSettled->arrive_and_wait();
        delete this;
    }
    void Abandon() override
    {
        AllSettled->count_down();
        delete this;
    }

private:
    // Shared: a worker may still be leaving the wait when the last one to arrive has returned.
    std::shared_ptr<std::latch> AllSettled;
};

void SettleHeap()
{
    SettleThisThreadsHeap();
    if (GThreadPool)
    {
        const int32 Workers = GThreadPool->GetNumThreads();
        const auto AllSettled = std::make_shared<std::latch>(Workers + 1);
        for (int32 Index = 0; Index < Workers; ++Index)
        {
            GThreadPool->AddQueuedWork(new FSettleWorkerHeap(AllSettled));
        }
        AllSettled->arrive_and_wait();
    }
}

/** Frees this iteration's wrappers and trees outside the measured time; every side gets it, so all start alike. */
void CollectUntimed(benchmark::State& State)
{
    State.PauseTiming();
    CollectGarbage();
    SettleHeap();
    State.ResumeTiming();
}

template<typename DocumentType>
void DestroyUntimed(benchmark::State& State, std::unique_ptr<DocumentType>& Document)
{
    State.PauseTiming();
    Document.reset();
    CollectGarbage();
    SettleHeap();
    State.ResumeTiming();
}

void BM_A_RapidJsonDomUtf16(benchmark::State& State)
{
    using FDocument = rapidjson::GenericDocument<rapidjson::UTF16<TCHAR>>;
    for (auto _ : State)
    {
        auto Document = std::make_unique<FDocument>();
        Document->Parse<DomParseFlags>(*DocumentString);
        if (Document->HasParseError() || !Document->IsObject())
        {
            State.SkipWithError("RapidJSON parse failed");
            break;
        }
        benchmark::DoNotOptimize(Document->MemberCount());
        DestroyUntimed(State, Document);
    }
}

void BM_B_ParseJson(benchmark::State& State)
{
    UFunction* const Function = UVX_JsonObject::StaticClass()->FindFunctionByName(FName(TEXT("ParseJson")));
    UObject* const Default = UVX_JsonObject::StaticClass()->GetDefaultObject();
    for (auto _ : State)
    {
        struct
        {
            FString JsonString;
            UVX_JsonObject* JsonObject;
        } Parms{DocumentString, nullptr};
        Default->ProcessEvent(Function, &Parms);
        if (!Parms.JsonObject || !Parms.JsonObject->HasValue(TEXT("records")))
        {
            State.SkipWithError("ParseJson failed");
            break;
        }
        State.PauseTiming();
        Parms.JsonString.Empty();
        State.ResumeTiming();
        CollectUntimed(State);
    }
}

void MeasureDeserialize(benchmark::State& State)
{
    for (auto _ : State)
    {
        auto Object = std::make_unique<TSharedPtr<FJsonObject>>();
        if (!FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(DocumentString), *Object))
        {
            State.SkipWithError("Deserialize failed");
            break;
        }
        DestroyUntimed(State, Object);
    }
}

void BM_C_Deserialize(benchmark::State& State)
{
    MeasureDeserialize(State);
}

void BM_S_DeserializeWithoutWorkers(benchmark::State& State)
{
    // Without a pool the serializer reads on the calling thread alone; the pool itself keeps running.
    FQueuedThreadPool* const Pool = GThreadPool;
    GThreadPool = nullptr;
    MeasureDeserialize(State);
    GThreadPool = Pool;
}

void BM_D_RapidJsonDomUtf8(benchmark::State& State)
{
    for (auto _ : State)
    {
        auto Document = std::make_unique<rapidjson::Document>();
        Document->Parse<DomParseFlags>(DocumentText.c_str(), DocumentText.size());
        if (Document->HasParseError() || !Document->IsObject())
        {
            State.SkipWithError("RapidJSON parse failed");
            break;
        }
        benchmark::DoNotOptimize(Document->MemberCount());
        DestroyUntimed(State, Document);
    }
}

void BM_E_SimdjsonDom(benchmark::State& State)
{
    const simdjson::padded_string Padded(DocumentText);
    for (auto _ : State)
    {
        auto Parser = std::make_unique<simdjson::dom::parser>();
        simdjson::dom::element Root;
        if (Parser->parse(Padded).get(Root) != simdjson::SUCCESS || !Root.is_object())
        {
            State.SkipWithError("simdjson parse failed");
            break;
        }
        DestroyUntimed(State, Parser);
    }
}

// Each repetition runs for a while and repetitions of all benchmarks are interleaved (see main), so a busy machine
// slows both sides of a ratio alike.
#define VX_JSON_BENCHMARK(Function)                                                                                    \
    BENCHMARK(Function)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5)->Repetitions(7)

VX_JSON_BENCHMARK(BM_A_RapidJsonDomUtf16);
VX_JSON_BENCHMARK(BM_B_ParseJson);
VX_JSON_BENCHMARK(BM_C_Deserialize);
VX_JSON_BENCHMARK(BM_S_DeserializeWithoutWorkers);
VX_JSON_BENCHMARK(BM_D_RapidJsonDomUtf8);
VX_JSON_BENCHMARK(BM_E_SimdjsonDom);

} // namespace

int main(int ArgC, char** ArgV)
{
    DocumentText = GenerateDocument();
    DocumentString = StringFromUTF8(DocumentText);
    std::printf("document: %zu bytes of UTF-8, %d UTF-16 code units\n", DocumentText.size(), DocumentString.Len());

    BenchSetup::FOptions Options;
    // The text and its copies come from the heap too.
    Options.MmapThreshold = 256 * 1024 * 1024;
    // The worker pool runs, as in the game.
    Options.EngineCommandLine = TEXT("");
    return BenchSetup::RunEngineBenchmarks(
        ArgC, ArgV, Options,
        [](const FRatioReporter& Reporter)
        {
            std::printf("\na: RapidJSON's DOM of the UTF-16 text\n");
            const std::string Dom = "BM_A_RapidJsonDomUtf16";
            Reporter.PrintRatios({
                {"b/a   ParseJson", "BM_B_ParseJson", Dom, "(target <= 1.5)"},
                {"c/a   FJsonSerializer::Deserialize alone", "BM_C_Deserialize", Dom, "(information)"},
                {"s/a   Deserialize without worker threads", "BM_S_DeserializeWithoutWorkers", Dom, "(information)"},
                {"d/a   RapidJSON DOM of the UTF-8 text", "BM_D_RapidJsonDomUtf8", Dom, "(information)"},
                {"e/a   simdjson DOM of the UTF-8 text", "BM_E_SimdjsonDom", Dom, "(information)"},
            });
            // The wrappers of the last iteration go before the engine does.
            CollectGarbage();
        });
}
