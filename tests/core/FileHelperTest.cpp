/*
 * Writes text files in a temporary directory and checks how FFileHelper turns bytes into UTF-16
 * text and back. Decoding goes by the byte order mark and falls back to UTF-8, where bad sequences
 * become U+FFFD; encoding goes by the option passed in. The failure cases check what is left
 * behind: the caller's string, the old files and the number of directory entries.
 */
#include "Misc/FileHelper.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ostream>
#include <string>

namespace
{
using EEncoding = FFileHelper::EEncodingOptions;

struct FDecodeRow
{
    const char* Name;
    // A std::string built with an explicit length can hold the zero bytes of UTF-16, which would
    // cut a C string short.
    std::string Bytes;
    std::u16string Text;
};

void PrintTo(const FDecodeRow& Row, std::ostream* Os)
{
    *Os << Row.Name;
}

class FLoadFileToStringTest : public ::testing::TestWithParam<FDecodeRow>
{
protected:
    FTempDirectory Temp;
};

TEST_P(FLoadFileToStringTest, DecodesByTheByteOrderMark)
{
    const FDecodeRow& Row = GetParam();
    Temp.Write("text", Row.Bytes);
    FString Loaded(u"previous");
    ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *Temp.Path("text")));
    EXPECT_EQ(Loaded.View(), Row.Text);

    FString Buffered(u"previous");
    // The same bytes go through the in-memory decoder, which has to agree with the file loader;
    // both must replace the earlier contents.
    FFileHelper::BufferToString(Buffered, reinterpret_cast<const uint8*>(Row.Bytes.data()),
                                static_cast<int64>(Row.Bytes.size()));
    EXPECT_EQ(Buffered.View(), Row.Text);
}

// UTF-16 rows with zero bytes give their length by hand: 10 is a two-byte mark plus four two-byte
// units. In the surrogate row 3D D8 00 DE reads as D83D DE00, which is U+1F600. In InvalidUtf8 the
// C3 lacks its second byte and becomes one U+FFFD while "(" is kept, and the unfinished E2 82 at
// the end also becomes a single one.
INSTANTIATE_TEST_SUITE_P(
    Encodings, FLoadFileToStringTest,
    ::testing::Values(
        FDecodeRow{"Empty", "", u""}, FDecodeRow{"Utf8", "caf\xC3\xA9", u"caf\u00E9"},
        FDecodeRow{"Utf8WithMark",
                   "\xEF\xBB\xBF"
                   "caf\xC3\xA9",
                   u"caf\u00E9"},
        FDecodeRow{"OnlyUtf8Mark", "\xEF\xBB\xBF", u""},
        FDecodeRow{"Utf16LittleEndian",
                   std::string("\xFF\xFE"
                               "c\0a\0f\0\xE9\0",
                               10),
                   u"caf\u00E9"},
        FDecodeRow{"Utf16BigEndian", std::string("\xFE\xFF\0c\0a\0f\0\xE9", 10), u"caf\u00E9"},
        FDecodeRow{"OnlyUtf16Mark", "\xFF\xFE", u""},
        FDecodeRow{"Utf16SurrogatePair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), u"\U0001F600"},
        FDecodeRow{"Utf8BeyondSixteenBits", "\xF0\x9F\x98\x80!", u"\U0001F600!"},
        // A mark on a file of odd length is no mark: the bytes are taken as UTF-8, where they are invalid.
        FDecodeRow{"OddLengthAfterLittleEndianMark",
                   "\xFF\xFE"
                   "a",
                   u"\uFFFD\uFFFD"
                   "a"},
        FDecodeRow{"OddLengthAfterBigEndianMark",
                   "\xFE\xFF"
                   "a",
                   u"\uFFFD\uFFFD"
                   "a"},
        FDecodeRow{"InvalidUtf8", "a\xC3(b\xE2\x82", u"a\uFFFD(b\uFFFD"},
        FDecodeRow{"LongAsciiRun", std::string(70, 'x') + "\xC3\xA9" + std::string(17, 'y'),
                   std::u16string(70, u'x') + u"\u00E9" + std::u16string(17, u'y')}),
    [](const ::testing::TestParamInfo<FDecodeRow>& Info) { return std::string(Info.param.Name); });

class FFileHelperTest : public ::testing::Test
{
protected:
    FTempDirectory Temp;
};

TEST_F(FFileHelperTest, SequencesCutByTheReadChunksDecodeWhole)
{
    // Characters of two, three and four bytes placed across every offset around the loader's chunk boundary.
    std::string Bytes;
    std::u16string Text;
    // The last piece lacks its third byte, so the "b" added after it cuts it off and it decodes to
    // one U+FFFD.
    const std::string Pieces[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xE2\x82"};
    const std::u16string Decoded[] = {u"\u00E9", u"\u20AC", u"\U0001F600", u"\uFFFD"};
    while (Bytes.size() < 256 * 1024 - 8)
    {
        Bytes += 'a';
        Text += u'a';
    }
    // The filler ends 8 bytes short of 262144. The rounds add 3, 4, 5 and 3 bytes in turn, so the
    // first four-byte character starts 7 bytes in, and the 256 KiB mark falls right after its
    // first byte.
    for (int32 Round = 0; Round < 16; ++Round)
    {
        Bytes += Pieces[Round % 4];
        Text += Decoded[Round % 4];
        Bytes += 'b';
        Text += u'b';
    }
    Temp.Write("big.txt", Bytes);
    FString Loaded;
    ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *Temp.Path("big.txt")));
    // A plain truth check keeps a failure from printing two strings of more than 262000
    // characters.
    EXPECT_TRUE(Loaded.View() == Text);
}

