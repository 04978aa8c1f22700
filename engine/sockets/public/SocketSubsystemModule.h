#pragma once

#include "CoreMinimal.h"
#include "Containers/Map.h"
#include "UObject/NameTypes.h"

class ISocketSubsystem;

/**
 * The sockets service: keeps the socket subsystems by name. On creation it registers the platform's own subsystem
 * under PLATFORM_SOCKETSUBSYSTEM and makes it the default. Game thread only.
 */
class FSocketSubsystemModule final
{
public:
    /** The one registry, created on first use. */
    static FSocketSubsystemModule& Get();

    /**
     * Registers Subsystem (not owned; it must outlive its registration) under Name, replacing what was there.
     * bMakeDefault makes it what a lookup of NAME_None finds.
     */
    void RegisterSocketSubsystem(const FName& Name, ISocketSubsystem* Subsystem, bool bMakeDefault = false);

    /** Removes the subsystem registered under Name; a default of that name is forgotten too. */
    void UnregisterSocketSubsystem(const FName& Name);

    /** The subsystem registered under Name (the default for NAME_None), or null. */
    ISocketSubsystem* GetSocketSubsystem(const FName& Name) const;

    /** The platform's own subsystem, whether or not it is registered now. */
    static ISocketSubsystem& GetPlatformSocketSubsystem();

private:
    FSocketSubsystemModule();

    TMap<FName, ISocketSubsystem*> Subsystems;
    FName DefaultName;
};
