/*
 * Turns text into small names that hold an index into a shared, growing table plus a number. Init
 * splits a suffix such as "_12" off the text and looks the rest up in FNameTable, which adds it
 * when new; AppendString puts both parts together again. Entries are never removed or changed, so
 * an index stays valid for the life of the process.
 */
#include "UObject/NameTypes.h"

#include "Containers/StringConv.h"

#include <atomic>
#include <mutex>
#include <ostream>
#include <shared_mutex>
#include <unordered_map>

namespace
{
// Must agree with FNameKeyEqual: keys that compare equal need equal hashes, both for the map and
// for the choice of shard.
struct FNameKeyHash
{
    SIZE_T operator()(const FString& Key) const { return GetTypeHash(Key); }
};

struct FNameKeyEqual
{
    bool operator()(const FString& A, const FString& B) const { return A == B; }
};

/**
 * Name entries live in fixed-size chunks that never move, so reading an entry by index needs no lock.
 * Lookups go through sharded maps (case-insensitive keys) guarded by reader/writer locks.
 */
class FNameTable
{
public:
    static FNameTable& Get()
    {
        // Never destroyed: names may be used from other static destructors at exit.
        static FNameTable* Table = new FNameTable();
        return *Table;
    }

    // Returns the index of Text, adding it if needed; empty text gives 0, the none name. Since
    // keys ignore case, the first spelling stored is the one that later lookups of any other
    // spelling get back.
    int32 FindOrAdd(const FString& Text)
    {
        if (Text.IsEmpty())
        {
            return 0;
        }
        const uint32 Hash = GetTypeHash(Text);
        FShard& Shard = Shards[Hash % NumShards];
        {
            std::shared_lock<std::shared_mutex> Lock(Shard.Mutex);
            const auto Found = Shard.Map.find(Text);
            if (Found != Shard.Map.end())
            {
                return Found->second;
            }
        }
        // The shared lock is gone by now and another thread may have added Text in between, so
        // look again before allocating; otherwise one text could get two indices.
        std::unique_lock<std::shared_mutex> Lock(Shard.Mutex);
        const auto Found = Shard.Map.find(Text);
        if (Found != Shard.Map.end())
        {
            return Found->second;
        }
        const int32 Index = AllocateEntry(Text);
        Shard.Map.emplace(Text, Index);
        return Index;
    }

    const FString& GetText(int32 Index) const
    {
        // Pairs with the release store in AllocateEntry: an index below the count seen here has
        // its chunk and text fully written.
        checkf(Index >= 0 && Index < NumEntries.load(std::memory_order_acquire), "Invalid name index %d", Index);
        // Index 20000 is slot 3616 of chunk 1.
        return Chunks[Index >> ChunkBits].load(std::memory_order_acquire)[Index & (ChunkSize - 1)];
    }

private:
    static constexpr int32 ChunkBits = 14;
    static constexpr int32 ChunkSize = 1 << ChunkBits;
    static constexpr int32 MaxChunks = 4096;
    static constexpr uint32 NumShards = 16;

    struct FShard
    {
        std::shared_mutex Mutex;
        std::unordered_map<FString, int32, FNameKeyHash, FNameKeyEqual> Map;
    };

    FNameTable()
    {
        for (std::atomic<FString*>& Chunk : Chunks)
        {
            Chunk.store(nullptr, std::memory_order_relaxed);
        }
        // Index 0 is the none name; "None" in any case maps to it.
        const FString NoneText(u"None");
        // Must be the first allocation, as that is what gives it index 0.
        AllocateEntry(NoneText);
        Shards[GetTypeHash(NoneText) % NumShards].Map.emplace(NoneText, 0);
    }

