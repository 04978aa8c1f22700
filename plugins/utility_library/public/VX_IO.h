#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VX_IO.generated.h"

class USoundWave;

/** File access for Blueprint graphs. */
UCLASS()
class VORNLEXLIB_API UVX_IO : public UObject
{
	GENERATED_BODY()

public:
	/**
	 * Loads the 16-bit PCM WAV file at FilePath (relative paths are taken against the engine's base directory) into a
	 * new sound wave: its raw data is the whole file image, its PCM buffer the samples, with duration, sample rate,
	 * channel count and the default sound group set. Returns null with Success false for an empty path, a file that
	 * cannot be read or parsed, or samples of any other size. The wave is left to the garbage collector; the caller
	 * keeps it alive. Also runs on worker threads (the asynchronous loading node calls it there): a wave made there
	 * carries the collector's async mark, which the game thread must clear once it holds the wave.
	 */
	UFUNCTION(BlueprintCallable)
	static USoundWave* LoadSoundWaveFromWaveFile(const FString& FilePath, bool& Success);
};
