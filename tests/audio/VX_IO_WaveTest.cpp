/*
 * Checks the blocking load of a wave file into a sound wave: which files are accepted, what the
 * wave then holds, and what a failure leaves behind. Tests build file images in memory, write them
 * to the scratch folder and load them by path. An accepted file ends up in the wave twice, as the
 * file's bytes in the raw data and as bare samples in the PCM buffer, and both are compared with
 * the source. A refused file gives a null wave and a false success flag.
 */
#include "AudioTestSupport.h"
#include "Misc/Paths.h"
#include "UObject/StrongObjectPtr.h"
#include "VX_IO.h"

#include <cmath>
#include <ostream>

namespace
{
class FLoadSoundWaveTest : public FAudioTestBase
{
protected:
    /** Loads Path and keeps the wave alive for the rest of the test. */
    USoundWave* Load(const FString& Path, bool& bSuccess)
    {
        USoundWave* const Wave = UVX_IO::LoadSoundWaveFromWaveFile(Path, bSuccess);
        // A failed load stores a null entry, which holds nothing alive.
        Kept.emplace_back(Wave);
        return Wave;
    }

    std::vector<TStrongObjectPtr<USoundWave>> Kept;

    void TearDown() override
    {
        // The waves must be let go before the base class collects garbage, or they would live on
        // into the next test.
        Kept.clear();
        FAudioTestBase::TearDown();
    }
};

struct FRejectRow
{
    const char* Name;
    std::vector<uint8> Image;
};

// The test library finds this by argument lookup and prints the row's name in place of its bytes.
void PrintTo(const FRejectRow& Row, std::ostream* Os)
{
    *Os << Row.Name;
}

// Adds the row parameter to the loading fixture, so the rejection test can use Load and WriteFile.
class FLoadSoundWaveRejectTest : public FLoadSoundWaveTest, public ::testing::WithParamInterface<FRejectRow>
{
};

// Sample formats other than 16-bit PCM, then content that is no wave file at all. The names become
// part of the test names, so they must be unique and hold only letters, digits and underscores.
std::vector<FRejectRow> RejectRows()
{
    const std::vector<uint8> Bytes(64, 0x11);
    return {
        {"EightBit", WaveImage(FWaveFormat{1, 1, 8000, 8}, Bytes)},
        {"TwentyFourBit", WaveImage(FWaveFormat{1, 2, 8000, 24}, Bytes)},
        {"ThirtyTwoBit", WaveImage(FWaveFormat{1, 1, 8000, 32}, Bytes)},
        {"Float", WaveImage(FWaveFormat{3, 1, 8000, 32}, Bytes)},
        {"ImaAdpcm", WaveImage(FWaveFormat{0x11, 1, 8000, 4}, Bytes)},
        {"NotAWaveFile", std::vector<uint8>{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}},
        {"EmptyFile", std::vector<uint8>{}},
    };
}
} // namespace

TEST_F(FLoadSoundWaveTest, StereoSecondAtCdRateLoadsWhole)
{
    std::vector<int16> Frames(44100 * 2);
    for (size_t Index = 0; Index < Frames.size(); ++Index)
    {
        // The product is cut to 16 bits, so the values run through both signs and a shifted or
        // swapped sample is noticed.
        Frames[Index] = static_cast<int16>(Index * 37);
    }
    const std::vector<uint8> Samples = Pcm16(Frames);
    // 44100 frames x 2 channels x 2 bytes, one second of sound.
    ASSERT_EQ(Samples.size(), 176400u);
    const std::vector<uint8> File = WaveImage(FWaveFormat{1, 2, 44100, 16}, Samples);

    bool bSuccess = false;
    USoundWave* const Wave = Load(WriteFile("second.wav", File), bSuccess);
    ASSERT_TRUE(bSuccess);
    ASSERT_NE(Wave, nullptr);
    EXPECT_EQ(Wave->Duration, 1.0f);
    EXPECT_EQ(Wave->GetSampleRate(), 44100);
    // The rate has to stay the one from the file's header and not give way to a platform setting.
    EXPECT_FALSE(Wave->IsSampleRateFromPlatformSettings());
    EXPECT_TRUE(Wave->IsSampleRateManuallyReset());
    EXPECT_EQ(Wave->NumChannels, 2);
    EXPECT_EQ(Wave->SoundGroup, SOUNDGROUP_Default);
    // The raw data is the whole file, header included, while the PCM buffer below holds just the
    // samples.
    EXPECT_EQ(RawDataOf(*Wave), File);
    ASSERT_EQ(Wave->RawPCMDataSize, 176400);
    EXPECT_EQ(std::vector<uint8>(Wave->RawPCMData, Wave->RawPCMData + Wave->RawPCMDataSize), Samples);
    EXPECT_EQ(Wave->GetOuter(), USoundWave::StaticClass());
    EXPECT_FALSE(Wave->HasAnyInternalFlags(EInternalObjectFlags::Async));
}

