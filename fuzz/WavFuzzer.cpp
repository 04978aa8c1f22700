// Feeds arbitrary bytes as a WAV file through the loader, then measures amplitudes of the loaded wave, and of a wave
// whose raw data is the bytes themselves, with windows, channels and bucket counts taken from the input. Nothing may
// crash or read outside the samples, a loaded wave must describe its file, and every bucket must be a mean magnitude.
#include "FuzzInputFile.h"
#include "LaunchEngineLoop.h"
#include "Sound/SoundWave.h"
#include "UObject/GarbageCollection.h"
#include "VX_Audio.h"
#include "VX_IO.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace
{
constexpr int32 MaxBuckets = 4096;
constexpr size_t ControlBytes = 32;

void Require(bool bCondition, const char* What)
{
    if (!bCondition)
    {
        std::fprintf(stderr, "WavFuzzer: broken invariant: %s\n", What);
        std::abort();
    }
}

/** A window bound: mostly ordinary seconds, sometimes a value that the analysis must clamp. */
float ConsumeSeconds(FuzzedDataProvider& Provider)
{
    static constexpr float Special[] = {0.0f,
                                        -1.0f,
                                        1.0e30f,
                                        -1.0e30f,
                                        std::numeric_limits<float>::infinity(),
                                        -std::numeric_limits<float>::infinity(),
                                        std::numeric_limits<float>::quiet_NaN()};
    if (Provider.ConsumeBool())
    {
        return Special[Provider.ConsumeIntegralInRange<size_t>(0, std::size(Special) - 1)];
    }
    return Provider.ConsumeFloatingPointInRange(-2.0f, 10.0f);
}

void CheckAmplitudes(USoundWave* Wave, FuzzedDataProvider& Provider)
{
    const int32 Channel = Provider.ConsumeIntegralInRange<int32>(-1, 7);
    const float Start = ConsumeSeconds(Provider);
    const float Length = ConsumeSeconds(Provider);
    const int32 Buckets = Provider.ConsumeBool() ? Provider.ConsumeIntegralInRange<int32>(-1, MaxBuckets)
                                                 : Provider.ConsumeIntegral<int32>();
    TArray<float> Out;
    UVX_Audio::GetAmplitudeSW(Wave, Channel, Start, Length, Buckets, Out);
    Require(!Wave->RawData.IsLocked(), "raw data left locked");
    Require(Out.Num() == 0 || Out.Num() == Buckets, "result is neither empty nor one value per bucket");
    for (const float Value : Out)
    {
        Require(std::isfinite(Value) && Value >= 0.0f && Value <= 32768.0f, "bucket is not a mean magnitude");
    }
}

void CheckLoadedWave(USoundWave& Wave, const uint8_t* Data, size_t Size)
{
    Require(Wave.RawData.GetBulkDataSize() == static_cast<int64>(Size), "raw data is not the whole file");
    const uint8* const Raw = static_cast<const uint8*>(Wave.RawData.LockReadOnly());
    // Only a data length the parser cut back may differ from the file.
    size_t Differences = 0;
    for (size_t Index = 0; Index < Size; ++Index)
    {
        Differences += Raw[Index] != Data[Index];
    }
    Wave.RawData.Unlock();
    Require(Differences <= 4, "raw data differs from the file beyond a length field");
    Require(Wave.RawPCMDataSize >= 0 && static_cast<size_t>(Wave.RawPCMDataSize) <= Size, "PCM larger than the file");
    Require(Wave.RawPCMDataSize == 0 || Wave.RawPCMData != nullptr, "PCM size without a buffer");
    Require(std::isfinite(Wave.Duration) && Wave.Duration >= 0.0f, "duration is not a length of time");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* ArgC, char*** ArgV)
{
    if (GEngineLoop.PreInit(TEXT("-nothreadpool")) != 0)
    {
        std::fprintf(stderr, "WavFuzzer: engine boot failed\n");
        std::abort();
    }
    FuzzInputFile::Create("VxWavFuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    // The analysis parameters come from the input's last bytes, the file is the rest: a seed's head stays a wave file
    // (whose data chunk now claims more than the file holds).
    const size_t ControlSize = Size < ControlBytes ? Size : ControlBytes;
    const size_t FileSize = Size - ControlSize;
    FuzzedDataProvider Provider(Data + FileSize, ControlSize);
    const int32 RawChannels = Provider.ConsumeIntegralInRange<int32>(-1, 8);

    if (FuzzInputFile::Write(Data, FileSize))
    {
        bool bSuccess = false;
        USoundWave* const Loaded = UVX_IO::LoadSoundWaveFromWaveFile(StringFromUTF8(FuzzInputFile::Path()), bSuccess);
        Require(bSuccess == (Loaded != nullptr), "success flag disagrees with the result");
        if (Loaded)
        {
            CheckLoadedWave(*Loaded, Data, FileSize);
            CheckAmplitudes(Loaded, Provider);
        }
    }

    // The analysis also meets images that the loader never accepted, with any channel count.
    USoundWave* const Unparsed = NewObject<USoundWave>();
    Unparsed->NumChannels = RawChannels;
    Unparsed->RawData.Lock(LOCK_READ_WRITE);
    if (FileSize > 0)
    {
        std::memcpy(Unparsed->RawData.Realloc(static_cast<int64>(FileSize)), Data, FileSize);
    }
    Unparsed->RawData.Unlock();
    CheckAmplitudes(Unparsed, Provider);

    // Every input frees what it made: libFuzzer runs a costly leak scan after any input that does not.
    CollectGarbage();
    return 0;
}
