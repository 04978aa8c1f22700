#pragma once

#include "Delegates/Delegate.h"
#include "Templates/SharedPointer.h"

class IHttpRequest;
class IHttpResponse;

using FHttpRequestPtr = TSharedPtr<IHttpRequest>;
using FHttpResponsePtr = TSharedPtr<IHttpResponse>;

/**
 * A request's completion: the request, its response (null when no exchange completed) and whether the exchange
 * completed, whatever its status code. Called once per started request, on the game thread.
 */
using FHttpRequestCompleteDelegate = TDelegate<void(FHttpRequestPtr, FHttpResponsePtr, bool)>;

/** A retry about to be made after DelaySeconds: the request and the failed attempt's response (usually null). */
using FHttpRequestWillRetryDelegate = TDelegate<void(FHttpRequestPtr, FHttpResponsePtr, float)>;