TEST_F(FLoadSoundWaveTest, EmptyPathCreatesNoWave)
{
    const int32 WavesBefore = LiveSoundWaves().Num();
    // Starts as true, so the check below proves that a failing load writes the flag.
    bool bSuccess = true;
    EXPECT_EQ(Load(FString(), bSuccess), nullptr);
    EXPECT_FALSE(bSuccess);
    // An empty path is turned down before a wave object is made, unlike a missing file.
    EXPECT_EQ(LiveSoundWaves().Num(), WavesBefore);
}

TEST_F(FLoadSoundWaveTest, MissingFileFailsAndItsWaveIsCollected)
{
    const int32 WavesBefore = LiveSoundWaves().Num();
    bool bSuccess = true;
    EXPECT_EQ(Load(PathOf("missing.wav"), bSuccess), nullptr);
    EXPECT_FALSE(bSuccess);
    // The wave object is created before the read fails. Nothing refers to it afterwards, so it
    // stays until the next collection.
    EXPECT_EQ(LiveSoundWaves().Num(), WavesBefore + 1);
    CollectGarbage();
    EXPECT_EQ(LiveSoundWaves().Num(), WavesBefore);
}

TEST_P(FLoadSoundWaveRejectTest, FailsWithoutAWave)
{
    bool bSuccess = true;
    EXPECT_EQ(Load(WriteFile("rejected.wav", GetParam().Image), bSuccess), nullptr);
    EXPECT_FALSE(bSuccess);
}

INSTANTIATE_TEST_SUITE_P(Files, FLoadSoundWaveRejectTest, ::testing::ValuesIn(RejectRows()),
                         [](const ::testing::TestParamInfo<FRejectRow>& Info) { return std::string(Info.param.Name); });

TEST_F(FLoadSoundWaveTest, HeaderVariantsLoadWithTheirValues)
{
    struct FRow
    {
        const char* Name;
        std::vector<uint8> File;
        float Duration;
        int32 NumChannels;
        int32 PcmSize;
    };
    const std::vector<uint8> Samples = Pcm16(std::vector<int16>(600, 7));
    const FWaveChunk Data{"data", Samples};
    // 600 samples are 1200 bytes: two channels at 1000 Hz give 0.3 seconds, six give 0.1. Zero
    // channels or a zero rate would divide by zero, so the duration is 0 instead. Five data bytes
    // are 40 bits at 16000 bits a second, or 0.0025 seconds. The three-byte LIST chunk is followed
    // by a padding byte in RIFF, which has to be skipped to find the data chunk.
    const std::vector<FRow> Rows = {
        {"extensible 16-bit", WaveImage(FWaveFormat{0xFFFE, 2, 1000, 16, 1}, Samples), 0.3f, 2, 1200},
        {"odd chunk before data",
         RiffImage({FormatChunk(FWaveFormat{1, 1, 1000, 16}), FWaveChunk{"LIST", {1, 2, 3}}, Data}), 0.6f, 1, 1200},
        {"six channels", WaveImage(FWaveFormat{1, 6, 1000, 16}, Samples), 0.1f, 6, 1200},
        {"zero channels", WaveImage(FWaveFormat{1, 0, 1000, 16}, Samples), 0.0f, 0, 1200},
        {"zero rate", WaveImage(FWaveFormat{1, 2, 0, 16}, Samples), 0.0f, 2, 1200},
        {"empty data chunk", WaveImage(FWaveFormat{1, 2, 1000, 16}, {}), 0.0f, 2, 0},
        {"odd data size", WaveImage(FWaveFormat{1, 1, 1000, 16}, std::vector<uint8>(5, 0x22)), 0.0025f, 1, 5},
    };
    for (const FRow& Row : Rows)
    {
        SCOPED_TRACE(Row.Name);
        bool bSuccess = false;
        USoundWave* const Wave = Load(WriteFile("variant.wav", Row.File), bSuccess);
        ASSERT_TRUE(bSuccess);
        EXPECT_FLOAT_EQ(Wave->Duration, Row.Duration);
        EXPECT_EQ(Wave->NumChannels, Row.NumChannels);
        EXPECT_EQ(Wave->RawPCMDataSize, Row.PcmSize);
        EXPECT_EQ(RawDataOf(*Wave), Row.File);
        // Clears the lowest bit to keep whole 16-bit samples: 5 becomes 4, 1200 stays.
        const size_t Whole = static_cast<size_t>(Row.PcmSize) & ~size_t(1);
        const size_t Start = DataPayloadOffset(Row.File);
        EXPECT_EQ(std::vector<uint8>(Wave->RawPCMData, Wave->RawPCMData + Whole),
                  std::vector<uint8>(Row.File.begin() + Start, Row.File.begin() + Start + Whole));
        if (Whole < static_cast<size_t>(Row.PcmSize))
        {
            EXPECT_EQ(Wave->RawPCMData[Whole], 0) << "the byte after the whole samples is zero, not file data";
        }
    }
}

