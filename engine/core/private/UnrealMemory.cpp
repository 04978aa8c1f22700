/*
 * Allocates, resizes and frees memory through the C library, stopping with a check when memory
 * runs out. Blocks of either alignment path end in the same free.
 */
#include "HAL/UnrealMemory.h"

#include <cstdlib>
#include <malloc.h>

namespace
{
// glibc's malloc already returns 16-byte aligned blocks.
constexpr SIZE_T DefaultAlignment = 16;

void* AlignedAlloc(SIZE_T Count, SIZE_T Alignment)
{
    void* Result = nullptr;
    // A request for 0 bytes becomes 1, so a null result can only mean failure.
    if (posix_memalign(&Result, Alignment, Count == 0 ? 1 : Count) != 0)
    {
        return nullptr;
    }
    return Result;
}
} // namespace

void* FMemory::Malloc(SIZE_T Count, uint32 Alignment)
{
    void* Result = Alignment <= DefaultAlignment ? std::malloc(Count == 0 ? 1 : Count) : AlignedAlloc(Count, Alignment);
    checkf(Result != nullptr, "Out of memory allocating %zu bytes", Count);
    return Result;
}

void* FMemory::MallocZeroed(SIZE_T Count, uint32 Alignment)
{
    void* Result = Malloc(Count, Alignment);
    Memzero(Result, Count);
    return Result;
}

// A block's alignment is not remembered, so pass it again on each call. A NewCount of 0 frees the
// block and returns null, unlike Malloc(0).
void* FMemory::Realloc(void* Ptr, SIZE_T NewCount, uint32 Alignment)
{
    if (NewCount == 0)
    {
        Free(Ptr);
        return nullptr;
    }
    if (Ptr == nullptr)
    {
        return Malloc(NewCount, Alignment);
    }
    if (Alignment <= DefaultAlignment)
    {
        void* Result = std::realloc(Ptr, NewCount);
        checkf(Result != nullptr, "Out of memory reallocating %zu bytes", NewCount);
        return Result;
    }
    // realloc does not keep large alignments: move by hand.
    void* Result = AlignedAlloc(NewCount, Alignment);
    checkf(Result != nullptr, "Out of memory reallocating %zu bytes", NewCount);
    // The usable size may exceed what was requested, hence the smaller of the two sizes: 72 usable
    // bytes shrunk to 32 copy 32.
    const SIZE_T OldSize = malloc_usable_size(Ptr);
    Memcpy(Result, Ptr, OldSize < NewCount ? OldSize : NewCount);
    std::free(Ptr);
    return Result;
}

void FMemory::Free(void* Ptr)
{
    std::free(Ptr);
}
