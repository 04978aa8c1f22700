#include "Engine/World.h"

#include "Engine/GameInstance.h"

UWorld* GWorld = nullptr;

UWorld::UWorld()
	: OwningGameInstance(nullptr), NetMode(NM_Standalone)
{
}

UWorld* UWorld::GetWorld() const
{
	return const_cast<UWorld*>(this);
}

ENetMode UWorld::GetNetMode() const
{
	return NetMode;
}

void UWorld::SetNetMode(ENetMode InNetMode)
{
	NetMode = InNetMode;
}

UGameInstance* UWorld::GetGameInstance() const
{
	return OwningGameInstance;
}

void UWorld::SetGameInstance(UGameInstance* InGameInstance)
{
	OwningGameInstance = InGameInstance;
}
