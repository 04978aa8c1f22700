#include "Engine/DemoNetDriver.h"

#include "Engine/NetConnection.h"

void UDemoNetDriver::InitRecording(UWorld* InWorld)
{
    World = InWorld;
    ServerConnection = nullptr;
    ServerKind = ENetServerKind::Listen;
    if (InWorld)
    {
        InWorld->SetDemoNetDriver(this);
    }
}

void UDemoNetDriver::InitPlayback(UWorld* InWorld)
{
    World = InWorld;
    // The replay stream stands where a server connection would be; nothing answers at its far end.
    ServerConnection = NewObject<UNetConnection>(this);
    ServerConnection->Driver = this;
    if (InWorld)
    {
        InWorld->SetDemoNetDriver(this);
    }
}
