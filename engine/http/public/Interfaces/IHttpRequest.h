#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "HttpFwd.h"

/** Where a request stands. */
enum class EHttpRequestStatus : uint8
{
    /** Not started yet. */
    NotStarted,
    /** Started; its completion has not been delivered. */
    Processing,
    /** Delivered as failed: no exchange completed. */
    Failed,
    /** Delivered with a response. */
    Succeeded,
};

/**
 * One HTTP request. Made by FHttpModule::CreateRequest and used on the game thread: set it up, bind its
 * notifications, then ProcessRequest. The module keeps the request alive until its completion is delivered.
 */
class IHttpRequest
{
public:
    virtual ~IHttpRequest() = default;

    /** The method sent as given, e.g. "GET" or "PATCH"; the empty verb sends GET. */
    virtual void SetVerb(const FString& Verb) = 0;

    /** An http:// or https:// URL; any other scheme fails like an unreachable host. */
    virtual void SetURL(const FString& URL) = 0;

    /** Sets a header, replacing an earlier value of the same name; an empty or blank value is sent as an empty header.
     */
    virtual void SetHeader(const FString& Name, const FString& Value) = 0;

    virtual FString GetVerb() const = 0;
    virtual FString GetURL() const = 0;

    /** The value set for the header Name, or the empty string. */
    virtual FString GetHeader(const FString& Name) const = 0;

    /** Called once when the request ends, on the game thread. */
    virtual FHttpRequestCompleteDelegate& OnProcessRequestComplete() = 0;

    /** Called before each retry the module's retry policy makes, on the game thread. */
    virtual FHttpRequestWillRetryDelegate& OnRequestWillRetry() = 0;

    /**
     * Starts the transfer. False when the request cannot start (no URL, a verb that is not one word of HTTP's token
     * characters, a header name that is not one either or a header value with a line break, the module is shut
     * down): its completion, as failed, has then already been delivered inside this call. False, without a further
     * completion, when the request is already being processed.
     */
    virtual bool ProcessRequest() = 0;

    virtual EHttpRequestStatus GetStatus() const = 0;

    /** The response once the request has completed with one, else null. */
    virtual FHttpResponsePtr GetResponse() const = 0;
};
