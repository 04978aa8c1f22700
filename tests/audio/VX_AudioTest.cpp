/*
 * Checks the amplitude buckets computed from a sound wave and the list of waves found in a sound
 * cue. The amplitude tests build a complete wave file image in memory, store it as a wave's raw
 * data and compare the result with means worked out directly from the samples. The cue tests link
 * sound nodes into small graphs and compare the listed waves, order included. Both fixtures hold
 * their objects through strong pointers and let go of them in TearDown before garbage is
 * collected.
 */
#include "AudioTestSupport.h"
#include "Sound/SoundCue.h"
#include "Sound/SoundNode.h"
#include "Sound/SoundNodeWavePlayer.h"
#include "UObject/StrongObjectPtr.h"
#include "VX_Audio.h"
#include "VX_IO.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace
{
constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class FAmplitudeTest : public FAudioTestBase
{
protected:
    /** A wave whose raw data is Image and whose channel count is NumChannels, kept for the test. */
    USoundWave* MakeWave(const std::vector<uint8>& Image, const int32 NumChannels)
    {
        USoundWave* const Wave = NewObject<USoundWave>();
        // Set apart from the header inside Image, so a test can make the two channel counts
        // disagree.
        Wave->NumChannels = NumChannels;
        // The bulk data has to be locked for writing while it is resized and filled, and unlocked
        // before anything else reads it.
        Wave->RawData.Lock(LOCK_READ_WRITE);
        void* const Raw = Wave->RawData.Realloc(static_cast<int64>(Image.size()));
        // An empty vector may give a null data pointer, which memcpy must not receive even for
        // zero bytes.
        if (!Image.empty())
        {
            std::memcpy(Raw, Image.data(), Image.size());
        }
        Wave->RawData.Unlock();
        Kept.emplace_back(Wave);
        return Wave;
    }

    /** A 16-bit wave at Rate of Samples (interleaved by frame). */
    USoundWave* MakeWave(const std::vector<int16>& Samples, const uint16 NumChannels, const uint32 Rate = 1000)
    {
        // Here the header and the wave object get the same channel count.
        return MakeWave(WaveImage(FWaveFormat{1, NumChannels, Rate, 16}, Pcm16(Samples)), NumChannels);
    }

    // Runs the function under test on an output array that already holds a value. A mean magnitude
    // cannot be -1, so a leftover entry shows up in the comparison.
    static std::vector<float> Amplitudes(USoundWave* Wave, const int32 Channel, const float Start, const float Length,
                                         const int32 Buckets)
    {
        TArray<float> Out;
        Out.Add(-1.0f); // replaced on every path
        UVX_Audio::GetAmplitudeSW(Wave, Channel, Start, Length, Buckets, Out);
        // Checked after each call, so a path that returns early without unlocking the raw data is
        // caught. A null wave passes.
        EXPECT_FALSE(Wave && Wave->RawData.IsLocked());
        return std::vector<float>(Out.begin(), Out.end());
    }

    void TearDown() override
    {
        Kept.clear();
        FAudioTestBase::TearDown();
    }

    std::vector<TStrongObjectPtr<USoundWave>> Kept;
};

/** Mean of |Values[First..First+Count)|. */
float MeanMagnitude(const std::vector<int16>& Values, const size_t First, const size_t Count)
{
    // The sum stays exact in integers and is rounded only by the final division, which lets the
    // tests compare floats without a tolerance. Count must not be zero.
    int64 Sum = 0;
    for (size_t Index = First; Index < First + Count; ++Index)
    {
        Sum += std::abs(static_cast<int32>(Values[Index]));
    }
    return static_cast<float>(Sum) / static_cast<float>(Count);
}

// Sawtooth with a period of 200 samples, from -100 * Step up to 99 * Step; Step 3 gives -300 to
// 297. Having both signs makes a plain mean differ from a mean of magnitudes. 100 * Step must fit
// in 16 bits.
std::vector<int16> Ramp(const size_t Count, const int32 Step)
{
    std::vector<int16> Values(Count);
    for (size_t Index = 0; Index < Count; ++Index)
    {
        Values[Index] = static_cast<int16>(static_cast<int32>(Index % 200) * Step - 100 * Step);
    }
    return Values;
}
} // namespace

