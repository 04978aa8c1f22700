#include "CurlTransfer.h"

#include "Containers/StringConv.h"
#include "CurlHttpRequest.h"

#include <algorithm>

namespace
{
size_t ReceiveBody(char* Data, size_t Size, size_t Count, void* User)
{
    static_cast<FCurlTransfer*>(User)->Body.append(Data, Size * Count);
    return Size * Count;
}

std::string Trim(std::string_view Text)
{
    const size_t First = Text.find_first_not_of(" \t\r\n");
    if (First == std::string_view::npos)
    {
        return std::string();
    }
    const size_t Last = Text.find_last_not_of(" \t\r\n");
    return std::string(Text.substr(First, Last - First + 1));
}

size_t ReceiveHeader(char* Data, size_t Size, size_t Count, void* User)
{
    FCurlTransfer* const Transfer = static_cast<FCurlTransfer*>(User);
    const std::string_view Line(Data, Size * Count);
    if (Line.starts_with("HTTP/"))
    {
        Transfer->ResponseHeaders.clear();
    }
    else if (const size_t Colon = Line.find(':'); Colon != std::string_view::npos)
    {
        Transfer->ResponseHeaders.emplace_back(Trim(Line.substr(0, Colon)), Trim(Line.substr(Colon + 1)));
    }
    return Size * Count;
}

/**
 * GET and HEAD carry no body. Every other verb is sent as given with an empty body, so the request has a
 * Content-Length of 0 and the server does not wait for content that never comes.
 */
void SetVerb(CURL* Easy, const std::string& Verb)
{
    if (Verb.empty() || Verb == "GET")
    {
        curl_easy_setopt(Easy, CURLOPT_HTTPGET, 1L);
    }
    else if (Verb == "HEAD")
    {
        curl_easy_setopt(Easy, CURLOPT_NOBODY, 1L);
    }
    else
    {
        curl_easy_setopt(Easy, CURLOPT_POSTFIELDS, "");
        curl_easy_setopt(Easy, CURLOPT_POSTFIELDSIZE, 0L);
        curl_easy_setopt(Easy, CURLOPT_CUSTOMREQUEST, Verb.c_str());
    }
}
} // namespace

FCurlTransfer::FCurlTransfer(const TSharedRef<FCurlHttpRequest>& InRequest, const FHttpSettings& Settings)
    : Request(InRequest), Easy(curl_easy_init()), RetriesLeft(std::max(0, Settings.MaxRetries)),
      RetryDelaySeconds(std::max(0.0f, Settings.RetryDelaySeconds))
{
    if (!Easy)
    {
        return;
    }
    const std::string Verb = StringToUTF8(InRequest->GetVerb());
    SetVerb(Easy, Verb);
    curl_easy_setopt(Easy, CURLOPT_URL, StringToUTF8(InRequest->GetURL()).c_str());
    // Only web URLs, also where a redirect leads: an HTTP client must never read local files through file:.
    curl_easy_setopt(Easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(Easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(Easy, CURLOPT_NOSIGNAL, 1L);
    if (Settings.TimeoutSeconds > 0.0f)
    {
        // Past about thirty years a limit is no limit; the bound keeps the conversion to libcurl's long defined.
        const double Milliseconds = std::clamp(static_cast<double>(Settings.TimeoutSeconds) * 1000.0, 1.0, 1e12);
        curl_easy_setopt(Easy, CURLOPT_TIMEOUT_MS, static_cast<long>(Milliseconds));
    }

    for (const TPair<FString, FString>& Header : InRequest->GetHeaders())
    {
        // libcurl drops "Name:" and "Name:" followed only by blanks (those forms remove a header); "Name;" sends the
        // header with an empty value, which is what a blank value reads as once HTTP strips the white space around it.
        const std::string Value = StringToUTF8(Header.Value);
        const std::string Line =
            Trim(Value).empty() ? StringToUTF8(Header.Key) + ";" : StringToUTF8(Header.Key) + ": " + Value;
        HeaderList = curl_slist_append(HeaderList, Line.c_str());
    }
    if (!Verb.empty() && Verb != "GET" && Verb != "HEAD" &&
        !InRequest->GetHeaders().ContainsByPredicate(HeaderNamed(TEXT("Content-Type"))))
    {
        // The empty body is no form: keep libcurl from announcing one.
        HeaderList = curl_slist_append(HeaderList, "Content-Type:");
    }
    curl_easy_setopt(Easy, CURLOPT_HTTPHEADER, HeaderList);

    curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, &ReceiveBody);
    curl_easy_setopt(Easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(Easy, CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    curl_easy_setopt(Easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(Easy, CURLOPT_PRIVATE, this);
}

FCurlTransfer::~FCurlTransfer()
{
    if (Easy)
    {
        curl_easy_cleanup(Easy);
    }
    curl_slist_free_all(HeaderList);
}

void FCurlTransfer::ResetResponse()
{
    Body.clear();
    ResponseHeaders.clear();
}
