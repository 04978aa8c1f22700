/*
 * Guards one heap block with a lock status that decides whether its bytes may be handed out or
 * resized. To fill a block, lock it read-write, call Realloc, write through the pointer it
 * returns, then unlock.
 */
#include "Serialization/BulkData.h"

#include "HAL/UnrealMemory.h"
#include "Misc/AssertionMacros.h"

FByteBulkData::~FByteBulkData()
{
    checkf(!IsLocked(), "bulk data destroyed while locked");
    FMemory::Free(Data);
}

void* FByteBulkData::Lock(const EBulkDataLockFlags LockFlags)
{
    checkf(!IsLocked(), "bulk data is already locked");
    // The two modes combined (1 | 2 = 3) are refused as well.
    checkf(LockFlags == LOCK_READ_ONLY || LockFlags == LOCK_READ_WRITE, "bulk data lock needs one mode");
    LockStatus = LockFlags;
    return Data;
}

const void* FByteBulkData::LockReadOnly() const
{
    checkf(!IsLocked(), "bulk data is already locked");
    LockStatus = LOCK_READ_ONLY;
    return Data;
}

void* FByteBulkData::Realloc(const int64 NewSize)
{
    checkf(LockStatus == LOCK_READ_WRITE, "bulk data must be locked read-write to resize");
    checkf(NewSize >= 0, "bulk data size cannot be negative");
    if (NewSize == 0)
    {
        FMemory::Free(Data);
        Data = nullptr;
    }
    else
    {
        // The block may move, so a pointer obtained from Lock before this call must no longer be
        // used.
        Data = static_cast<uint8*>(FMemory::Realloc(Data, static_cast<SIZE_T>(NewSize)));
    }
    Size = NewSize;
    return Data;
}

void FByteBulkData::Unlock() const
{
    checkf(IsLocked(), "bulk data is not locked");
    LockStatus = EBulkDataLockFlags(0);
}