    // FindOrAdd calls this with one shard locked, which does not keep out callers from other
    // shards; AllocationMutex does.
    int32 AllocateEntry(const FString& Text)
    {
        std::lock_guard<std::mutex> Lock(AllocationMutex);
        const int32 Index = NumEntries.load(std::memory_order_relaxed);
        const int32 ChunkIndex = Index >> ChunkBits;
        checkf(ChunkIndex < MaxChunks, "Name table full");
        FString* Chunk = Chunks[ChunkIndex].load(std::memory_order_relaxed);
        if (!Chunk)
        {
            Chunk = new FString[ChunkSize];
            Chunks[ChunkIndex].store(Chunk, std::memory_order_release);
        }
        Chunk[Index & (ChunkSize - 1)] = Text;
        // Published last, after the text is in place, since readers take the count as proof that
        // the entry is complete.
        NumEntries.store(Index + 1, std::memory_order_release);
        return Index;
    }

    std::atomic<FString*> Chunks[MaxChunks];
    std::atomic<int32> NumEntries{0};
    std::mutex AllocationMutex;
    FShard Shards[NumShards];
};
} // namespace

namespace
{
/** Splits "Base_123" into its base length and number + 1; returns 0 when Text has no number suffix. */
int32 SplitNumberSuffix(const FString& Text, int32& OutBaseLen)
{
    const int32 Len = Text.Len();
    int32 Digits = 0;
    while (Digits < Len && Text[Len - 1 - Digits] >= '0' && Text[Len - 1 - Digits] <= '9')
    {
        ++Digits;
    }
    // "Base_123" has 8 characters and 3 digits, so this is 4. Text made only of digits gives -1,
    // which the test below catches before indexing.
    const int32 Underscore = Len - 1 - Digits;
    // At most nine digits (the number plus one must fit), no leading zero but for "_0", and a non-empty base.
    if (Digits == 0 || Digits > 9 || Underscore < 1 || Text[Underscore] != '_' ||
        (Digits > 1 && Text[Underscore + 1] == '0'))
    {
        return 0;
    }
    int32 Value = 0;
    for (int32 Index = Underscore + 1; Index < Len; ++Index)
    {
        Value = Value * 10 + (Text[Index] - '0');
    }
    OutBaseLen = Underscore;
    // One more than the number, so that 0 stays free to mean no suffix: "Base_0" gives 1,
    // "Base_123" gives 124.
    return Value + 1;
}
} // namespace

void FName::Init(const FString& Text)
{
    if (Text.IsEmpty())
    {
        return;
    }
    int32 BaseLen = 0;
    Number = SplitNumberSuffix(Text, BaseLen);
    ComparisonIndex = FNameTable::Get().FindOrAdd(Number ? Text.Left(BaseLen) : Text);
}

FName::FName(const TCHAR* Name)
{
    if (Name && *Name)
    {
        Init(FString(Name));
    }
}

FName::FName(const FString& Name)
{
    Init(Name);
}

FName::FName(const char* Utf8Name)
{
    if (Utf8Name && *Utf8Name)
    {
        Init(FString(Utf8Name));
    }
}

FString FName::ToString() const
{
    FString Out;
    AppendString(Out);
    return Out;
}

void FName::ToString(FString& Out) const
{
    Out.Reset();
    AppendString(Out);
}

void FName::AppendString(FString& Out) const
{
    Out.Append(FNameTable::Get().GetText(ComparisonIndex));
    if (Number)
    {
        Out.AppendChar('_');
        Out.AppendInt(Number - 1);
    }
}

bool FName::LexicalLess(const FName& Other) const
{
    return Compare(Other) < 0;
}

// Orders by text, not by index or number: "Item_10" comes before "Item_2".
int32 FName::Compare(const FName& Other) const
{
    if (*this == Other)
    {
        return 0;
    }
    return ToString().Compare(Other.ToString(), ESearchCase::IgnoreCase);
}

void* FName::GetNameTableForDebugger()
{
    return &FNameTable::Get();
}

void PrintTo(const FName& Name, std::ostream* Os)
{
    *Os << StringToUTF8(Name.ToString());
}