TEST_F(FAmplitudeTest, BucketsSplitTheWindowWithTheRemainderInFront)
{
    const std::vector<int16> Mono = Ramp(1000, 3);
    USoundWave* const Wave = MakeWave(Mono, 1);
    // 1000 frames over 3 buckets leave a remainder of 1, which goes to the first: 334, 333, 333.
    EXPECT_EQ(Amplitudes(Wave, 1, 0.0f, 1.0f, 3),
              (std::vector<float>{MeanMagnitude(Mono, 0, 334), MeanMagnitude(Mono, 334, 333),
                                  MeanMagnitude(Mono, 667, 333)}));
    // 0.002 seconds at 1000 Hz are 2 frames for 4 buckets: the first two get one frame each, and
    // the buckets without frames are zero.
    EXPECT_EQ(Amplitudes(Wave, 1, 0.0f, 0.002f, 4),
              (std::vector<float>{MeanMagnitude(Mono, 0, 1), MeanMagnitude(Mono, 1, 1), 0.0f, 0.0f}));
}

TEST_F(FAmplitudeTest, StereoChannelsAloneAndTogether)
{
    std::vector<int16> Stereo;
    std::vector<int16> Left;
    std::vector<int16> Right;
    for (int32 Frame = 0; Frame < 1000; ++Frame)
    {
        Left.push_back(static_cast<int16>(Frame));
        // Three times the left value and negative, so swapped or mixed channels give a different
        // mean.
        Right.push_back(static_cast<int16>(-3 * Frame));
        Stereo.push_back(Left.back());
        Stereo.push_back(Right.back());
    }
    USoundWave* const Wave = MakeWave(Stereo, 2);
    EXPECT_EQ(Amplitudes(Wave, 1, 0.0f, 1.0f, 2),
              (std::vector<float>{MeanMagnitude(Left, 0, 500), MeanMagnitude(Left, 500, 500)}));
    EXPECT_EQ(Amplitudes(Wave, 2, 0.0f, 1.0f, 2),
              (std::vector<float>{MeanMagnitude(Right, 0, 500), MeanMagnitude(Right, 500, 500)}));
    // Channel 0 takes both channels together, so each bucket of 500 frames averages 1000 values.
    EXPECT_EQ(Amplitudes(Wave, 0, 0.0f, 1.0f, 2),
              (std::vector<float>{MeanMagnitude(Stereo, 0, 1000), MeanMagnitude(Stereo, 1000, 1000)}));
    // A channel the wave does not have gives an empty array, not zeros.
    EXPECT_TRUE(Amplitudes(Wave, 3, 0.0f, 1.0f, 2).empty());

    // Half a second in at 1000 Hz is frame 500: the 16-bit value with index 1000.
    EXPECT_EQ(Amplitudes(Wave, 0, 0.5f, 0.001f, 1), (std::vector<float>{MeanMagnitude(Stereo, 1000, 2)}));
}

TEST_F(FAmplitudeTest, MostNegativeSampleCountsAsItsMagnitude)
{
    USoundWave* const Wave = MakeWave(std::vector<int16>{-32768, 5}, 1);
    // One frame at 1000 Hz, so the 5 stays outside the window. The expected 32768 does not fit in
    // a signed 16-bit value, so the magnitude has to be taken in a wider type.
    EXPECT_EQ(Amplitudes(Wave, 1, 0.0f, 0.001f, 1), (std::vector<float>{32768.0f}));
}