TEST_F(FFileHelperTest, LoadFailsWithoutTouchingTheString)
{
    // Nothing opens this pipe for writing, so a loader that waited for a writer would hang the
    // test.
    ASSERT_EQ(::mkfifo(Temp.Native("pipe").c_str(), 0600), 0);
    for (const FString& Path : {Temp.Path("missing"), Temp.Path(), Temp.Path("pipe")})
    {
        FString Text(u"kept");
        EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *Path)) << Path;
        EXPECT_TRUE(Text.Equals(u"kept"));
    }
}

struct FEncodeRow
{
    const char* Name;
    std::u16string Text;
    EEncoding Encoding;
    std::string Bytes;
};

void PrintTo(const FEncodeRow& Row, std::ostream* Os)
{
    *Os << Row.Name;
}

class FSaveStringToFileTest : public ::testing::TestWithParam<FEncodeRow>
{
protected:
    FTempDirectory Temp;
};

TEST_P(FSaveStringToFileTest, EncodesAsAskedAndReadsBack)
{
    const FEncodeRow& Row = GetParam();
    const FString Text(Row.Text);
    ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *Temp.Path("out.txt"), Row.Encoding));
    EXPECT_EQ(Temp.Read("out.txt"), Row.Bytes);
    FString Loaded(u"previous");
    ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *Temp.Path("out.txt")));
    EXPECT_TRUE(Loaded.Equals(Text));
}

// AutoDetect writes one byte per character without a mark while the text stays at or below 0x7F. A
// single character above that, such as 0x80, switches the whole file to little-endian UTF-16 with
// a mark, ASCII letters included.
INSTANTIATE_TEST_SUITE_P(
    Encodings, FSaveStringToFileTest,
    ::testing::Values(FEncodeRow{"EmptyText", u"", EEncoding::AutoDetect, ""},
                      FEncodeRow{"AsciiIsOneBytePerCharacter", u"a\x7F", EEncoding::AutoDetect, "a\x7F"},
                      FEncodeRow{"OneCharacterAboveAsciiMakesUtf16", u"a\u0080", EEncoding::AutoDetect,
                                 std::string("\xFF\xFE"
                                             "a\0\x80\0",
                                             6)},
                      FEncodeRow{"SurrogatePairInUtf16", u"\U0001F600", EEncoding::AutoDetect,
                                 std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6)},
                      FEncodeRow{"Utf8WithoutMark", u"caf\u00E9", EEncoding::ForceUTF8WithoutBOM, "caf\xC3\xA9"},
                      FEncodeRow{"Utf8WithMark", u"caf\u00E9", EEncoding::ForceUTF8,
                                 "\xEF\xBB\xBF"
                                 "caf\xC3\xA9"},
                      FEncodeRow{"ForcedUtf16", u"ab", EEncoding::ForceUnicode,
                                 std::string("\xFF\xFE"
                                             "a\0b\0",
                                             6)}),
    [](const ::testing::TestParamInfo<FEncodeRow>& Info) { return std::string(Info.param.Name); });

TEST_F(FFileHelperTest, SaveCreatesMissingDirectories)
{
    EXPECT_TRUE(FFileHelper::SaveStringToFile(FString(u"x"), *Temp.Path("a/b/c.txt")));
    EXPECT_EQ(Temp.Read("a/b/c.txt"), "x");
}

TEST_F(FFileHelperTest, FailedSaveReportsFalseAndKeepsTheOldFile)
{
    Temp.Write("dir/inside.txt", "x");
    Temp.Write("parent", "file, not a folder");
    const std::string LongName(300, 'n');
    // Each target fails for its own reason: one is a directory, one has a file where a folder is
    // needed, and one has a 300-character name, beyond the usual limit of 255 bytes.
    for (const FString& Target : {Temp.Path("dir"), Temp.Path("parent/child.txt"), Temp.Path(LongName)})
    {
        EXPECT_FALSE(FFileHelper::SaveStringToFile(FString(u"text"), *Target)) << Target;
    }
    EXPECT_EQ(Temp.Read("parent"), "file, not a folder");
    // Only "dir" and "parent" may be there; a temporary file left by a failed save would raise the
    // count.
    EXPECT_EQ(Temp.CountEntries(), 2);
    EXPECT_EQ(Temp.CountEntries("dir"), 1);
}

TEST_F(FFileHelperTest, SaveWithoutFileManagerFails)
{
    EXPECT_FALSE(FFileHelper::SaveStringToFile(FString(u"x"), *Temp.Path("x.txt"), EEncoding::AutoDetect, nullptr));
    EXPECT_FALSE(Temp.Exists("x.txt"));
}
} // namespace
