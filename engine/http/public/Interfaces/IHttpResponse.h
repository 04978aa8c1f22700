#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"

/** The answer to a request: status, headers and body. Immutable once handed out; any thread may read it. */
class IHttpResponse
{
public:
    virtual ~IHttpResponse() = default;

    /** The status code of the last response (after redirects), e.g. 200. */
    virtual int32 GetResponseCode() const = 0;

    /** The value of the header Name (case-insensitive) of the last response, or the empty string. */
    virtual FString GetHeader(const FString& Name) const = 0;

    /** The body as it arrived. */
    virtual const TArray<uint8>& GetContent() const = 0;

    /** The body decoded as UTF-8; invalid bytes become U+FFFD. */
    virtual FString GetContentAsString() const = 0;
};
