#pragma once

#include "CoreMinimal.h"
#include "IPAddress.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"

class FOutputDevice;

/** The name this build's platform socket subsystem is registered under. */
#define PLATFORM_SOCKETSUBSYSTEM FName(TEXT("WINDOWS"))

/** One platform's socket services; found by name through Get. */
class ISocketSubsystem
{
public:
    virtual ~ISocketSubsystem() = default;

    /**
     * The subsystem registered under SubsystemName (the platform's own for NAME_None), or null when none is
     * registered under that name. The registry is created on the first lookup.
     */
    static ISocketSubsystem* Get(const FName& SubsystemName = NAME_None);

    /** A new address with nothing set (not valid). */
    virtual TSharedRef<FInternetAddr> CreateInternetAddr() = 0;

    /**
     * An address of this machine taken from its network interfaces. Writes what went wrong to Out. Sets
     * bCanBindAll when no interface address was found; the address is then the any-address, which is not valid.
     */
    virtual TSharedRef<FInternetAddr> GetLocalHostAddr(FOutputDevice& Out, bool& bCanBindAll) = 0;
};
