#include "LoadSoundWaveTask.h"

#include "Sound/SoundWave.h"
#include "VX_IO.h"

LoadSoundWaveTask::LoadSoundWaveTask(const FString& InFilePath, const FCompletion& InCompletionDelegate)
    : TAsyncNodeWork(InCompletionDelegate), FilePath(InFilePath)
{
}

LoadSoundWaveTask::~LoadSoundWaveTask()
{
    if (!PinnedWave)
    {
        return;
    }
    // Posted after the handler's broadcast task, so it runs after it. Until then the async mark keeps the wave, which
    // nothing visible to the collector refers to yet; afterwards it lives while the graph refers to it.
    RunOnNamedThread(ENamedThreads::GameThread,
                     [Wave = TWeakObjectPtr<USoundWave>(PinnedWave)]()
                     {
                         if (USoundWave* const TakenOver = Wave.Get())
                         {
                             TakenOver->AtomicallyClearInternalFlags(EInternalObjectFlags::Async);
                         }
                     });
}

LoadSoundWaveTask::FResults LoadSoundWaveTask::DoJob()
{
    bool bSuccess = false;
    USoundWave* const Wave = UVX_IO::LoadSoundWaveFromWaveFile(FilePath, bSuccess);
    if (Wave)
    {
        // A wave made on a pool thread has the mark already; one made on the game thread (no pool) gets it too, since a
        // collection may run before the broadcast.
        Wave->AtomicallySetInternalFlags(EInternalObjectFlags::Async);
        PinnedWave = Wave;
    }
    return {Wave, bSuccess};
}
