#pragma once

#include "AsyncNodeWork.h"
#include "CoreMinimal.h"

class USoundWave;

/**
 * The WAV node's work item: loads the file into a new sound wave and reports the wave and the success flag. The wave
 * stays out of the collector's reach until the game thread takes it over, which the item arranges when it ends, after
 * the report, so the take-over comes after the node's broadcast and happens also when the node is gone.
 */
class LoadSoundWaveTask final : public TAsyncNodeWork<LoadSoundWaveTask, USoundWave*, bool>
{
public:
    LoadSoundWaveTask(const FString& InFilePath, const FCompletion& InCompletionDelegate);
    /** Posts the take-over of the loaded wave to the game thread. */
    ~LoadSoundWaveTask() override;

    /** Loads the file; the new wave carries the collector's async mark, wherever the load ran. */
    FResults DoJob();

private:
    FString FilePath;
    USoundWave* PinnedWave = nullptr;
};
