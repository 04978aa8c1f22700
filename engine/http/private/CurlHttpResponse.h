#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "HttpHeaderList.h"
#include "Interfaces/IHttpResponse.h"

#include <string>
#include <utility>
#include <vector>

/** A finished exchange, built once by the transfer thread and read-only afterwards. */
class FCurlHttpResponse final : public IHttpResponse
{
public:
    /** Headers as received (name, value), in order; Body as the bytes of the last response. */
    FCurlHttpResponse(int32 InResponseCode, const std::vector<std::pair<std::string, std::string>>& InHeaders,
                      const std::string& Body);

    int32 GetResponseCode() const override;
    FString GetHeader(const FString& Name) const override;
    const TArray<uint8>& GetContent() const override;
    FString GetContentAsString() const override;

private:
    int32 ResponseCode;
    FHttpHeaderList Headers;
    TArray<uint8> Content;
};
