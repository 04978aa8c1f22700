/*
 * Counts failures and collects delivered waves, noting on both paths the thread that made the
 * latest call.
 */
#include "WaveLoadListener.h"

#include "HAL/PlatformTLS.h"

void UWaveLoadListener::OnSoundWaveLoaded(USoundWave* SoundWave)
{
    LoadedWaves.Add(SoundWave);
    LastPinThread = FPlatformTLS::GetCurrentThreadId();
}

void UWaveLoadListener::OnLoadFailed()
{
    ++NumFailed;
    LastPinThread = FPlatformTLS::GetCurrentThreadId();
}
