#pragma once

#include "CoreTypes.h"

#include <type_traits>
#include <utility>

/** Casts to an rvalue; refuses const arguments, where a move would silently copy. */
template<typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTemp(T&& Obj) noexcept
{
    static_assert(!std::is_const_v<std::remove_reference_t<T>>, "MoveTemp of a const object copies it");
    return static_cast<std::remove_reference_t<T>&&>(Obj);
}

/** Casts to an rvalue when that is possible (const objects stay lvalues). */
template<typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTempIfPossible(T&& Obj) noexcept
{
    return static_cast<std::remove_reference_t<T>&&>(Obj);
}

/** Perfect forwarding, as std::forward. */
template<typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>& Obj) noexcept
{
    return static_cast<T&&>(Obj);
}
template<typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>&& Obj) noexcept
{
    return static_cast<T&&>(Obj);
}

/** Exchanges two values by moves. */
template<typename T>
FORCEINLINE void Swap(T& A, T& B)
{
    T Temp = static_cast<T&&>(A);
    A = static_cast<T&&>(B);
    B = static_cast<T&&>(Temp);
}

/** Gives Obj a new value and returns the old one. */
template<typename T, typename U = T>
FORCEINLINE T Exchange(T& Obj, U&& NewValue)
{
    return std::exchange(Obj, std::forward<U>(NewValue));
}

/** Base for types that must not be copied. */
class FNoncopyable
{
protected:
    FNoncopyable() = default;
    ~FNoncopyable() = default;

public:
    FNoncopyable(const FNoncopyable&) = delete;
    FNoncopyable& operator=(const FNoncopyable&) = delete;
};
