// Feeds arbitrary bytes to the XML document wrapper, parsed as text and loaded as a file, and walks whatever it read
// through every lookup. Nothing may crash, every outcome must be a known error, lookups must agree with each other,
// and wrappers of replaced content must read nothing.
#include "FuzzInputFile.h"
#include "LaunchEngineLoop.h"
#include "UObject/GarbageCollection.h"
#include "VX_XMLDocument.h"
#include "VX_XMLElement.h"

#include <tinyxml2.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{
constexpr int32 MaxElements = 256;
constexpr int32 InputsPerCollection = 16;

void Require(bool bCondition, const char* What)
{
    if (!bCondition)
    {
        std::fprintf(stderr, "XmlFuzzer: broken invariant: %s\n", What);
        std::abort();
    }
}

void RequireKnownOutcome(UVX_XMLDocument* Document, bool bSucceeded)
{
    const int32 Error = Document->GetLastXMLError().GetValue();
    Require(Error >= VXXML_SUCCESS && Error < VXXML_ERROR_COUNT, "error out of range");
    Require(bSucceeded == (Error == VXXML_SUCCESS), "result disagrees with the error");
}

bool SameName(UVX_XMLElement* A, UVX_XMLElement* B)
{
    return A && B && A->GetName().Equals(B->GetName(), ESearchCase::CaseSensitive);
}

/**
 * Visits up to MaxElements elements breadth first with the unnamed lookups, checks the named and reverse lookups
 * against them, and appends every wrapper it made to Made.
 */
void Walk(UVX_XMLNode* Root, TArray<UVX_XMLElement*>& Made)
{
    const FString Any;
    TArray<UVX_XMLNode*> Pending;
    Pending.Add(Root);
    int32 Visited = 0;
    for (int32 Next = 0; Next < Pending.Num() && Visited < MaxElements; ++Next)
    {
        UVX_XMLNode* const Parent = Pending[Next];
        UVX_XMLElement* Previous = nullptr;
        for (UVX_XMLElement* Child = Parent->GetFirstChild(Any); Child && Visited < MaxElements;
             Child = Child->GetNextSibling(Any), ++Visited)
        {
            Made.Add(Child);
            const FString Name = Child->GetName();
            Require(!Name.IsEmpty(), "element without a name");
            (void)Child->GetInnerText();

            UVX_XMLElement* const Back = Child->GetPreviousSibling(Any);
            Require(Previous ? (Back && Back->Element == Previous->Element) : !Back, "previous sibling");
            UVX_XMLElement* const Named = Parent->GetFirstChild(Name);
            UVX_XMLElement* const LastNamed = Parent->GetLastChild(Name);
            // A name that is not valid UTF-8 comes back with replacement characters and cannot be looked up again.
            if (StringToUTF8(Name) == Child->Element->Name())
            {
                Require(Named && SameName(Named, Child), "first child by name");
                Require(LastNamed && SameName(LastNamed, Child), "last child by name");
            }
            Made.Add(Back);
            Made.Add(Named);
            Made.Add(LastNamed);
            Made.Add(Child->GetNextSibling(Name));
            Made.Add(Child->GetPreviousSibling(Name));
            Made.Add(Child->GetLastChild(Any));

            Pending.Add(Child);
            Previous = Child;
        }
        if (Visited < MaxElements)
        {
            UVX_XMLElement* const Last = Parent->GetLastChild(Any);
            Require(Previous ? (Last && Last->Element == Previous->Element) : !Last, "last child");
            Made.Add(Last);
        }
    }
}

void RequireStale(const TArray<UVX_XMLElement*>& Made)
{
    const FString Any;
    for (UVX_XMLElement* const Wrapper : Made)
    {
        if (!Wrapper)
        {
            continue;
        }
        Require(Wrapper->GetName().IsEmpty() && Wrapper->GetInnerText().IsEmpty(), "stale wrapper reads text");
        Require(!Wrapper->GetFirstChild(Any) && !Wrapper->GetLastChild(Any) && !Wrapper->GetNextSibling(Any) &&
                    !Wrapper->GetPreviousSibling(Any),
                "stale wrapper navigates");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* ArgC, char*** ArgV)
{
    if (GEngineLoop.PreInit(TEXT("-nothreadpool")) != 0)
    {
        std::fprintf(stderr, "XmlFuzzer: engine boot failed\n");
        std::abort();
    }
    FuzzInputFile::Create("VxXmlFuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static int32 Inputs = 0;
    UVX_XMLDocument* const Document = UVX_XMLDocument::CreateXMLDocument();
    Document->AddToRoot();

    const FString Text = StringFromUTF8(std::string_view(reinterpret_cast<const char*>(Data), Size));
    const bool bParsed = Document->Parse(Text);
    RequireKnownOutcome(Document, bParsed);
    TArray<UVX_XMLElement*> FromParse;
    Walk(Document, FromParse);

    if (FuzzInputFile::Write(Data, Size))
    {
        const bool bLoaded = Document->LoadXML(StringFromUTF8(FuzzInputFile::Path()));
        RequireKnownOutcome(Document, bLoaded);
        RequireStale(FromParse);
        TArray<UVX_XMLElement*> FromLoad;
        Walk(Document, FromLoad);

        // Empty text keeps the loaded content: its wrappers must go on reading it.
        Require(!Document->Parse(FString()), "empty text parsed");
        for (UVX_XMLElement* const Wrapper : FromLoad)
        {
            Require(!Wrapper || !Wrapper->GetName().IsEmpty(), "empty text replaced the content");
        }
    }

    Document->RemoveFromRoot();
    if (++Inputs % InputsPerCollection == 0)
    {
        CollectGarbage();
    }
    return 0;
}
