#pragma once

#include "CoreTypes.h"

#include <cstring>

/** The engine's allocator. Never goes through operator new, so operator new may be routed here. */
struct FMemory
{
    /** Allocates Count bytes aligned to Alignment (0 = the platform default of 16). Never returns null for Count 0. */
    static void* Malloc(SIZE_T Count, uint32 Alignment = 0);
    /** Like Malloc, the memory zero-filled. */
    static void* MallocZeroed(SIZE_T Count, uint32 Alignment = 0);
    /** Resizes a block from Malloc keeping its leading content; Ptr may be null, NewCount 0 frees and returns null. */
    static void* Realloc(void* Ptr, SIZE_T NewCount, uint32 Alignment = 0);
    /** Releases a block from Malloc or Realloc; null is ignored. */
    static void Free(void* Ptr);

    static FORCEINLINE void* Memcpy(void* Dest, const void* Src, SIZE_T Count)
    {
        return Count ? std::memcpy(Dest, Src, Count) : Dest;
    }
    static FORCEINLINE void* Memmove(void* Dest, const void* Src, SIZE_T Count)
    {
        return Count ? std::memmove(Dest, Src, Count) : Dest;
    }
    static FORCEINLINE void* Memset(void* Dest, uint8 Value, SIZE_T Count)
    {
        return Count ? std::memset(Dest, Value, Count) : Dest;
    }
    static FORCEINLINE void* Memzero(void* Dest, SIZE_T Count) { return Count ? std::memset(Dest, 0, Count) : Dest; }
    static FORCEINLINE int32 Memcmp(const void* A, const void* B, SIZE_T Count)
    {
        return Count ? std::memcmp(A, B, Count) : 0;
    }

    template<typename T>
    static FORCEINLINE void Memzero(T& Value)
    {
        Memzero(&Value, sizeof(T));
    }
};
