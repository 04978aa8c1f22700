#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace UE::Core::Private
{
/**
 * Calls Callable with Args (std::invoke rules, so member pointers work) and converts the result to Ret. A void Ret
 * drops whatever the call returns, which lets type-erased wrappers of void signatures hold any callable.
 */
template<typename Ret, typename CallableType, typename... ArgTypes>
Ret InvokeAs(CallableType&& Callable, ArgTypes&&... Args)
{
    if constexpr (std::is_void_v<Ret>)
    {
        std::invoke(std::forward<CallableType>(Callable), std::forward<ArgTypes>(Args)...);
    }
    else
    {
        return std::invoke(std::forward<CallableType>(Callable), std::forward<ArgTypes>(Args)...);
    }
}
} // namespace UE::Core::Private