TEST_F(FLoadSoundWaveTest, DataChunkLongerThanTheFileLoadsTheBytesPresent)
{
    const std::vector<uint8> Samples = Pcm16(std::vector<int16>(500, -3));
    // The data chunk declares 4000 bytes but carries 1000.
    const std::vector<uint8> File =
        RiffImage({FormatChunk(FWaveFormat{1, 1, 1000, 16}), FWaveChunk{"data", Samples, 4000}});
    bool bSuccess = false;
    USoundWave* const Wave = Load(WriteFile("long.wav", File), bSuccess);
    ASSERT_TRUE(bSuccess);
    // Size and duration follow the bytes present: 1000 bytes are 500 samples, half a second at
    // 1000 Hz.
    EXPECT_EQ(Wave->RawPCMDataSize, 1000);
    EXPECT_FLOAT_EQ(Wave->Duration, 0.5f);
    const std::vector<uint8> Raw = RawDataOf(*Wave);
    ASSERT_EQ(Raw.size(), File.size());
    // The chunk's size field sits in the four bytes before its payload. The wave's copy of the
    // header holds the corrected 1000, not the declared 4000, and the image keeps its length.
    EXPECT_EQ(ReadU32At(Raw, DataPayloadOffset(File) - 4), 1000u);
}

TEST_F(FLoadSoundWaveTest, DurationDivisorDoesNotWrapAtThirtyTwoBits)
{
    // 1 channel x 16 bits x (2^28 + 1) Hz is 2^32 + 16 bits a second; wrapped to 32 bits it would read as 16.
    const std::vector<uint8> Samples = Pcm16(std::vector<int16>(8, 1));
    bool bSuccess = false;
    USoundWave* const Wave =
        Load(WriteFile("fast.wav", WaveImage(FWaveFormat{1, 1, (1u << 28) + 1, 16}, Samples)), bSuccess);
    ASSERT_TRUE(bSuccess);
    // 8 samples x 16 bits over 2^32 + 16 bits a second, a tiny fraction of a second; with the
    // wrapped divisor of 16 it would be 8 seconds.
    EXPECT_FLOAT_EQ(Wave->Duration, 16.0f * 8.0f / 4294967312.0f);
}

TEST_F(FLoadSoundWaveTest, TwoLoadsGiveTwoWaves)
{
    const FString Path = WriteFile("twice.wav", WaveImage(FWaveFormat{}, Pcm16({1, 2, 3})));
    bool bFirst = false;
    bool bSecond = false;
    USoundWave* const First = Load(Path, bFirst);
    USoundWave* const Second = Load(Path, bSecond);
    ASSERT_TRUE(bFirst && bSecond);
    EXPECT_NE(First, Second);
    // The engine identifies a wave's compressed data by this value, so two waves must not share it
    // even when their files match.
    EXPECT_NE(First->GetCompressedDataGuid(), Second->GetCompressedDataGuid());
}

TEST_F(FLoadSoundWaveTest, RelativePathIsTakenAgainstTheBaseDirectory)
{
    const FString Full = WriteFile("relative.wav", WaveImage(FWaveFormat{}, Pcm16({4, 5})));
    // The path is built relative to the base directory, not to the working directory of the test
    // process.
    const std::filesystem::path Relative =
        std::filesystem::relative(StringToUTF8(Full), StringToUTF8(FPaths::BaseDir()));
    bool bSuccess = false;
    EXPECT_NE(Load(StringFromUTF8(Relative.string()), bSuccess), nullptr);
    EXPECT_TRUE(bSuccess);
}

TEST_F(FLoadSoundWaveTest, FilesMadeBySoxLoadOrFailByTheirSampleSize)
{
    // The tool is optional on a test machine, so its absence skips the test instead of failing it.
    if (std::system("command -v sox >/dev/null 2>&1") != 0)
    {
        GTEST_SKIP() << "sox is not installed";
    }
    const std::string Pcm = (Folder / "tone.wav").string();
    const std::string Adpcm = (Folder / "tone-ima.wav").string();
    ASSERT_EQ(std::system(("sox -n -r 8000 -c 2 -b 16 -e signed-integer '" + Pcm + "' synth 0.25 sine 440").c_str()),
              0);
    ASSERT_EQ(std::system(("sox -n -r 8000 -c 1 -e ima-adpcm '" + Adpcm + "' synth 0.25 sine 440").c_str()), 0);

    bool bSuccess = false;
    USoundWave* const Wave = Load(StringFromUTF8(Pcm), bSuccess);
    ASSERT_TRUE(bSuccess);
    EXPECT_FLOAT_EQ(Wave->Duration, 0.25f);
    EXPECT_EQ(Wave->NumChannels, 2);
    // 0.25 seconds x 8000 Hz x 2 channels x 2 bytes.
    EXPECT_EQ(Wave->RawPCMDataSize, 8000);
    // The flag is still true from the load above, so the check after this line shows that it was
    // reset.
    EXPECT_EQ(Load(StringFromUTF8(Adpcm), bSuccess), nullptr);
    EXPECT_FALSE(bSuccess);
}