TEST_F(FAmplitudeTest, WindowsAreLimitedToTheSamplesPresent)
{
    const std::vector<int16> Mono = Ramp(100, 5);
    USoundWave* const Wave = MakeWave(Mono, 1);
    const float All = MeanMagnitude(Mono, 0, 100);
    // One bucket is requested, so a window without samples is a single zero, not an empty array.
    const float Empty = 0.0f;
    struct FRow
    {
        const char* Name;
        float Start;
        float Length;
        float Expected;
    };
    // The wave has 100 frames, or 0.1 seconds. The end is start plus length before the start is
    // limited to zero: -0.5 + 0.5625 = 0.0625 seconds, frame 62.5, so frames 0 to 61 count. Minus
    // infinity plus infinity is NaN and leaves the window empty, and 3.0e38 + 3.0e38 overflows a
    // float to infinity while the start already lies beyond the samples.
    for (const FRow& Row : {FRow{"past the end", 0.05f, 10.0f, MeanMagnitude(Mono, 50, 50)},
                            FRow{"start beyond the end", 0.2f, 1.0f, Empty},
                            FRow{"negative start", -0.5f, 0.5625f, MeanMagnitude(Mono, 0, 62)},
                            FRow{"negative start and end", -1.0f, 0.5f, Empty},
                            FRow{"negative length", 0.05f, -0.02f, Empty}, FRow{"infinite length", 0.0f, Inf, All},
                            FRow{"infinite start", Inf, 1.0f, Empty}, FRow{"minus infinite start", -Inf, Inf, Empty},
                            FRow{"NaN start", NaN, 1.0f, Empty}, FRow{"NaN length", 0.0f, NaN, Empty},
                            FRow{"huge start", 3.0e38f, 3.0e38f, Empty}, FRow{"huge length", 0.0f, 3.0e38f, All}})
    {
        SCOPED_TRACE(Row.Name);
        EXPECT_EQ(Amplitudes(Wave, 1, Row.Start, Row.Length, 1), (std::vector<float>{Row.Expected}));
    }
}

TEST_F(FAmplitudeTest, WindowEndBelowTheLastFrameOfALongWaveExcludesThatFrame)
{
    // 2^24 + 1 frames: the frame count has no single-precision value of its own (it reads as 2^24), so the end of a
    // one-second window at 2^24 Hz, frame 2^24, must not be taken for the end of the samples.
    constexpr uint32 Frames = (1u << 24) + 1;
    // All samples are silent but the last, whose little-endian bytes FF 7F make 32767.
    std::vector<uint8> Samples(static_cast<size_t>(Frames) * 2, 0);
    Samples[Samples.size() - 2] = 0xFF;
    Samples[Samples.size() - 1] = 0x7F;
    USoundWave* const Wave = MakeWave(WaveImage(FWaveFormat{1, 1, 1u << 24, 16}, Samples), 1);
    // Frame 2^24 is the loud one and lies just outside this window. Were it included, the mean
    // would be small but not zero.
    EXPECT_EQ(Amplitudes(Wave, 1, 0.0f, 1.0f, 1), (std::vector<float>{0.0f}));
    // The window starts at frame 2^24 and reaches past the end, so it holds the loud frame alone.
    EXPECT_EQ(Amplitudes(Wave, 1, 1.0f, 1.0f, 1), (std::vector<float>{32767.0f}));
}

TEST_F(FAmplitudeTest, EmptyResults)
{
    USoundWave* const Mono = MakeWave(std::vector<int16>{1, 2, 3}, 1);
    // Zero channels in both the header and the wave object.
    USoundWave* const Silent = MakeWave(std::vector<int16>{1, 2, 3}, 0);
    EXPECT_TRUE(Amplitudes(nullptr, 0, 0.0f, 1.0f, 4).empty());
    EXPECT_TRUE(Amplitudes(Mono, -1, 0.0f, 1.0f, 4).empty());
    EXPECT_TRUE(Amplitudes(Mono, 0, 0.0f, 1.0f, 0).empty());
    EXPECT_TRUE(Amplitudes(Mono, 1, 0.0f, 1.0f, -5).empty());
    EXPECT_TRUE(Amplitudes(Mono, 2, 0.0f, 1.0f, 4).empty());
    EXPECT_TRUE(Amplitudes(Silent, 0, 0.0f, 1.0f, 4).empty());
    // This many floats would take about 8 GB, so the request has to be refused before the array is
    // sized.
    EXPECT_TRUE(Amplitudes(Mono, 0, 0.0f, 1.0f, std::numeric_limits<int32>::max()).empty());
    // The limit itself is accepted and one more is refused; the count is not cut down to the
    // limit.
    EXPECT_TRUE(Amplitudes(Mono, 0, 0.0f, 1.0f, UVX_Audio::MaxAmplitudeBuckets + 1).empty());
    EXPECT_EQ(Amplitudes(Mono, 0, 0.0f, 1.0f, UVX_Audio::MaxAmplitudeBuckets).size(),
              static_cast<size_t>(UVX_Audio::MaxAmplitudeBuckets));
}

