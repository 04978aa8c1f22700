#pragma once

#include "CoreTypes.h"

#include <type_traits>

class UObject;

namespace UE::CoreUObject::Private
{
template<class To, class From>
using TCastResult = std::conditional_t<std::is_const_v<From>, const To, To>;
}

/** Src as a To when it is one (its class is To's class or derives from it), else null. Null-safe; keeps const. */
template<class To, class From>
UE::CoreUObject::Private::TCastResult<To, From>* Cast(From* Src)
{
    using ResultType = UE::CoreUObject::Private::TCastResult<To, From>;
    if constexpr (std::is_base_of_v<std::remove_const_t<To>, std::remove_const_t<From>>)
    {
        return Src;
    }
    else
    {
        return (Src && Src->IsA(std::remove_const_t<To>::StaticClass())) ? static_cast<ResultType*>(Src) : nullptr;
    }
}

/** Src as a To; Src must be null or a To. */
template<class To, class From>
UE::CoreUObject::Private::TCastResult<To, From>* CastChecked(From* Src)
{
    auto* Result = Cast<To>(Src);
    checkf(!Src || Result, "CastChecked: the object is not of the requested class");
    return Result;
}
