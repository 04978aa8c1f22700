#pragma once

#include "Containers/UnrealString.h"
#include "HttpHeaderList.h"
#include "Interfaces/IHttpRequest.h"
#include "Templates/SharedPointer.h"

class FCurlHttpManager;
class FCurlHttpResponse;

/** A request as the game thread sees it; the transfer itself is the manager's (FCurlTransfer). */
class FCurlHttpRequest final : public IHttpRequest, public TSharedFromThis<FCurlHttpRequest>
{
public:
    explicit FCurlHttpRequest(const TWeakPtr<FCurlHttpManager>& InManager);

    void SetVerb(const FString& InVerb) override;
    void SetURL(const FString& InURL) override;
    void SetHeader(const FString& Name, const FString& Value) override;
    FString GetVerb() const override;
    FString GetURL() const override;
    FString GetHeader(const FString& Name) const override;
    FHttpRequestCompleteDelegate& OnProcessRequestComplete() override;
    FHttpRequestWillRetryDelegate& OnRequestWillRetry() override;
    bool ProcessRequest() override;
    EHttpRequestStatus GetStatus() const override;
    FHttpResponsePtr GetResponse() const override;

    /** The headers set, in the order they were first set. */
    const FHttpHeaderList& GetHeaders() const;

    /** Ends the request and calls its completion. Game thread; once per start. */
    void FinishRequest(const TSharedPtr<FCurlHttpResponse>& InResponse, bool bSucceeded);

    /** Calls the will-retry notification. Game thread. */
    void AnnounceRetry(float DelaySeconds);

private:
    TWeakPtr<FCurlHttpManager> Manager;
    FString Verb;
    FString URL;
    FHttpHeaderList Headers;
    FHttpRequestCompleteDelegate CompleteDelegate;
    FHttpRequestWillRetryDelegate WillRetryDelegate;
    EHttpRequestStatus Status = EHttpRequestStatus::NotStarted;
    TSharedPtr<FCurlHttpResponse> Response;
};
