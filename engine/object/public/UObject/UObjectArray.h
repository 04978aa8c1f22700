#pragma once

#include "CoreTypes.h"
#include "UObject/ObjectMacros.h"

#include <atomic>
#include <mutex>

class UObject;

/** One slot of the object array: the object, its internal flags and the serial number weak pointers check. */
struct FUObjectItem
{
    /** The object in this slot, null when the slot is free. */
    std::atomic<UObject*> Object{nullptr};
    /** EInternalObjectFlags of the object. */
    std::atomic<int32> Flags{0};
    /** Unique per allocation of the slot; never reused, so a stale weak pointer never resolves again. */
    std::atomic<int32> SerialNumber{0};
    /** Next free slot while this one is free (INDEX_NONE at the end of the list). */
    int32 NextFree = INDEX_NONE;

    /** The object, or null. */
    UObject* GetObject() const { return Object.load(std::memory_order_acquire); }
    /** True when any of InFlags is set. */
    bool HasAnyFlags(EInternalObjectFlags InFlags) const
    {
        return (Flags.load(std::memory_order_acquire) & static_cast<int32>(InFlags)) != 0;
    }
    /** Sets InFlags atomically. */
    void SetFlags(EInternalObjectFlags InFlags)
    {
        Flags.fetch_or(static_cast<int32>(InFlags), std::memory_order_acq_rel);
    }
    /** Clears InFlags atomically. */
    void ClearFlags(EInternalObjectFlags InFlags)
    {
        Flags.fetch_and(~static_cast<int32>(InFlags), std::memory_order_acq_rel);
    }
    /** The internal flags. */
    EInternalObjectFlags GetFlags() const
    {
        return static_cast<EInternalObjectFlags>(Flags.load(std::memory_order_acquire));
    }
    bool IsRootSet() const { return HasAnyFlags(EInternalObjectFlags::RootSet); }
    bool IsUnreachable() const { return HasAnyFlags(EInternalObjectFlags::Unreachable); }
};

/**
 * The global table of every live object. Slots are allocated from a free list (freed slots are reused,
 * with a new serial number), live in fixed chunks so their addresses never move, and are safe to allocate,
 * free and resolve from any thread.
 */
class COREUOBJECT_API FUObjectArray
{
public:
    static constexpr int32 ChunkSize = 64 * 1024;
    static constexpr int32 MaxChunks = 1024;

    constexpr FUObjectArray() = default;
    FUObjectArray(const FUObjectArray&) = delete;
    FUObjectArray& operator=(const FUObjectArray&) = delete;

    /** Puts Object into a free slot with InitialFlags and a fresh serial number; returns the slot's index. */
    int32 AllocateIndex(UObject* Object, EInternalObjectFlags InitialFlags);
    /** Frees the slot of a destroyed object; weak pointers to it resolve to null from now on. */
    void FreeIndex(int32 Index);

    /** The slot at Index, or null when Index was never allocated. */
    FUObjectItem* IndexToObject(int32 Index) const;
    /** The slot of Object, or null. */
    FUObjectItem* ObjectToObjectItem(const UObject* Object) const;

    /** One past the highest slot ever used. */
    int32 GetObjectArrayNum() const { return NumElements.load(std::memory_order_acquire); }
    /** The number of live objects. */
    int32 GetObjectArrayNumMinusAvailable() const { return NumLive.load(std::memory_order_acquire); }

    /** The serial number of the object in slot Index (0 when free). */
    int32 GetSerialNumber(int32 Index) const;

    /**
     * The object in slot Index if it still carries Serial and is not being destroyed, else null. Takes the
     * array lock, so it is safe on any thread.
     */
    UObject* ResolveWeak(int32 Index, int32 Serial) const;

    /** The lock that guards slot allocation, freeing and weak resolution. */
    std::mutex& GetLock() const { return Lock; }

    /** Frees the chunk memory; only after every object is gone (object system shutdown). */
    void ShutdownArray();

private:
    FUObjectItem* Chunks[MaxChunks] = {};
    std::atomic<int32> NumElements{0};
    std::atomic<int32> NumLive{0};
    std::atomic<int32> NextSerial{1};
    int32 FirstFree = INDEX_NONE;
    bool bShutDown = false;
    mutable std::mutex Lock;
};

/** The global object array. */
extern COREUOBJECT_API FUObjectArray GUObjectArray;
