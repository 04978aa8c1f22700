#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "World.generated.h"

class UGameInstance;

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

	/** The network mode; NM_Standalone unless set. */
	ENetMode GetNetMode() const;

	/** Changes the network mode. */
	void SetNetMode(ENetMode InNetMode);

	/** The game instance of this world, or null. */
	UGameInstance* GetGameInstance() const;

	/** Makes InGameInstance this world's game instance. */
	void SetGameInstance(UGameInstance* InGameInstance);

private:
	UPROPERTY()
	UGameInstance* OwningGameInstance;

	ENetMode NetMode;
};

/** The world the engine currently runs; null before boot and after exit. */
extern ENGINE_API UWorld* GWorld;
