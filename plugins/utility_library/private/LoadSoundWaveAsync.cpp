#include "LoadSoundWaveAsync.h"

#include "LoadSoundWaveTask.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

ULoadSoundWaveAsync::ULoadSoundWaveAsync() : WorldContextObject(nullptr), LoadedWave(nullptr), LoadSucceeded(false) {}

ULoadSoundWaveAsync::~ULoadSoundWaveAsync()
{
    CompletionDelegate.Unbind();
}

ULoadSoundWaveAsync* ULoadSoundWaveAsync::LoadSoundWaveFromWaveFileAsync(const UObject* WorldContextObject,
                                                                         const FString& FilePath)
{
    ULoadSoundWaveAsync* const Node = NewObject<ULoadSoundWaveAsync>(GetTransientPackage());
    Node->WorldContextObject = WorldContextObject;
    Node->FilePath = FilePath;
    return Node;
}

void ULoadSoundWaveAsync::Activate()
{
    // The gate opens again only once the previous load's pin has fired, so one load's results are never overwritten
    // by the next before they are broadcast.
    if (!JobGate.TryBegin())
    {
        return;
    }
    CompletionDelegate.BindUObject(this, &ULoadSoundWaveAsync::HandleWaveLoaded);
    LoadSoundWaveTask::Start(new LoadSoundWaveTask(FilePath, CompletionDelegate));
}

void ULoadSoundWaveAsync::HandleWaveLoaded(USoundWave* Wave, bool bSuccess)
{
    CompletionDelegate.Unbind();
    LoadedWave = Wave;
    LoadSucceeded = bSuccess;
    PostToGameThread<&ULoadSoundWaveAsync::BroadcastWaveResult>(this);
}

void ULoadSoundWaveAsync::BroadcastWaveResult()
{
    // A pin may activate the node again; the broadcast below reads nothing that the new load writes.
    USoundWave* const Wave = LoadedWave;
    const bool bSucceeded = LoadSucceeded;
    JobGate.End();
    if (bSucceeded)
    {
        SoundWaveLoaded.Broadcast(Wave);
    }
    else
    {
        LoadFailed.Broadcast();
    }
}
