#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Templates/Pair.h"

/** Headers as (name, value) pairs in order; names compare without regard to case, as HTTP defines them. */
using FHttpHeaderList = TArray<TPair<FString, FString>>;

/** A predicate matching the header named Name. */
inline auto HeaderNamed(const FString& Name)
{
    return [&Name](const TPair<FString, FString>& Header) { return Header.Key.Equals(Name, ESearchCase::IgnoreCase); };
}

/** The value of the header named Name, or the empty string. */
inline FString FindHeaderValue(const FHttpHeaderList& Headers, const FString& Name)
{
    const TPair<FString, FString>* const Found = Headers.FindByPredicate(HeaderNamed(Name));
    return Found ? Found->Value : FString();
}
