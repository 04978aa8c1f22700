#include "VX_Network.h"

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Misc/OutputDevice.h"
#include "SocketSubsystem.h"

FString UVX_Network::GetIPAddress()
{
    FString Address;
    ISocketSubsystem* const Sockets = ISocketSubsystem::Get(FName(TEXT("WINDOWS")));
    if (!Sockets)
    {
        return Address;
    }
    bool bCanBindAll = false;
    const TSharedRef<FInternetAddr> LocalHost = Sockets->GetLocalHostAddr(*GLog, bCanBindAll);
    if (LocalHost->IsValid())
    {
        Address = LocalHost->ToString(false);
    }
    return Address;
}

TEnumAsByte<VXNetMode> UVX_Network::GetNetworkMode()
{
    const ENetMode Mode = GEngine ? GEngine->GetNetMode(GWorld) : NM_Standalone;
    switch (Mode)
    {
    case NM_Standalone: return VXNM_Standalone;
    case NM_DedicatedServer: return VXNM_DedicatedServer;
    case NM_ListenServer: return VXNM_ListenServer;
    case NM_Client: return VXNM_Client;
    case NM_MAX: return VXNM_MAX;
    }
    // A mode the engine may add later is treated as a client.
    return VXNM_Client;
}
