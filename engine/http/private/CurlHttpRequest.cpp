/*
 * Holds a request's verb, URL and headers while the caller sets them up, checks them, and hands
 * the request to the manager for transfer. ProcessRequest marks the request as processing and
 * clears the old response before it asks the manager to start; FinishRequest later stores the
 * outcome and runs the completion handler. A start that fails goes through FinishRequest too, so
 * the caller learns of it the same way. Nothing here takes a lock: the state relies on its calls
 * staying on the game thread.
 */
#include "CurlHttpRequest.h"

#include "CurlHttpManager.h"
#include "CurlHttpResponse.h"

#include <string_view>

namespace
{
/** HTTP's token characters: what a method or a header name may consist of. */
bool IsTokenCharacter(TCHAR Character)
{
    if ((Character >= u'a' && Character <= u'z') || (Character >= u'A' && Character <= u'Z') ||
        (Character >= u'0' && Character <= u'9'))
    {
        return true;
    }
    for (const TCHAR Symbol : std::u16string_view(u"!#$%&'*+-.^_`|~"))
    {
        if (Symbol == Character)
        {
            return true;
        }
    }
    return false;
}

// Empty text is no token, so a header without a name is refused. CanBeSentAsIs lets an empty verb
// through before it gets here.
bool IsToken(const FString& Text)
{
    for (int32 Index = 0; Index < Text.Len(); ++Index)
    {
        if (!IsTokenCharacter(Text[Index]))
        {
            return false;
        }
    }
    return !Text.IsEmpty();
}

// NUL counts too because the header line later goes to libcurl as a C string, which would end at
// the NUL and lose the rest.
bool HasLineBreakOrNul(const FString& Text)
{
    for (int32 Index = 0; Index < Text.Len(); ++Index)
    {
        if (Text[Index] == u'\r' || Text[Index] == u'\n' || Text[Index] == 0)
        {
            return true;
        }
    }
    return false;
}

/**
 * libcurl writes the method and the headers into the request as they are: a line break in one of them would add
 * lines of the caller's choosing (further headers, a second request) to what the server receives.
 */
bool CanBeSentAsIs(const FString& Verb, const FHttpHeaderList& Headers)
{
    if (!Verb.IsEmpty() && !IsToken(Verb))
    {
        return false;
    }
    for (const TPair<FString, FString>& Header : Headers)
    {
        // The token check also bars colons and blanks from a name: "X-A: b" fails at its colon. A
        // value may hold those, so it is searched just for characters that would end the line or
        // the string.
        if (!IsToken(Header.Key) || HasLineBreakOrNul(Header.Value))
        {
            return false;
        }
    }
    return true;
}
} // namespace

FCurlHttpRequest::FCurlHttpRequest(const TWeakPtr<FCurlHttpManager>& InManager) : Manager(InManager) {}

void FCurlHttpRequest::SetVerb(const FString& InVerb)
{
    Verb = InVerb;
}

void FCurlHttpRequest::SetURL(const FString& InURL)
{
    URL = InURL;
}

// Replacing keeps the entry's place and its first spelling: setting "Accept" and then "accept"
// leaves one header, still named "Accept", with the second value.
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

// Only a running request is refused; one that has succeeded or failed can be started again with
// the same verb, URL and headers.
bool FCurlHttpRequest::ProcessRequest()
{
    if (Status == EHttpRequestStatus::Processing)
    {
        return false;
    }
    Status = EHttpRequestStatus::Processing;
    // Until the new run ends, GetResponse gives null instead of the previous run's response.
    Response.Reset();
    const TSharedPtr<FCurlHttpManager> PinnedManager = Manager.Pin();
    // The order counts: the request's own data is checked before the manager sees it, and the
    // pinned pointer is tested before the call through it. Pinning also keeps the manager alive
    // during that call.
    if (URL.IsEmpty() || !CanBeSentAsIs(Verb, Headers) || !PinnedManager.IsValid() ||
        !PinnedManager->StartRequest(AsShared()))
    {
        // The completion handler runs inside this call, before false is returned.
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
    // Response and status are final before the handler runs, so it can read both and may call
    // ProcessRequest, which would refuse while the status is still Processing.
    Response = InResponse;
    Status = bSucceeded ? EHttpRequestStatus::Succeeded : EHttpRequestStatus::Failed;
    // A copy: the handler may rebind the request's delegate, or start the request again.
    const FHttpRequestCompleteDelegate Complete = CompleteDelegate;
    // AsShared holds a reference for the length of the call, so the request survives a handler
    // that drops the caller's last one.
    Complete.ExecuteIfBound(AsShared(), InResponse, bSucceeded);
}

// The status stays Processing here, so a handler that calls ProcessRequest just gets false. The
// response passed on is null.
void FCurlHttpRequest::AnnounceRetry(float DelaySeconds)
{
    const FHttpRequestWillRetryDelegate WillRetry = WillRetryDelegate;
    WillRetry.ExecuteIfBound(AsShared(), nullptr, DelaySeconds);
}
