#pragma once

#include "CoreTypes.h"

/** How FByteBulkData::Lock hands out the bytes. */
enum EBulkDataLockFlags : uint32
{
    LOCK_READ_ONLY = 1,
    LOCK_READ_WRITE = 2,
};

/**
 * A block of bytes that an asset keeps beside its properties (a sound wave's wave-file image). The bytes are reached
 * only between Lock and Unlock, one lock at a time; the block owns its memory and frees it when destroyed.
 */
class FByteBulkData final
{
public:
    FByteBulkData() = default;
    ~FByteBulkData();
    FByteBulkData(const FByteBulkData&) = delete;
    FByteBulkData& operator=(const FByteBulkData&) = delete;

    /** Locks the block and returns its bytes (null while it is empty). The block must not be locked already. */
    void* Lock(EBulkDataLockFlags LockFlags);

    /** Locks the block for reading and returns its bytes (null while it is empty). */
    const void* LockReadOnly() const;

    /**
     * Resizes the block to NewSize bytes, keeping the leading bytes; new bytes are not initialised. Needs a read-write
     * lock. Returns the bytes (null for size 0).
     */
    void* Realloc(int64 NewSize);

    /** Ends the lock taken by Lock or LockReadOnly. */
    void Unlock() const;

    /** The block's size in bytes. */
    int64 GetBulkDataSize() const { return Size; }

    /** True between Lock and Unlock. */
    bool IsLocked() const { return LockStatus != EBulkDataLockFlags(0); }

private:
    uint8* Data = nullptr;
    int64 Size = 0;
    mutable EBulkDataLockFlags LockStatus = EBulkDataLockFlags(0);
};
