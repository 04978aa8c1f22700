/*
 * Keeps the table that maps an object index to its slot, in chunks allocated on demand so that
 * slots never move. AllocateIndex takes the most recently freed slot or extends the table, and
 * FreeIndex clears a slot and puts it back on the free list. Both hold Lock, while plain lookups
 * go through IndexToObject without it. A serial number stored with each allocation lets
 * ResolveWeak tell a new occupant of a reused slot from the old one.
 */
#include "UObject/UObjectArray.h"

#include "HAL/UnrealMemory.h"
#include "ObjectInternals.h"

#include <new>

constinit FUObjectArray GUObjectArray;

int32 FUObjectArray::AllocateIndex(UObject* Object, EInternalObjectFlags InitialFlags)
{
    UE::CoreUObject::Private::TouchObjectThreadContext();
    std::lock_guard<std::mutex> Guard(Lock);
    checkf(!bShutDown, "object allocated after the object system was shut down");
    int32 Index;
    if (FirstFree != INDEX_NONE)
    {
        Index = FirstFree;
        FUObjectItem* Item = IndexToObject(Index);
        // The free list runs through the slots themselves, so taking its head means moving
        // FirstFree on to that slot's successor.
        FirstFree = Item->NextFree;
    }
    else
    {
        Index = NumElements.load(std::memory_order_relaxed);
        const int32 ChunkIndex = Index / ChunkSize;
        checkf(ChunkIndex < MaxChunks, "object array is full");
        if (!Chunks[ChunkIndex])
        {
            FUObjectItem* Chunk =
                static_cast<FUObjectItem*>(FMemory::Malloc(sizeof(FUObjectItem) * ChunkSize, alignof(FUObjectItem)));
            for (int32 Slot = 0; Slot < ChunkSize; ++Slot)
            {
                new (&Chunk[Slot]) FUObjectItem();
            }
            Chunks[ChunkIndex] = Chunk;
        }
        // Publishes the new count only after the chunk is in place, so a reader that passes the
        // acquire check in IndexToObject also sees the chunk pointer.
        NumElements.store(Index + 1, std::memory_order_release);
    }
    FUObjectItem* Item = &Chunks[Index / ChunkSize][Index % ChunkSize];
    Item->NextFree = INDEX_NONE;
    Item->Flags.store(static_cast<int32>(InitialFlags), std::memory_order_relaxed);
    Item->SerialNumber.store(NextSerial.fetch_add(1, std::memory_order_relaxed), std::memory_order_relaxed);
    // Stored last with release order: a thread that acquires this pointer also sees the flags and
    // serial written above.
    Item->Object.store(Object, std::memory_order_release);
    NumLive.fetch_add(1, std::memory_order_relaxed);
    return Index;
}

void FUObjectArray::FreeIndex(int32 Index)
{
    std::lock_guard<std::mutex> Guard(Lock);
    FUObjectItem* Item = IndexToObject(Index);
    check(Item && Item->GetObject());
    Item->Object.store(nullptr, std::memory_order_release);
    Item->Flags.store(0, std::memory_order_relaxed);
    Item->SerialNumber.store(0, std::memory_order_relaxed);
    // Slots are reused last in, first out: freeing 3 and then 7 makes the next allocations return
    // 7 and then 3.
    Item->NextFree = FirstFree;
    FirstFree = Index;
    NumLive.fetch_sub(1, std::memory_order_relaxed);
}

// Must not take Lock, because callers such as FreeIndex and ResolveWeak already hold it and
// std::mutex is not recursive.
FUObjectItem* FUObjectArray::IndexToObject(int32 Index) const
{
    if (Index < 0 || Index >= NumElements.load(std::memory_order_acquire))
    {
        return nullptr;
    }
    FUObjectItem* Chunk = Chunks[Index / ChunkSize];
    return Chunk ? &Chunk[Index % ChunkSize] : nullptr;
}

FUObjectItem* FUObjectArray::ObjectToObjectItem(const UObject* Object) const
{
    if (!Object)
    {
        return nullptr;
    }
    FUObjectItem* Item = IndexToObject(static_cast<int32>(Object->GetUniqueID()));
    // The slot may belong to another object by now, so the index alone proves nothing; the stored
    // pointer has to match too.
    return (Item && Item->GetObject() == Object) ? Item : nullptr;
}

int32 FUObjectArray::GetSerialNumber(int32 Index) const
{
    const FUObjectItem* Item = IndexToObject(Index);
    return Item ? Item->SerialNumber.load(std::memory_order_acquire) : 0;
}

UObject* FUObjectArray::ResolveWeak(int32 Index, int32 Serial) const
{
    // FreeIndex resets a slot's serial to 0, so a zero serial would otherwise match a free slot.
    if (Serial == 0)
    {
        return nullptr;
    }
    std::lock_guard<std::mutex> Guard(Lock);
    const FUObjectItem* Item = IndexToObject(Index);
    if (!Item || Item->SerialNumber.load(std::memory_order_relaxed) != Serial || Item->IsUnreachable())
    {
        return nullptr;
    }
    return Item->GetObject();
}

void FUObjectArray::ShutdownArray()
{
    std::lock_guard<std::mutex> Guard(Lock);
    bShutDown = true;
    // With the count at zero, IndexToObject returns null for every index, so later lookups do not
    // reach the freed chunks.
    NumElements.store(0, std::memory_order_release);
    FirstFree = INDEX_NONE;
    for (FUObjectItem*& Chunk : Chunks)
    {
        if (Chunk)
        {
            for (int32 Slot = 0; Slot < ChunkSize; ++Slot)
            {
                Chunk[Slot].~FUObjectItem();
            }
            FMemory::Free(Chunk);
            Chunk = nullptr;
        }
    }
}
