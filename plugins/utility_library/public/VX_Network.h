#pragma once

#include "CoreMinimal.h"
#include "UObject/EnumAsByte.h"
#include "UObject/Object.h"
#include "VX_Network.generated.h"

/** How the current world takes part in networking; the values are the engine's net modes. */
UENUM()
enum VXNetMode
{
    VXNM_Standalone = 0,
    VXNM_DedicatedServer = 1,
    VXNM_ListenServer = 2,
    VXNM_Client = 3,
    VXNM_MAX = 4
};

/** The machine's address and the current world's network mode, for Blueprint graphs. */
UCLASS()
class VORNLEXLIB_API UVX_Network : public UObject
{
    GENERATED_BODY()

private:
    /**
     * An address of this machine as numeric text without a port (an IPv6 host without brackets or scope). Empty when
     * the platform socket subsystem is missing or the machine has no usable address.
     */
    UFUNCTION(BlueprintPure)
    static FString GetIPAddress();

    /** The network mode of the engine's current world; VXNM_Standalone when there is none. */
    UFUNCTION(BlueprintPure)
    static TEnumAsByte<VXNetMode> GetNetworkMode();
};
