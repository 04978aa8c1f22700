// Reads arbitrary bytes (as UTF-8 and as raw UTF-16 code units) twice: by the calling thread alone, and with the
// contents of second-level containers cut after every array or object and read by pool workers. Both must accept and
// refuse the same texts and build the same trees.
#include "Containers/StringConv.h"
#include "JsonTreeDescription.h"
#include "Misc/QueuedThreadPool.h"
#include "Serialization/JsonSplitTreeBuilder.h"
#include "Serialization/JsonTextReader.h"
#include "Serialization/JsonTreeBuilder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace
{
using namespace UE::Json::Private;

// The smallest part length: every array or object that closes inside a second-level container ends a part.
constexpr int32 PartLength = 1;

void Require(bool bCondition, const char* What)
{
    if (!bCondition)
    {
        std::fprintf(stderr, "JsonSplitFuzzer: broken invariant: %s\n", What);
        std::abort();
    }
}

void ReadBothWays(const FString& Text, FQueuedThreadPool& Pool)
{
    FJsonTreeBuilder Alone;
    const bool bAlone = ReadJsonText(*Text, Text.Len(), Alone);
    const TSharedPtr<FJsonObject> AloneRoot = bAlone ? Alone.TakeRoot() : nullptr;

    TSharedPtr<FJsonObject> SplitRoot;
    bool bSplit = false;
    {
        FJsonSplitTreeBuilder Split(Pool, PartLength);
        bSplit = ReadJsonText(*Text, Text.Len(), Split);
        SplitRoot = bSplit ? Split.TakeRoot() : nullptr;
    }
    Require(AloneRoot.IsValid() == SplitRoot.IsValid(), "one way read the text, the other did not");
    if (AloneRoot.IsValid())
    {
        Require(DescribeTree(*AloneRoot) == DescribeTree(*SplitRoot), "the two ways built different trees");
    }
}

FQueuedThreadPool& Workers()
{
    static FQueuedThreadPool* const Pool = []
    {
        FQueuedThreadPool* const Created = FQueuedThreadPool::Allocate();
        Require(Created->Create(2, TEXT("JsonFuzz")), "pool creation");
        return Created;
    }();
    return *Pool;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    ReadBothWays(StringFromUTF8(std::string_view(reinterpret_cast<const char*>(Data), Size)), Workers());

    TArray<TCHAR> Units;
    for (size_t Index = 0; Index + 1 < Size; Index += 2)
    {
        Units.Add(static_cast<TCHAR>(Data[Index] | (Data[Index + 1] << 8)));
    }
    ReadBothWays(FString(Units.Num(), Units.GetData()), Workers());
    return 0;
}
