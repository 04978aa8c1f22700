/*
 * Checks how FWaveModInfo reads WAV images that are built in memory. A table of images, each with
 * its expected verdict, drives the parameterized test of ParseWaveInfo, and the single tests after
 * it look at header fields and at data lengths that reach past the image. ParseWaveInfo gets a
 * writable buffer because it may correct the length field in it, while ParseWaveHeader gets a
 * constant one plus a start offset. SampleDataStart points into the tested image, so the image has
 * to outlive the checks.
 */
#include "Audio/WaveModInfo.h"
#include "WaveFileBuilder.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
struct FParseRow
{
    const char* Name;
    std::vector<uint8> Image;
    bool bAccepted;
};

void PrintTo(const FParseRow& Row, std::ostream* Os)
{
    *Os << Row.Name;
}

// The rate stays at 8000 because the parameterized test expects that number from every accepted
// row.
FWaveFormat Format(const uint16 Tag, const uint16 Channels, const uint16 Bits, const uint16 SubFormat = 1)
{
    return FWaveFormat{Tag, Channels, 8000, Bits, SubFormat};
}

// The form type fills bytes 8 to 11, after the four letters of RIFF and the four-byte length.
std::vector<uint8> WithFormType(std::vector<uint8> Image, const char* FormType)
{
    std::memcpy(&Image[8], FormType, 4);
    return Image;
}

const std::vector<uint8> Samples = Pcm16({1, -2, 3, -4});

