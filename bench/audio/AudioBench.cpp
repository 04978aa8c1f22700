// What WAV loading, amplitude analysis and cue listing cost, as ratios against plain work on the same data measured in
// the same run:
//   b/a  LoadSoundWaveFromWaveFile of a 100 MB file  vs  reading it and copying it twice      (target <= 1.2)
//   d/c  GetAmplitudeSW over 10 min of 48 kHz stereo vs  a plain read of the same samples     (target <= 2)
//   f/e  GetSoundWavesFromCue per node, 100k nodes   vs  per node, 10k nodes                  (target <= 1.5)
#include "BenchSetup.h"
#include "Sound/SoundCue.h"
#include "Sound/SoundNode.h"
#include "Sound/SoundNodeWavePlayer.h"
#include "Sound/SoundWave.h"
#include "UObject/GarbageCollection.h"
#include "UObject/StrongObjectPtr.h"
#include "VX_Audio.h"
#include "VX_IO.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// Counts sample bytes only: the 44-byte header comes on top, so the file on disk has 100,000,044
// bytes.
constexpr uint32 LoadFileBytes = 100u * 1000u * 1000u;
constexpr uint32 AnalysisRate = 48000;
constexpr uint32 AnalysisSeconds = 600;
constexpr int32 AnalysisBuckets = 1000;
constexpr int32 SmallCueNodes = 10000;
constexpr int32 LargeCueNodes = 100000;
constexpr int32 CueFanOut = 4;

std::string WavePath;
TStrongObjectPtr<USoundWave> AnalysedWave;
// Borrowed pointer into the RawData of AnalysedWave, just past the WAV header. It holds only while
// that wave lives and its bulk data is not reallocated.
const uint8* AnalysedSamples = nullptr;
uint32 AnalysedSampleBytes = 0;

// Lowest byte first, as RIFF wants it, whatever the host's byte order: 48000 is 0xBB80 and goes
// out as 80 BB 00 00.
void AppendU32(std::vector<uint8>& Out, const uint32 Value)
{
    for (int32 Shift = 0; Shift < 32; Shift += 8)
    {
        Out.push_back(static_cast<uint8>(Value >> Shift));
    }
}