// The arguments are valid here and only the data cannot be used, so the result keeps the requested
// length, unlike the empty arrays for bad arguments.
TEST_F(FAmplitudeTest, UnreadableRawDataGivesZeros)
{
    const std::vector<float> Zeros(3, 0.0f);
    const std::vector<uint8> Bytes(64, 0x40);
    struct FRow
    {
        const char* Name;
        std::vector<uint8> Image;
        int32 NumChannels;
    };
    // The last value is the channel count set on the wave object, which in some rows differs from
    // the header's. It is at least 1 in each row, so channels 0 and 1 are both valid requests.
    for (const FRow& Row : {FRow{"no raw data", {}, 1}, FRow{"not a wave", Bytes, 1},
                            FRow{"8-bit", WaveImage(FWaveFormat{1, 1, 1000, 8}, Bytes), 1},
                            FRow{"24-bit", WaveImage(FWaveFormat{1, 2, 1000, 24}, Bytes), 2},
                            FRow{"six channels in the header", WaveImage(FWaveFormat{1, 6, 1000, 16}, Bytes), 1},
                            FRow{"more channels than two", WaveImage(FWaveFormat{1, 2, 1000, 16}, Bytes), 3},
                            FRow{"thousands of channels", WaveImage(FWaveFormat{1, 2, 1000, 16}, Bytes), 60000}})
    {
        SCOPED_TRACE(Row.Name);
        USoundWave* const Wave = MakeWave(Row.Image, Row.NumChannels);
        EXPECT_EQ(Amplitudes(Wave, 0, 0.0f, 1.0f, 3), Zeros);
        EXPECT_EQ(Amplitudes(Wave, 1, 0.0f, 1.0f, 3), Zeros);
    }
}

TEST_F(FAmplitudeTest, SixChannelWaveFromAFileGivesZerosForEveryChannel)
{
    const FString Path = WriteFile("six.wav", WaveImage(FWaveFormat{1, 6, 1000, 16}, Pcm16(Ramp(600, 9))));
    bool bSuccess = false;
    TStrongObjectPtr<USoundWave> Wave(UVX_IO::LoadSoundWaveFromWaveFile(Path, bSuccess));
    // Loading accepts six channels; it is the amplitude function that reads none of them.
    ASSERT_TRUE(bSuccess);
    // Channel 0 for all together, then 1 to 6: each is within the wave's channel count, so zeros
    // are expected, not an empty array.
    for (int32 Channel = 0; Channel <= 6; ++Channel)
    {
        EXPECT_EQ(Amplitudes(Wave.Get(), Channel, 0.0f, 1.0f, 5), std::vector<float>(5, 0.0f)) << Channel;
    }
}

namespace
{
// Builds cue graphs from objects in memory. It needs no scratch folder, so it does its own
// collection instead of deriving from the audio base.
class FCueTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Kept.clear();
        CollectGarbage();
    }

    // Creates an object and holds it until TearDown, because the tests pass nodes and waves around
    // as raw pointers.
    template<class T>
    T* Make()
    {
        T* const Object = NewObject<T>();
        Kept.emplace_back(Object);
        return Object;
    }

    USoundNodeWavePlayer* Player(USoundWave* Wave)
    {
        USoundNodeWavePlayer* const Node = Make<USoundNodeWavePlayer>();
        Node->SoundWave = Wave;
        return Node;
    }

    // A node with the given children in order; null children are stored as they are.
    USoundNode* Node(std::initializer_list<USoundNode*> Children)
    {
        USoundNode* const Result = Make<USoundNode>();
        for (USoundNode* const Child : Children)
        {
            Result->ChildNodes.Add(Child);
        }
        return Result;
    }

    USoundCue* Cue(USoundNode* FirstNode)
    {
        USoundCue* const Result = Make<USoundCue>();
        Result->FirstNode = FirstNode;
        return Result;
    }

    // Copies the result into a vector, which the test macros can compare and print.
    static std::vector<USoundWave*> WavesOf(USoundCue* Cue)
    {
        const TArray<USoundWave*> Waves = UVX_Audio::GetSoundWavesFromCue(Cue);
        return std::vector<USoundWave*>(Waves.begin(), Waves.end());
    }

    std::vector<TStrongObjectPtr<UObject>> Kept;
};
} // namespace

