#pragma once

#include "CoreMinimal.h"
#include "HttpFwd.h"
#include "Kismet/BlueprintAsyncActionBase.h"

#include "HTTPRequestAsync.generated.h"

/** The HTTP node's output: the response text (empty on failure) and whether the exchange completed. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnHttpRequestCompleted, FString, Response, bool, Success);

/**
 * A Blueprint node that sends one HTTP request per activation through the engine's HTTP module and reports each
 * request's outcome through Completed. The request's notifications hold the node weakly: a node the collector
 * destroyed is never called. A node registered with a game instance stays registered while one of its requests is
 * in flight and releases the registration (ready to destroy) when the last one has completed.
 */
UCLASS()
class VORNLEXLIB_API UHTTPRequestAsync : public UBlueprintAsyncActionBase
{
    GENERATED_BODY()

public:
    ~UHTTPRequestAsync() override;

    /** Fires once per activation, on the game thread: the body and true for any completed exchange (a 404 too). */
    UPROPERTY(BlueprintAssignable)
    FOnHttpRequestCompleted Completed;

    /**
     * A new node that will send Verb to URL with a "Content-Type" header of ContentType (sent even when empty). It is
     * registered with the game instance of WorldContextObject's world when there is one. Nothing is validated.
     */
    UFUNCTION(BlueprintCallable)
    static UHTTPRequestAsync* HTTPRequestAsync(UObject* WorldContextObject, FString URL, FString ContentType,
                                               FString Verb);

    /** Starts a further, independent request from the node's URL, content type and verb. */
    void Activate() override;

private:
    void HandleRequestCompleted(FHttpRequestPtr Request, FHttpResponsePtr Response, bool bSuccess);
    void HandleRequestRetry(FHttpRequestPtr Request, FHttpResponsePtr Response, float DelaySeconds);

    FString URL;
    FString ContentType;
    FString Verb;
    int32 NumRequestsInFlight = 0;
};
