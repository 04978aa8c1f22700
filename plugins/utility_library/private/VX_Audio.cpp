#include "VX_Audio.h"

#include "Audio/WaveModInfo.h"
#include "Containers/Set.h"
#include "Misc/ScopeExit.h"
#include "Sound/SoundCue.h"
#include "Sound/SoundNode.h"
#include "Sound/SoundNodeWavePlayer.h"
#include "Sound/SoundWave.h"
#include "Templates/Casts.h"

#include <cstring>
#include <limits>

namespace
{
constexpr int32 BytesPerSample = 2;

/**
 * The frame at Frames (a frame position in single precision), cut toward zero and limited to [0, FrameCount]:
 * negative positions and NaN give 0, positions at or past the end (infinity too) give FrameCount.
 */
uint32 ClampedFrame(const float Frames, const uint32 FrameCount)
{
    if (!(Frames > 0.0f))
    {
        return 0;
    }
    // Limited as an integer: past 2^24 the frame count may round down as a float, and a position equal to that
    // rounded value would then take in frames beyond it. 2^32 bounds only the conversion.
    constexpr float BeyondAnyFrame = 4294967296.0f;
    if (Frames >= BeyondAnyFrame)
    {
        return FrameCount;
    }
    return FMath::Min(static_cast<uint32>(Frames), FrameCount);
}

int32 SampleMagnitude(const uint8* const Sample)
{
    int16 Value;
    std::memcpy(&Value, Sample, sizeof(Value));
    return Value < 0 ? -static_cast<int32>(Value) : Value;
}

/** Adds the magnitudes of Frames frames of NumChannels interleaved samples at Samples to Sums, per channel. */
template<int32 NumChannels>
void SumMagnitudes(const uint8* Samples, const uint32 Frames, int64 (&Sums)[2])
{
    for (uint32 Frame = 0; Frame < Frames; ++Frame)
    {
        for (int32 Channel = 0; Channel < NumChannels; ++Channel)
        {
            Sums[Channel] += SampleMagnitude(Samples);
            Samples += BytesPerSample;
        }
    }
}
} // namespace

void UVX_Audio::GetAmplitudeSW(USoundWave* SoundWave, const int32 Channel, const float StartTime,
                               const float TimeLength, const int32 AmplitudeBuckets, TArray<float>& OutAmplitudes)
{
    OutAmplitudes.Empty();
    if (!SoundWave || Channel < 0)
    {
        return;
    }
    const int32 NumChannels = SoundWave->NumChannels;
    if (AmplitudeBuckets < 1 || AmplitudeBuckets > MaxAmplitudeBuckets || NumChannels < 1 || Channel > NumChannels)
    {
        return;
    }
    if (NumChannels > 2)
    {
        // No samples are read from such waves; answering here keeps a wave with thousands of channels from costing
        // one row of buckets per channel.
        OutAmplitudes.SetNumZeroed(AmplitudeBuckets);
        return;
    }
    TArray<TArray<float>> Rows;
    AmplitudeBucketWorker(SoundWave, Channel != 0, StartTime, TimeLength, AmplitudeBuckets, Rows);
    OutAmplitudes = MoveTemp(Rows[Channel == 0 ? 0 : Channel - 1]);
}

void UVX_Audio::AmplitudeBucketWorker(USoundWave* SoundWave, const bool bPerChannel, const float StartTime,
                                      const float TimeLength, const int32 AmplitudeBuckets,
                                      TArray<TArray<float>>& OutRows)
{
    OutRows.Empty();
    const int32 NumChannels = SoundWave->NumChannels;
    if (AmplitudeBuckets < 1 || NumChannels < 1)
    {
        return;
    }
    const int32 NumRows = bPerChannel ? NumChannels : 1;
    OutRows.AddDefaulted(NumRows);
    for (TArray<float>& Row : OutRows)
    {
        Row.SetNumZeroed(AmplitudeBuckets);
    }

    const int64 ImageSize = SoundWave->RawData.GetBulkDataSize();
    if (ImageSize == 0)
    {
        return;
    }
    const uint8* const Image = static_cast<const uint8*>(SoundWave->RawData.LockReadOnly());
    ON_SCOPE_EXIT
    {
        SoundWave->RawData.Unlock();
    };
    FWaveModInfo Info;
    const uint32 CheckedSize = static_cast<uint32>(FMath::Min<int64>(ImageSize, std::numeric_limits<uint32>::max()));
    if (!Info.ParseWaveHeader(Image, CheckedSize, 0) || NumChannels > 2)
    {
        return;
    }

    // The window in frames; First <= Last <= FrameCount, so every read below stays inside the sample data.
    const uint32 FrameCount = Info.SampleDataSize / (BytesPerSample * static_cast<uint32>(NumChannels));
    const float Rate = static_cast<float>(Info.SamplesPerSec);
    const uint32 First = ClampedFrame(Rate * StartTime, FrameCount);
    const uint32 Last = FMath::Max(First, ClampedFrame(Rate * (StartTime + TimeLength), FrameCount));
    const uint32 Buckets = static_cast<uint32>(AmplitudeBuckets);
    const uint32 FramesPerBucket = (Last - First) / Buckets;
    const uint32 BucketsWithExtraFrame = (Last - First) % Buckets;

    const uint8* Samples = Info.SampleDataStart + static_cast<SIZE_T>(First) * NumChannels * BytesPerSample;
    for (uint32 Bucket = 0; Bucket < Buckets; ++Bucket)
    {
        const uint32 Frames = FramesPerBucket + (Bucket < BucketsWithExtraFrame ? 1 : 0);
        if (Frames == 0)
        {
            break; // every later bucket is empty too
        }
        int64 Sums[2] = {0, 0};
        if (NumChannels == 1)
        {
            SumMagnitudes<1>(Samples, Frames, Sums);
        }
        else
        {
            SumMagnitudes<2>(Samples, Frames, Sums);
        }
        Samples += static_cast<SIZE_T>(Frames) * NumChannels * BytesPerSample;

        if (bPerChannel)
        {
            for (int32 Channel = 0; Channel < NumChannels; ++Channel)
            {
                OutRows[Channel][Bucket] = static_cast<float>(Sums[Channel]) / static_cast<float>(Frames);
            }
        }
        else
        {
            OutRows[0][Bucket] =
                static_cast<float>(Sums[0] + Sums[1]) / static_cast<float>(static_cast<uint64>(Frames) * NumChannels);
        }
    }
}

TArray<USoundWave*> UVX_Audio::GetSoundWavesFromCue(USoundCue* cue)
{
    TArray<USoundWave*> Waves;
    if (!cue)
    {
        return Waves;
    }
    // The queue is walked front to back while it grows; Queued holds what has entered it, so each node (and null)
    // enters once, whatever the graph shares or however it loops back.
    TArray<USoundNode*> Queue;
    TSet<USoundNode*> Queued;
    Queue.Add(cue->FirstNode);
    Queued.Add(cue->FirstNode);
    for (int32 Index = 0; Index < Queue.Num(); ++Index)
    {
        USoundNode* const Node = Queue[Index];
        if (!Node)
        {
            continue;
        }
        if (const USoundNodeWavePlayer* const WavePlayer = Cast<USoundNodeWavePlayer>(Node))
        {
            Waves.Add(WavePlayer->SoundWave);
        }
        for (USoundNode* const Child : Node->ChildNodes)
        {
            bool bAlreadyQueued = false;
            Queued.Add(Child, &bAlreadyQueued);
            if (!bAlreadyQueued)
            {
                Queue.Add(Child);
            }
        }
    }
    return Waves;
}