TEST_F(FCueTest, FirstNodeThatPlaysAWaveGivesThatWave)
{
    USoundWave* const Wave = Make<USoundWave>();
    EXPECT_EQ(WavesOf(Cue(Player(Wave))), (std::vector<USoundWave*>{Wave}));
    // A player without a wave still counts as an entry, listed as null.
    EXPECT_EQ(WavesOf(Cue(Player(nullptr))), (std::vector<USoundWave*>{nullptr}));
}

TEST_F(FCueTest, NothingToList)
{
    EXPECT_TRUE(WavesOf(nullptr).empty());
    EXPECT_TRUE(WavesOf(Cue(nullptr)).empty());
    // A null child is skipped and, unlike a player without a wave, adds no null entry.
    EXPECT_TRUE(WavesOf(Cue(Node({nullptr, Node({nullptr})}))).empty());
}

TEST_F(FCueTest, EachReachablePlayerIsListedOnceInBreadthFirstOrder)
{
    USoundWave* const A = Make<USoundWave>();
    USoundWave* const B = Make<USoundWave>();
    USoundWave* const C = Make<USoundWave>();
    USoundNodeWavePlayer* const Shared = Player(C);
    // Children past a node's played count are walked too; the shared player is listed once.
    USoundNode* const Root = Node({Node({Player(B), nullptr}), Player(A), Node({Shared}), Shared, Player(nullptr)});
    // The root's own players come first: A, the shared one with C, and the one without a wave. B
    // follows from the next level, where the shared player turns up again and is skipped. A
    // depth-first walk would start with B.
    EXPECT_EQ(WavesOf(Cue(Root)), (std::vector<USoundWave*>{A, C, nullptr, B}));
}

TEST_F(FCueTest, CyclicGraphIsWalkedOnce)
{
    USoundWave* const Wave = Make<USoundWave>();
    USoundNode* const Loop = Node({});
    USoundNode* const Root = Node({Loop, Player(Wave)});
    // The links back are added afterwards because Root can only be built once Loop exists. A walk
    // that does not remember visited nodes would never end on them.
    Loop->ChildNodes.Add(Root);
    Loop->ChildNodes.Add(Loop);
    EXPECT_EQ(WavesOf(Cue(Root)), (std::vector<USoundWave*>{Wave}));
}

TEST_F(FCueTest, EngineSearchFollowsPlayedChildrenDepthFirst)
{
    USoundNodeWavePlayer* const First = Player(nullptr);
    USoundNodeWavePlayer* const Deep = Player(nullptr);
    USoundNodeWavePlayer* const Unplayed = Player(nullptr);
    USoundNode* const Root = Node({Node({Deep, Unplayed}), Unplayed});
    // First now stands before the inner node, which moves to index 1.
    Root->ChildNodes.Insert(First, 0);
    // Every node here plays one child: Root reaches First only.
    TArray<USoundNodeWavePlayer*> Found;
    USoundCue::FindWavePlayerNodes(Root, Found);
    EXPECT_EQ(std::vector<USoundNodeWavePlayer*>(Found.begin(), Found.end()),
              (std::vector<USoundNodeWavePlayer*>{First}));

    Found.Empty();
    // From the inner node the search takes Deep, its first child, and leaves out Unplayed.
    USoundCue::FindWavePlayerNodes(Root->ChildNodes[1], Found);
    // Starting at a player finds that player. Deep is already in the array and must not be added
    // twice; the null start below adds nothing.
    USoundCue::FindWavePlayerNodes(Deep, Found);
    USoundCue::FindWavePlayerNodes(nullptr, Found);
    EXPECT_EQ(std::vector<USoundNodeWavePlayer*>(Found.begin(), Found.end()),
              (std::vector<USoundNodeWavePlayer*>{Deep}));
}