/** A 16-bit stereo PCM image at Rate holding DataBytes of a tone. */
std::vector<uint8> MakeWaveImage(const uint32 Rate, const uint32 DataBytes)
{
    std::vector<uint8> Image = {'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own tag and size field: 44 header bytes minus 8 give the 36.
    AppendU32(Image, DataBytes + 36);
    for (const char Byte : std::string_view("WAVEfmt "))
    {
        Image.push_back(static_cast<uint8>(Byte));
    }
    AppendU32(Image, 16);
    // Two little-endian 16-bit fields: format 1 for PCM, then 2 channels.
    const uint8 Format[] = {1, 0, 2, 0};
    Image.insert(Image.end(), Format, Format + sizeof(Format));
    AppendU32(Image, Rate);
    // Bytes per second: a frame is 2 channels of 2 bytes, so 48000 frames take 192,000 bytes.
    AppendU32(Image, Rate * 4);
    // A block align of 4 bytes and 16 bits a sample, then the tag of the data chunk.
    const uint8 Layout[] = {4, 0, 16, 0, 'd', 'a', 't', 'a'};
    Image.insert(Image.end(), Layout, Layout + sizeof(Layout));
    AppendU32(Image, DataBytes);
    const size_t Start = Image.size();
    Image.resize(Start + DataBytes);
    // Samples are interleaved, so even indices land in the left channel and odd ones in the right,
    // one step of 0.01 radians later. The peak of 12000 stays well inside int16.
    for (uint32 Sample = 0; Sample < DataBytes / 2; ++Sample)
    {
        const int16 Value = static_cast<int16>(12000.0 * std::sin(Sample * 0.01));
        std::memcpy(&Image[Start + 2 * Sample], &Value, sizeof(Value));
    }
    return Image;
}

/** Frees this iteration's objects outside the measured time, as the baselines free their buffers. */
void CollectUntimed(benchmark::State& State)
{
    State.PauseTiming();
    CollectGarbage();
    State.ResumeTiming();
}

// Baseline for BM_B_LoadSoundWave. The open, the read, all three allocations and both copies are
// timed; only the frees are not.
void BM_A_ReadAndCopyTwice(benchmark::State& State)
{
    for (auto _ : State)
    {
        const int File = ::open(WavePath.c_str(), O_RDONLY | O_CLOEXEC);
        uint8* const Bytes = static_cast<uint8*>(std::malloc(LoadFileBytes + 44));
        size_t Read = 0;
        // A read may deliver less than asked for, so each one continues where the last stopped.
        // The loop ends at 0, which also comes once the buffer is full because no bytes are asked
        // for then, or on an error.
        for (ssize_t Now = 0; (Now = ::read(File, Bytes + Read, LoadFileBytes + 44 - Read)) > 0;)
        {
            Read += static_cast<size_t>(Now);
        }
        ::close(File);
        uint8* const First = static_cast<uint8*>(std::malloc(Read));
        std::memcpy(First, Bytes, Read);
        uint8* const Second = static_cast<uint8*>(std::malloc(Read));
        std::memcpy(Second, Bytes, Read);
        // Using one byte of each copy keeps the compiler from dropping the copies.
        benchmark::DoNotOptimize(First[Read / 2] + Second[Read / 3]);
        State.PauseTiming();
        std::free(Bytes);
        std::free(First);
        std::free(Second);
        State.ResumeTiming();
    }
}

void BM_B_LoadSoundWave(benchmark::State& State)
{
    const FString Path = StringFromUTF8(WavePath);
    for (auto _ : State)
    {
        bool bSuccess = false;
        benchmark::DoNotOptimize(UVX_IO::LoadSoundWaveFromWaveFile(Path, bSuccess));
        if (!bSuccess)
        {
            // SkipWithError does not leave the loop by itself, hence the break.
            State.SkipWithError("load failed");
            break;
        }
        CollectUntimed(State);
    }
}

void BM_C_PlainSampleRead(benchmark::State& State)
{
    for (auto _ : State)
    {
        int64 Sum = 0;
        // Testing Offset + 1 keeps the two-byte read inside the buffer even for an odd length. The
        // 64-bit sum cannot overflow: 57.6 million samples of at most 12,000 stay below 700
        // billion.
        for (uint32 Offset = 0; Offset + 1 < AnalysedSampleBytes; Offset += 2)
        {
            int16 Value;
            std::memcpy(&Value, AnalysedSamples + Offset, sizeof(Value));
            Sum += Value;
        }
        benchmark::DoNotOptimize(Sum);
    }
}

// The argument picks the channels: 0 takes all of them, 1 a single one. Both are set against the
// same plain read of both channels.
void BM_D_GetAmplitudeSW(benchmark::State& State)
{
    TArray<float> Amplitudes;
    for (auto _ : State)
    {
        UVX_Audio::GetAmplitudeSW(AnalysedWave.Get(), static_cast<int32>(State.range(0)), 0.0f,
                                  static_cast<float>(AnalysisSeconds), AnalysisBuckets, Amplitudes);
        benchmark::DoNotOptimize(Amplitudes.GetData());
    }
}

/** A cue over a tree of about Nodes nodes, CueFanOut children each, whose leaves are wave players. */
USoundCue* MakeCue(const int32 Nodes, std::vector<TStrongObjectPtr<UObject>>& Keep)
{
    // All players share this one wave. Keep holds the wave, the root and the cue; the other nodes
    // hang on the root through ChildNodes, so Keep must outlive every use of the cue.
    USoundWave* const Wave = NewObject<USoundWave>();
    Keep.emplace_back(Wave);
    std::vector<USoundNode*> Level;
    USoundNode* const Root = NewObject<USoundNode>();
    Keep.emplace_back(Root);
    Level.push_back(Root);
    int32 Made = 1;
    // Each pass makes the children of the previous level and stops at exactly Nodes. For 10,000,
    // seven full levels hold 5461 nodes and an eighth takes the remaining 4539.
    while (Made < Nodes)
    {
        std::vector<USoundNode*> Next;
        for (USoundNode* const Parent : Level)
        {
            for (int32 Child = 0; Child < CueFanOut && Made < Nodes; ++Child, ++Made)
            {
                // Made is the new node's breadth-first index, the root being 0, so its children
                // would start at 4 * Made + 1. Of 10,000 nodes, 2499 still gets children from 9997
                // on, while 2500 would need 10,001 and becomes a player, as do all after it: 7500
                // players.
                const bool bLeafLevel = Made * CueFanOut >= Nodes;
                USoundNode* const Node = bLeafLevel ? NewObject<USoundNodeWavePlayer>() : NewObject<USoundNode>();
                if (USoundNodeWavePlayer* const Player = Cast<USoundNodeWavePlayer>(Node))
                {
                    Player->SoundWave = Wave;
                }
                Parent->ChildNodes.Add(Node);
                Next.push_back(Node);
            }
        }
        Level.swap(Next);
    }
    USoundCue* const Cue = NewObject<USoundCue>();
    Cue->FirstNode = Root;
    Keep.emplace_back(Cue);
    return Cue;
}

// The tree is built before the loop, so only the walk is timed.
void BM_E_CueWalk(benchmark::State& State)
{
    std::vector<TStrongObjectPtr<UObject>> Keep;
    USoundCue* const Cue = MakeCue(static_cast<int32>(State.range(0)), Keep);
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(UVX_Audio::GetSoundWavesFromCue(Cue).Num());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// Repetitions of all benchmarks are interleaved (see main), so a busy machine slows both sides of a ratio alike.
#define VX_AUDIO_BENCHMARK(Function)                                                                                   \
    BENCHMARK(Function)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5)->Repetitions(5)

VX_AUDIO_BENCHMARK(BM_A_ReadAndCopyTwice);
VX_AUDIO_BENCHMARK(BM_B_LoadSoundWave);
VX_AUDIO_BENCHMARK(BM_C_PlainSampleRead);
VX_AUDIO_BENCHMARK(BM_D_GetAmplitudeSW)->Arg(0)->Arg(1);
// main spells these arguments out in its benchmark names, so a new node count here needs the
// matching change to BM_E_CueWalk/10000 or BM_E_CueWalk/100000 there.
VX_AUDIO_BENCHMARK(BM_E_CueWalk)->Arg(SmallCueNodes)->Arg(LargeCueNodes);
} // namespace

