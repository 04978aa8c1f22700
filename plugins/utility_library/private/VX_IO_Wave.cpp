#include "VX_IO.h"

#include "Audio/WaveModInfo.h"
#include "HAL/UnrealMemory.h"
#include "Misc/FileHelper.h"
#include "Sound/SoundWave.h"

namespace
{
/**
 * Seconds of DataLength bytes. The divisor is formed in 64 bits: header values whose product overflows 32 bits give
 * their true (tiny) duration instead of one over a wrapped divisor; for real files the result is the same.
 */
float WaveDuration(const FWaveModInfo& Info)
{
    const uint64 BitsPerSecond = static_cast<uint64>(Info.Channels) * Info.BitsPerSample * Info.SamplesPerSec;
    if (BitsPerSecond == 0)
    {
        return 0.0f;
    }
    return static_cast<float>(Info.WaveDataSize) * 8.0f / static_cast<float>(BitsPerSecond);
}

/** Fills Wave from the parsed image Bytes. */
void FillSoundWave(USoundWave& Wave, const TArray<uint8>& Bytes, const FWaveModInfo& Info)
{
    Wave.InvalidateCompressedData();

    // Copied after parsing, so a data length that the parser cut back arrives cut back in the raw data.
    Wave.RawData.Lock(LOCK_READ_WRITE);
    void* const RawBytes = Wave.RawData.Realloc(Bytes.Num());
    FMemory::Memcpy(RawBytes, Bytes.GetData(), static_cast<SIZE_T>(Bytes.Num()));
    Wave.RawData.Unlock();

    Wave.Duration = WaveDuration(Info);
    Wave.SetSampleRate(Info.SamplesPerSec);
    Wave.NumChannels = Info.Channels;
    Wave.SoundGroup = SOUNDGROUP_Default;

    // Whole 16-bit samples only: the last byte of an odd-sized buffer is not sample data and is set to zero, so no
    // reader ever sees uninitialised memory.
    Wave.RawPCMDataSize = static_cast<int32>(Info.SampleDataSize);
    Wave.RawPCMData = static_cast<uint8*>(FMemory::Malloc(Info.SampleDataSize));
    const uint32 WholeSampleBytes = Info.SampleDataSize & ~1u;
    FMemory::Memcpy(Wave.RawPCMData, Info.SampleDataStart, WholeSampleBytes);
    if (WholeSampleBytes < Info.SampleDataSize)
    {
        Wave.RawPCMData[WholeSampleBytes] = 0;
    }
}
} // namespace

USoundWave* UVX_IO::LoadSoundWaveFromWaveFile(const FString& FilePath, bool& Success)
{
    Success = false;
    if (FilePath.IsEmpty())
    {
        return nullptr;
    }

    // Waves made from files live in the sound-wave class object, as the engine's imported waves do.
    USoundWave* const Wave = NewObject<USoundWave>(USoundWave::StaticClass(), USoundWave::StaticClass());

    TArray<uint8> Bytes;
    FFileHelper::LoadFileToArray(Bytes, *FilePath);
    FWaveModInfo Info;
    if (!Info.ParseWaveInfo(Bytes.GetData(), static_cast<uint32>(Bytes.Num())) || Info.BitsPerSample != 16)
    {
        // The new wave stays unreferenced and goes with the next collection. Made on a worker thread it carries the
        // collector's async mark, and nobody would ever take it over: drop the mark now, as the wave is not used again.
        Wave->AtomicallyClearInternalFlags(EInternalObjectFlags::Async);
        return nullptr;
    }
    FillSoundWave(*Wave, Bytes, Info);
    Success = true;
    return Wave;
}