std::vector<FParseRow> ParseRows()
{
    const FWaveChunk Data{"data", Samples};
    std::vector<uint8> ShortFormat = RiffImage({FWaveChunk{"fmt ", std::vector<uint8>(14, 0)}, Data});
    // For the extensible tag the subformat decides: 0x11 passes and 3 does not, just as with the
    // plain tags. The three-byte LIST payload gets a pad byte, so a reader that skips only 3 bytes
    // would miss the data chunk. The last row claims 0xFFFFFFF0 bytes for a 16-byte format
    // payload.
    return {
        {"Pcm", WaveImage(Format(1, 1, 16), Samples), true},
        {"MsAdpcm", WaveImage(Format(2, 1, 4), Samples), true},
        {"ImaAdpcm", WaveImage(Format(0x11, 1, 4), Samples), true},
        {"ExtensiblePcm", WaveImage(Format(0xFFFE, 2, 16, 1), Samples), true},
        {"ExtensibleImaAdpcm", WaveImage(Format(0xFFFE, 1, 4, 0x11), Samples), true},
        {"ExtensibleFloat", WaveImage(Format(0xFFFE, 1, 32, 3), Samples), false},
        {"Float", WaveImage(Format(3, 1, 32), Samples), false},
        {"ALaw", WaveImage(Format(6, 1, 8), Samples), false},
        {"DataBeforeFormat", RiffImage({Data, FormatChunk(Format(1, 1, 16))}), true},
        {"OddChunkBeforeData", RiffImage({FormatChunk(Format(1, 1, 16)), FWaveChunk{"LIST", {1, 2, 3}}, Data}), true},
        {"NoDataChunk", RiffImage({FormatChunk(Format(1, 1, 16))}), false},
        {"NoFormatChunk", RiffImage({Data}), false},
        {"FormatChunkTooShort", ShortFormat, false},
        {"NotWave", WithFormType(WaveImage(Format(1, 1, 16), Samples), "AVI "), false},
        {"RiffHeaderOnly", std::vector<uint8>{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, false},
        {"ShorterThanRiffHeader", std::vector<uint8>{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V'}, false},
        {"Empty", std::vector<uint8>{}, false},
        {"FormatLengthPastEnd", RiffImage({FWaveChunk{"fmt ", std::vector<uint8>(16, 1), 0xFFFFFFF0}, Data}), false},
    };
}

class FParseWaveInfoTest : public ::testing::TestWithParam<FParseRow>
{
};
} // namespace

TEST_P(FParseWaveInfoTest, AcceptsTheFormatsTheEnginePlays)
{
    // The parameter is constant and the parser wants writable bytes, so it works on a copy.
    std::vector<uint8> Image = GetParam().Image;
    const std::vector<uint8> Original = Image;
    FWaveModInfo Info;
    ASSERT_EQ(Info.ParseWaveInfo(Image.data(), static_cast<uint32>(Image.size())), GetParam().bAccepted);
    EXPECT_EQ(Image, Original);
    if (GetParam().bAccepted)
    {
        EXPECT_EQ(Info.SampleDataSize, Samples.size());
        EXPECT_EQ(Info.WaveDataSize, Samples.size());
        // The start must point into the image itself. For the Pcm row that is offset 44: 12 for
        // the RIFF header, 24 for the format chunk and 8 for the data chunk's id and length.
        EXPECT_EQ(Info.SampleDataStart, Image.data() + DataPayloadOffset(Image));
        EXPECT_EQ(Info.SamplesPerSec, 8000u);
    }
}

INSTANTIATE_TEST_SUITE_P(Images, FParseWaveInfoTest, ::testing::ValuesIn(ParseRows()),
                         [](const ::testing::TestParamInfo<FParseRow>& Info) { return std::string(Info.param.Name); });

TEST(FWaveModInfoTest, ParseGivesTheHeaderFields)
{
    std::vector<uint8> Image = WaveImage(FWaveFormat{1, 2, 44100, 16}, Samples);
    FWaveModInfo Info;
    ASSERT_TRUE(Info.ParseWaveInfo(Image.data(), static_cast<uint32>(Image.size())));
    EXPECT_EQ(Info.FormatTag, 1);
    EXPECT_EQ(Info.Channels, 2);
    EXPECT_EQ(Info.SamplesPerSec, 44100u);
    EXPECT_EQ(Info.BitsPerSample, 16);
}

TEST(FWaveModInfoTest, DataChunkLongerThanTheImageIsCutBackInTheImageToo)
{
    std::vector<uint8> Image = RiffImage({FormatChunk(FWaveFormat{}), FWaveChunk{"data", Samples, 1000}});
    // The length field is the four bytes before the payload, here at offset 40; it claims 1000
    // although 8 bytes follow.
    const size_t LengthField = DataPayloadOffset(Image) - 4;
    FWaveModInfo Info;
    ASSERT_TRUE(Info.ParseWaveInfo(Image.data(), static_cast<uint32>(Image.size())));
    EXPECT_EQ(Info.SampleDataSize, Samples.size());
    EXPECT_EQ(Info.WaveDataSize, Samples.size());
    EXPECT_EQ(ReadU32At(Image, LengthField), Samples.size());
}

TEST(FWaveModInfoTest, HugeDataLengthIsCutBackNotWrapped)
{
    // Added to the payload offset 44 in 32 bits, this length would wrap to 43 and look as if it
    // fitted.
    std::vector<uint8> Image = RiffImage({FormatChunk(FWaveFormat{}), FWaveChunk{"data", Samples, 0xFFFFFFFF}});
    FWaveModInfo Info;
    ASSERT_TRUE(Info.ParseWaveInfo(Image.data(), static_cast<uint32>(Image.size())));
    EXPECT_EQ(Info.SampleDataSize, Samples.size());
}

TEST(FWaveModInfoTest, HeaderCheckWantsOneOrTwoChannelsOfSixteenBitsAndChangesNothing)
{
    struct FRow
    {
        uint16 Channels;
        uint16 Bits;
        bool bAccepted;
    };
    for (const FRow& Row : {FRow{1, 16, true}, FRow{2, 16, true}, FRow{6, 16, false}, FRow{0, 16, false},
                            FRow{1, 8, false}, FRow{2, 24, false}})
    {
        SCOPED_TRACE(::testing::Message() << Row.Channels << " channels, " << Row.Bits << " bits");
        // The data length of 64 exceeds the 8 bytes present, so accepted rows also show that the
        // size is cut back in Info while the image keeps its claim.
        const std::vector<uint8> Image =
            RiffImage({FormatChunk(FWaveFormat{1, Row.Channels, 8000, Row.Bits}), FWaveChunk{"data", Samples, 64}});
        const std::vector<uint8> Original = Image;
        FWaveModInfo Info;
        EXPECT_EQ(Info.ParseWaveHeader(Image.data(), static_cast<uint32>(Image.size()), 0), Row.bAccepted);
        EXPECT_EQ(Image, Original);
        if (Row.bAccepted)
        {
            EXPECT_EQ(Info.SampleDataSize, Samples.size());
        }
    }
}

TEST(FWaveModInfoTest, HeaderCheckReadsFromTheOffset)
{
    // Three filler bytes put the wave at offset 3; the size passed below still counts from the
    // start of the buffer.
    std::vector<uint8> Image(3, 0xAB);
    const std::vector<uint8> Wave = WaveImage(FWaveFormat{}, Samples);
    Image.insert(Image.end(), Wave.begin(), Wave.end());
    FWaveModInfo Info;
    EXPECT_TRUE(Info.ParseWaveHeader(Image.data(), static_cast<uint32>(Image.size()), 3));
    EXPECT_FALSE(Info.ParseWaveHeader(Image.data(), static_cast<uint32>(Image.size()), 0));
    EXPECT_FALSE(Info.ParseWaveHeader(Image.data(), 0, 0));
}
