#include "HTTPRequestAsync.h"

#include "Containers/StringConv.h"
#include "Engine/Engine.h"
#include "HttpModule.h"
#include "Interfaces/IHttpRequest.h"
#include "Interfaces/IHttpResponse.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <cstdio>
#include <string>

namespace
{
/** "%f", then trailing zeros dropped down to one fractional digit: 2 seconds read "2.0", a quarter "0.25". */
FString FormatRetryDelay(float DelaySeconds)
{
    char Buffer[64];
    std::snprintf(Buffer, sizeof(Buffer), "%f", static_cast<double>(DelaySeconds));
    std::string Text(Buffer);
    const size_t Dot = Text.find('.');
    while (Dot != std::string::npos && Text.size() > Dot + 2 && Text.back() == '0')
    {
        Text.pop_back();
    }
    return StringFromUTF8(Text);
}
} // namespace

UHTTPRequestAsync::~UHTTPRequestAsync() = default;

UHTTPRequestAsync* UHTTPRequestAsync::HTTPRequestAsync(UObject* WorldContextObject, FString URL, FString ContentType,
                                                       FString Verb)
{
    UHTTPRequestAsync* const Node = NewObject<UHTTPRequestAsync>(GetTransientPackage());
    Node->URL = URL;
    Node->ContentType = ContentType;
    Node->Verb = Verb;
    Node->RegisterWithGameInstance(WorldContextObject);
    return Node;
}

void UHTTPRequestAsync::Activate()
{
    const TSharedRef<IHttpRequest> Request = GetHttpModule().CreateRequest();
    Request->SetVerb(Verb);
    Request->SetHeader(TEXT("Content-Type"), ContentType);
    Request->SetURL(URL);
    Request->OnRequestWillRetry().BindUObject(this, &UHTTPRequestAsync::HandleRequestRetry);
    Request->OnProcessRequestComplete().BindUObject(this, &UHTTPRequestAsync::HandleRequestCompleted);
    // Counted before the start: a request refused at its start completes inside ProcessRequest.
    ++NumRequestsInFlight;
    Request->ProcessRequest();
}

void UHTTPRequestAsync::HandleRequestCompleted(FHttpRequestPtr Request, FHttpResponsePtr Response, bool bSuccess)
{
    --NumRequestsInFlight;
    const FString Text = bSuccess && Response.IsValid() ? Response->GetContentAsString() : FString();
    Completed.Broadcast(Text, bSuccess);
    // The graph's handler may have fired the node again; the registration then stays for that request.
    if (NumRequestsInFlight == 0 && RegisteredWithGameInstance.IsValid())
    {
        SetReadyToDestroy();
    }
}

void UHTTPRequestAsync::HandleRequestRetry(FHttpRequestPtr Request, FHttpResponsePtr Response, float DelaySeconds)
{
    if (GEngine)
    {
        GEngine->AddOnScreenDebugMessage(0, 10.0f, FColor::Black, FormatRetryDelay(DelaySeconds), true,
                                         FVector2D(1.0, 1.0));
    }
}
