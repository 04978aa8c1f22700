/*
 * Runs a block when its scope is left, by return or exception too: the macro adds a lambda to a
 * helper object, and the resulting guard calls that lambda from its destructor.
 */
#pragma once

#include "CoreTypes.h"

#include <utility>

namespace UE::Core::Private
{
template<typename FunctorType>
class TScopeGuard
{
public:
    explicit TScopeGuard(FunctorType&& InFunctor) : Functor(std::move(InFunctor)) {}
    // With copying deleted, one guard makes one call; operator+ can still return a guard because
    // it is built in place.
    TScopeGuard(const TScopeGuard&) = delete;
    TScopeGuard& operator=(const TScopeGuard&) = delete;
    ~TScopeGuard() { Functor(); }

private:
    FunctorType Functor;
};

struct FScopeGuardSyntaxSupport
{
    template<typename FunctorType>
    TScopeGuard<FunctorType> operator+(FunctorType&& Functor)
    {
        return TScopeGuard<FunctorType>(std::forward<FunctorType>(Functor));
    }
};
} // namespace UE::Core::Private

/** Runs the following block when the enclosing scope ends: `ON_SCOPE_EXIT { Cleanup(); };` */
#define ON_SCOPE_EXIT                                                                                                  \
    const auto PREPROCESSOR_JOIN(ScopeGuard_, __LINE__) = ::UE::Core::Private::FScopeGuardSyntaxSupport() + [&]()