int main(int ArgC, char** ArgV)
{
    // Blocks up to 512 MB from the heap: the 100 MB buffers of every iteration reuse the same pages.
    if (!BenchSetup::Initialize(ArgC, ArgV, {.MmapThreshold = 512 * 1024 * 1024}))
    {
        return 1;
    }
    {
        // The inner block frees the image before any benchmark runs.
        const std::vector<uint8> Image = MakeWaveImage(44100, LoadFileBytes);
        WavePath = BenchSetup::WriteTemporaryFile("VxAudioBench", Image.data(), Image.size());
        if (WavePath.empty())
        {
            return 1;
        }
    }
    {
        const std::vector<uint8> Image = MakeWaveImage(AnalysisRate, AnalysisRate * AnalysisSeconds * 4);
        AnalysedWave.Reset(NewObject<USoundWave>());
        AnalysedWave->NumChannels = 2;
        // Realloc belongs between Lock and Unlock. The wave gets the whole file image, header
        // included.
        AnalysedWave->RawData.Lock(LOCK_READ_WRITE);
        uint8* const Raw = static_cast<uint8*>(AnalysedWave->RawData.Realloc(static_cast<int64>(Image.size())));
        std::memcpy(Raw, Image.data(), Image.size());
        AnalysedWave->RawData.Unlock();
        // Skips the header, so the plain read covers the samples alone.
        AnalysedSamples = Raw + 44;
        AnalysedSampleBytes = static_cast<uint32>(Image.size() - 44);
    }

    FRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    ::unlink(WavePath.c_str());

    // The cue entry also passes its node counts, since its two sides walk trees of different sizes
    // and are compared per node.
    Reporter.PrintRatios({
        {"b/a  LoadSoundWaveFromWaveFile vs read + two copies", "BM_B_LoadSoundWave", "BM_A_ReadAndCopyTwice",
         "(target <= 1.2)"},
        {"d/c  GetAmplitudeSW (all channels) vs plain read", "BM_D_GetAmplitudeSW/0", "BM_C_PlainSampleRead",
         "(target <= 2)"},
        {"d1/c GetAmplitudeSW (one channel) vs plain read", "BM_D_GetAmplitudeSW/1", "BM_C_PlainSampleRead",
         "(target <= 2)"},
        {"f/e  cue walk per node, 100k vs 10k nodes", "BM_E_CueWalk/100000", "BM_E_CueWalk/10000", "(target <= 1.5)",
         LargeCueNodes, SmallCueNodes},
    });

    // AnalysedWave is a global: without this Reset it would let go of its object only after main
    // returns, when the engine is already down. AnalysedSamples must not be read from here on.
    AnalysedWave.Reset();
    CollectGarbage();
    BenchSetup::Shutdown();
    return 0;
}
