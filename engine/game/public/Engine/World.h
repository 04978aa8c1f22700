#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "World.generated.h"

class AGameModeBase;
class AWorldSettings;
class UDemoNetDriver;
class UGameInstance;
class UNetDriver;

/** How the world takes part in networking. */
enum ENetMode
{
    NM_Standalone,
    NM_DedicatedServer,
    NM_ListenServer,
    NM_Client,
    NM_MAX,
};

/** The world the game runs in: its network mode and the game instance that owns the session. */
UCLASS()
class ENGINE_API UWorld : public UObject
{
    GENERATED_BODY()

public:
    UWorld();

    /** The world itself. */
    UWorld* GetWorld() const override;

    /**
     * The network mode: that of the net driver when there is one, else that of the replay driver, else the mode set
     * with SetNetMode (NM_Standalone unless set).
     */
    ENetMode GetNetMode() const;

    /** Sets the mode the world has while it has neither a net driver nor a replay driver. */
    void SetNetMode(ENetMode InNetMode);

    /** Made with the world (not for class defaults); every world has world settings and, until it joins a server, a
     * game mode. */
    void PostInitProperties() override;

    /** The world's settings actor (that of its persistent level); null only for class defaults. */
    AWorldSettings* GetWorldSettings() const { return WorldSettings; }

    /** The game mode, where the world has authority (standalone or server); null on a client. */
    AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }

    /** Replaces the game mode (null: the world has no authority over the game). */
    void SetAuthGameMode(AGameModeBase* InGameMode) { AuthorityGameMode = InGameMode; }

    /** True while the world settings record a pauser. */
    bool IsPaused() const;

    /** The driver of the world's game traffic, or null. */
    UNetDriver* GetNetDriver() const { return NetDriver; }

    /** Makes InNetDriver the world's net driver. */
    void SetNetDriver(UNetDriver* InNetDriver) { NetDriver = InNetDriver; }

    /** The driver recording or playing a replay of this world, or null. */
    UDemoNetDriver* GetDemoNetDriver() const { return DemoNetDriver; }

    /** Makes InDemoNetDriver the world's replay driver. */
    void SetDemoNetDriver(UDemoNetDriver* InDemoNetDriver) { DemoNetDriver = InDemoNetDriver; }

    /** One frame of the world: its net driver dispatches the remote calls that arrived, then sends what is due. */
    void Tick(float DeltaSeconds);

    /** The game instance of this world, or null. */
    UGameInstance* GetGameInstance() const;

    /** Makes InGameInstance this world's game instance. */
    void SetGameInstance(UGameInstance* InGameInstance);

private:
    UPROPERTY()
    UGameInstance* OwningGameInstance;

    UPROPERTY()
    AWorldSettings* WorldSettings;

    UPROPERTY()
    AGameModeBase* AuthorityGameMode;

    UPROPERTY()
    UNetDriver* NetDriver;

    UPROPERTY()
    UDemoNetDriver* DemoNetDriver;

    ENetMode NetMode;
};

/** The world the engine currently runs; null before boot and after exit. */
extern ENGINE_API UWorld* GWorld;
