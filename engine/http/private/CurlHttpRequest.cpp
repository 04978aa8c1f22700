#include "CurlHttpRequest.h"

#include "CurlHttpManager.h"
#include "CurlHttpResponse.h"

FCurlHttpRequest::FCurlHttpRequest(const TWeakPtr<FCurlHttpManager>& InManager)
	: Manager(InManager)
{
}

void FCurlHttpRequest::SetVerb(const FString& InVerb)
{
	Verb = InVerb;
}

void FCurlHttpRequest::SetURL(const FString& InURL)
{
	URL = InURL;
}

void FCurlHttpRequest::SetHeader(const FString& Name, const FString& Value)
{
	if (TPair<FString, FString>* const Existing = Headers.FindByPredicate(HeaderNamed(Name)))
	{
		Existing->Value = Value;
		return;
	}
	Headers.Add(TPair<FString, FString>(Name, Value));
}

FString FCurlHttpRequest::GetVerb() const
{
	return Verb;
}

FString FCurlHttpRequest::GetURL() const
{
	return URL;
}

FString FCurlHttpRequest::GetHeader(const FString& Name) const
{
	return FindHeaderValue(Headers, Name);
}

FHttpRequestCompleteDelegate& FCurlHttpRequest::OnProcessRequestComplete()
{
	return CompleteDelegate;
}

FHttpRequestWillRetryDelegate& FCurlHttpRequest::OnRequestWillRetry()
{
	return WillRetryDelegate;
}

bool FCurlHttpRequest::ProcessRequest()
{
	if (Status == EHttpRequestStatus::Processing)
	{
		return false;
	}
	Status = EHttpRequestStatus::Processing;
	Response.Reset();
	const TSharedPtr<FCurlHttpManager> PinnedManager = Manager.Pin();
	if (URL.IsEmpty() || !PinnedManager.IsValid() || !PinnedManager->StartRequest(AsShared()))
	{
		FinishRequest(nullptr, false);
		return false;
	}
	return true;
}

EHttpRequestStatus FCurlHttpRequest::GetStatus() const
{
	return Status;
}

FHttpResponsePtr FCurlHttpRequest::GetResponse() const
{
	return Response;
}

const FHttpHeaderList& FCurlHttpRequest::GetHeaders() const
{
	return Headers;
}

void FCurlHttpRequest::FinishRequest(const TSharedPtr<FCurlHttpResponse>& InResponse, bool bSucceeded)
{
	Response = InResponse;
	Status = bSucceeded ? EHttpRequestStatus::Succeeded : EHttpRequestStatus::Failed;
	// A copy: the handler may rebind the request's delegate, or start the request again.
	const FHttpRequestCompleteDelegate Complete = CompleteDelegate;
	Complete.ExecuteIfBound(AsShared(), InResponse, bSucceeded);
}

void FCurlHttpRequest::AnnounceRetry(float DelaySeconds)
{
	const FHttpRequestWillRetryDelegate WillRetry = WillRetryDelegate;
	WillRetry.ExecuteIfBound(AsShared(), nullptr, DelaySeconds);
}
