/*
 * Converts the raw bytes of a finished transfer into the engine's types: header text is decoded
 * once on construction, while the body stays as bytes and is decoded anew on each
 * GetContentAsString call.
 */
#include "CurlHttpResponse.h"

#include "Containers/StringConv.h"

#include <cstring>
#include <string_view>

FCurlHttpResponse::FCurlHttpResponse(int32 InResponseCode,
                                     const std::vector<std::pair<std::string, std::string>>& InHeaders,
                                     const std::string& Body)
    : ResponseCode(InResponseCode)
{
    for (const std::pair<std::string, std::string>& Header : InHeaders)
    {
        Headers.Add(TPair<FString, FString>(StringFromUTF8(Header.first), StringFromUTF8(Header.second)));
    }
    // An empty body skips the copy, since memcpy must not be given a null pointer even for zero
    // bytes.
    if (!Body.empty())
    {
        Content.AddUninitialized(static_cast<int32>(Body.size()));
        std::memcpy(Content.GetData(), Body.data(), Body.size());
    }
}

int32 FCurlHttpResponse::GetResponseCode() const
{
    return ResponseCode;
}

// Repeated names all stay in the list; the lookup returns the first one received.
FString FCurlHttpResponse::GetHeader(const FString& Name) const
{
    return FindHeaderValue(Headers, Name);
}

const TArray<uint8>& FCurlHttpResponse::GetContent() const
{
    return Content;
}

FString FCurlHttpResponse::GetContentAsString() const
{
    return StringFromUTF8(std::string_view(reinterpret_cast<const char*>(Content.GetData()), Content.Num()));
}
