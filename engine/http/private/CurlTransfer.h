#pragma once

#include "HttpSettings.h"
#include "Templates/SharedPointer.h"

#include <chrono>
#include <curl/curl.h>
#include <string>
#include <utility>
#include <vector>

class FCurlHttpRequest;

/** One request's libcurl handle and what arrives for it. Made on the game thread, driven by the transfer thread. */
struct FCurlTransfer
{
    /** Sets the handle up from Request's verb, URL and headers and from Settings. */
    FCurlTransfer(const TSharedRef<FCurlHttpRequest>& InRequest, const FHttpSettings& Settings);
    ~FCurlTransfer();

    FCurlTransfer(const FCurlTransfer&) = delete;
    FCurlTransfer& operator=(const FCurlTransfer&) = delete;

    /** Forgets what an earlier attempt received. */
    void ResetResponse();

    TSharedPtr<FCurlHttpRequest> Request;
    CURL* Easy = nullptr;
    curl_slist* HeaderList = nullptr;

    std::string Body;
    /** The headers of the last response: a redirect's headers are dropped when the next status line arrives. */
    std::vector<std::pair<std::string, std::string>> ResponseHeaders;

    int32 RetriesLeft = 0;
    float RetryDelaySeconds = 0.0f;
    std::chrono::steady_clock::time_point RetryAt;
};
