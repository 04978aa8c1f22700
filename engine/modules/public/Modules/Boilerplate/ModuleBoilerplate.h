#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"
#include "UObject/NameTypes.h"

// Sanitizers track the system allocator; replacing operator new would hide allocations from them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(__SANITIZE_LEAK__)
#define VX_SYSTEM_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(leak_sanitizer)
#define VX_SYSTEM_ALLOCATOR 1
#endif
#endif
#ifndef VX_SYSTEM_ALLOCATOR
#define VX_SYSTEM_ALLOCATOR 0
#endif

namespace UE::Modules::Private
{
/** Allocation behind the replaced operator new: never returns null (running out of memory is fatal). */
inline void* AllocateOrDie(std::size_t Size, std::size_t Alignment)
{
    void* const Result = FMemory::Malloc(Size ? Size : 1, static_cast<uint32>(Alignment));
    if (!Result)
    {
        std::fputs("Out of memory\n", stderr);
        std::abort();
    }
    return Result;
}

/** Allocation behind the nothrow forms: null on failure. */
inline void* AllocateOrNull(std::size_t Size, std::size_t Alignment) noexcept
{
    return FMemory::Malloc(Size ? Size : 1, static_cast<uint32>(Alignment));
}
} // namespace UE::Modules::Private

#if VX_SYSTEM_ALLOCATOR
#define REPLACEMENT_OPERATOR_NEW_AND_DELETE
#else
// Not inlined: every allocation then goes through the one symbol, which memory checkers such as valgrind intercept,
// so allocations and releases are always seen in matching pairs.
/** Routes every form of the global operator new and delete to FMemory. Once per executable. */
#define REPLACEMENT_OPERATOR_NEW_AND_DELETE                                                                            \
    FORCENOINLINE void* operator new(std::size_t Size)                                                                 \
    {                                                                                                                  \
        return UE::Modules::Private::AllocateOrDie(Size, 0);                                                           \
    }                                                                                                                  \
    FORCENOINLINE void* operator new[](std::size_t Size)                                                               \
    {                                                                                                                  \
        return UE::Modules::Private::AllocateOrDie(Size, 0);                                                           \
    }                                                                                                                  \
    FORCENOINLINE void* operator new(std::size_t Size, const std::nothrow_t&) noexcept                                 \
    {                                                                                                                  \
        return UE::Modules::Private::AllocateOrNull(Size, 0);                                                          \
    }                                                                                                                  \
    FORCENOINLINE void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept                               \
    {                                                                                                                  \
        return UE::Modules::Private::AllocateOrNull(Size, 0);                                                          \
    }                                                                                                                  \
    FORCENOINLINE void* operator new(std::size_t Size, std::align_val_t Alignment)                                     \
    {                                                                                                                  \
        return UE::Modules::Private::AllocateOrDie(Size, static_cast<std::size_t>(Alignment));                         \
    }                                                                                                                  \
    FORCENOINLINE void* operator new[](std::size_t Size, std::align_val_t Alignment)                                   \
    {                                                                                                                  \
        return UE::Modules::Private::AllocateOrDie(Size, static_cast<std::size_t>(Alignment));                         \
    }                                                                                                                  \
    FORCENOINLINE void* operator new(std::size_t Size, std::align_val_t Alignment, const std::nothrow_t&) noexcept     \
    {                                                                                                                  \
        return UE::Modules::Private::AllocateOrNull(Size, static_cast<std::size_t>(Alignment));                        \
    }                                                                                                                  \
    FORCENOINLINE void* operator new[](std::size_t Size, std::align_val_t Alignment, const std::nothrow_t&) noexcept   \
    {                                                                                                                  \
        return UE::Modules::Private::AllocateOrNull(Size, static_cast<std::size_t>(Alignment));                        \
    }                                                                                                                  \
    FORCENOINLINE void operator delete(void* Ptr) noexcept                                                             \
    {                                                                                                                  \
        FMemory::Free(Ptr);                                                                                            \
    }                                                                                                                  \
    FORCENOINLINE void operator delete[](void* Ptr) noexcept                                                           \
    {                                                                                                                  \
        FMemory::Free(Ptr);                                                                                            \
    }                                                                                                                  \
    FORCENOINLINE void operator delete(void* Ptr, const std::nothrow_t&) noexcept                                      \
    {                                                                                                                  \
        FMemory::Free(Ptr);                                                                                            \
    }                                                                                                                  \
    FORCENOINLINE void operator delete[](void* Ptr, const std::nothrow_t&) noexcept                                    \
    {                                                                                                                  \
        FMemory::Free(Ptr);                                                                                            \
    }                                                                                                                  \
    FORCENOINLINE void operator delete(void* Ptr, std::size_t) noexcept                                                \
    {                                                                                                                  \
        FMemory::Free(Ptr);                                                                                            \
    }                                                                                                                  \
    FORCENOINLINE void operator delete[](void* Ptr, std::size_t) noexcept                                              \
    {                                                                                                                  \
        FMemory::Free(Ptr);                                                                                            \
    }                                                                                                                  \
    FORCENOINLINE void operator delete(void* Ptr, std::align_val_t) noexcept                                           \
    {                                                                                                                  \
        FMemory::Free(Ptr);                                                                                            \
    }                                                                                                                  \
    FORCENOINLINE void operator delete[](void* Ptr, std::align_val_t) noexcept                                         \
    {                                                                                                                  \
        FMemory::Free(Ptr);                                                                                            \
    }                                                                                                                  \
    FORCENOINLINE void operator delete(void* Ptr, std::align_val_t, const std::nothrow_t&) noexcept                    \
    {                                                                                                                  \
        FMemory::Free(Ptr);                                                                                            \
    }                                                                                                                  \
    FORCENOINLINE void operator delete[](void* Ptr, std::align_val_t, const std::nothrow_t&) noexcept                  \
    {                                                                                                                  \
        FMemory::Free(Ptr);                                                                                            \
    }                                                                                                                  \
    FORCENOINLINE void operator delete(void* Ptr, std::size_t, std::align_val_t) noexcept                              \
    {                                                                                                                  \
        FMemory::Free(Ptr);                                                                                            \
    }                                                                                                                  \
    FORCENOINLINE void operator delete[](void* Ptr, std::size_t, std::align_val_t) noexcept                            \
    {                                                                                                                  \
        FMemory::Free(Ptr);                                                                                            \
    }
#endif

/** The name table, kept in a global so debugger visualisers can find it; PER_MODULE_BOILERPLATE defines it. */
extern void* GFNameTableForDebuggerVisualizers;

/** Per-executable boilerplate: the allocator and the name table pointer debugger visualisers read. */
#define PER_MODULE_BOILERPLATE                                                                                         \
    REPLACEMENT_OPERATOR_NEW_AND_DELETE                                                                                \
    void* GFNameTableForDebuggerVisualizers = FName::GetNameTableForDebugger();
