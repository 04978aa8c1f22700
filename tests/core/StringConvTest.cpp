/*
 * Checks conversion between UTF-8 and UTF-16 in both directions, for valid and for malformed text.
 * Tables of rows feed the parameterised tests: bad UTF-8, lone surrogates, and valid text that
 * must survive a round trip. Bad input is never rejected as a whole; it turns into U+FFFD, and the
 * tests fix how many of those appear. Lengths are passed explicitly wherever text may hold zeros
 * or lack a terminator.
 */
#include "Containers/StringConv.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace
{
// One malformed input with its expected result. Bytes is built from a plain literal, which ends at
// the first zero byte, so a row containing zeros would need an explicit length.
struct FInvalidUtf8Row
{
    const char* Name;
    std::string Bytes;
    std::u16string Expected;
};

// Rows are told apart by test names; the default printer would dump their padding bytes.
void PrintTo(const FInvalidUtf8Row&, std::ostream* Os)
{
    *Os << "FInvalidUtf8Row";
}

class FUTF8ToTCHARInvalidTest : public ::testing::TestWithParam<FInvalidUtf8Row>
{
};

TEST_P(FUTF8ToTCHARInvalidTest, ReplacesEachBadSequenceWithOneReplacementChar)
{
    const FInvalidUtf8Row& Row = GetParam();
    const FUTF8ToTCHAR Converted(Row.Bytes.data(), static_cast<int32>(Row.Bytes.size()));
    EXPECT_EQ(std::u16string(Converted.Get(), static_cast<SIZE_T>(Converted.Length())), Row.Expected);
    // Length() does not count the terminator, yet one must follow the last unit so that Get()
    // works as a C string.
    EXPECT_EQ(Converted.Get()[Converted.Length()], 0);
    // The result is valid UTF-16, so it survives a trip to UTF-8 and back unchanged.
    const FTCHARToUTF8 Back(Converted.Get(), Converted.Length());
    const FUTF8ToTCHAR Again(Back.Get(), Back.Length());
    EXPECT_EQ(std::u16string(Again.Get(), static_cast<SIZE_T>(Again.Length())), Row.Expected);
}

// A valid start that breaks off gives one U+FFFD in total: E2 82 before "z" yields one, then "z".
// A byte that cannot start or continue a sequence gives one of its own: after E0 the byte 80 is
// not allowed, so E0 80 AF yields three. The byte that breaks a sequence is looked at afresh, so
// in C3 C3 A9 the first C3 is replaced and the second joins A9 to form U+00E9.
INSTANTIATE_TEST_SUITE_P(
    Rows, FUTF8ToTCHARInvalidTest,
    ::testing::Values(FInvalidUtf8Row{"LoneContinuation", "a\x80z", u"a\uFFFDz"},
                      FInvalidUtf8Row{"TwoContinuations", "\x80\xBF", u"\uFFFD\uFFFD"},
                      FInvalidUtf8Row{"OverlongSlash", "\xC0\xAF", u"\uFFFD\uFFFD"},
                      FInvalidUtf8Row{"OverlongThreeByte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
                      FInvalidUtf8Row{"OverlongFourByte", "\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                      FInvalidUtf8Row{"TruncatedTwoByteAtEnd", "ab\xC3", u"ab\uFFFD"},
                      FInvalidUtf8Row{"TruncatedThreeByteBeforeAscii", "\xE2\x82z", u"\uFFFDz"},
                      FInvalidUtf8Row{"TruncatedFourByteAtEnd", "\xF0\x9F\x98", u"\uFFFD"},
                      FInvalidUtf8Row{"EncodedHighSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                      FInvalidUtf8Row{"EncodedLowSurrogate", "\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},
                      FInvalidUtf8Row{"AboveMaxCodePoint", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                      FInvalidUtf8Row{"FiveByteLead", "\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
                      FInvalidUtf8Row{"InvalidLeadBytes", "\xFE\xFF", u"\uFFFD\uFFFD"},
                      FInvalidUtf8Row{"LeadFollowedByLead", "\xC3\xC3\xA9", u"\uFFFD\u00E9"}),
    [](const ::testing::TestParamInfo<FInvalidUtf8Row>& Info) { return std::string(Info.param.Name); });

TEST(FUTF8ToTCHARTest, EveryTwoByteSequenceConvertsWithoutCrashing)
{
    for (int32 First = 0; First < 256; ++First)
    {
        for (int32 Second = 0; Second < 256; ++Second)
        {
            const char Bytes[2] = {static_cast<char>(First), static_cast<char>(Second)};
            const FUTF8ToTCHAR Converted(Bytes, 2);
            // Two bytes give one unit when they form a character or one cut-off sequence, and two
            // units when each stands alone. No pair may vanish or grow, whatever its 65,536
            // possible values.
            ASSERT_GE(Converted.Length(), 1);
            ASSERT_LE(Converted.Length(), 2);
        }
    }
}

// Units may hold surrogates without a partner, which is not valid UTF-16; Expected is the UTF-8
// with EF BF BD, the encoding of U+FFFD, in place of each one.
struct FLoneSurrogateRow
{
    const char* Name;
    std::u16string Units;
    std::string Expected;
};

// Rows are told apart by test names; the default printer would dump their padding bytes.
void PrintTo(const FLoneSurrogateRow&, std::ostream* Os)
{
    *Os << "FLoneSurrogateRow";
}

class FTCHARToUTF8SurrogateTest : public ::testing::TestWithParam<FLoneSurrogateRow>
{
};

TEST_P(FTCHARToUTF8SurrogateTest, LoneSurrogatesBecomeReplacementChar)
{
    const FLoneSurrogateRow& Row = GetParam();
    const FTCHARToUTF8 Converted(Row.Units.data(), static_cast<int32>(Row.Units.size()));
    EXPECT_EQ(std::string(Converted.Get(), static_cast<SIZE_T>(Converted.Length())), Row.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FTCHARToUTF8SurrogateTest,
    ::testing::Values(
        FLoneSurrogateRow{"LoneHigh", std::u16string{u'a', char16_t(0xD83D), u'b'},
                          "a\xEF\xBF\xBD"
                          "b"},
        FLoneSurrogateRow{"LoneLow", std::u16string{char16_t(0xDE00)}, "\xEF\xBF\xBD"},
        FLoneSurrogateRow{"HighAtEnd", std::u16string{u'x', char16_t(0xD800)}, "x\xEF\xBF\xBD"},
        FLoneSurrogateRow{"Reversed", std::u16string{char16_t(0xDC00), char16_t(0xD800)}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        // A lone high surrogate followed by a valid pair: the pair must survive.
        FLoneSurrogateRow{"LoneHighBeforePair", std::u16string{char16_t(0xD800), char16_t(0xD800), char16_t(0xDC00)},
                          "\xEF\xBF\xBD\xF0\x90\x80\x80"},
        FLoneSurrogateRow{
            "LoneHighBeforePairAfterAscii",
            std::u16string{u'a', u'b', u'c', u'd', char16_t(0xDBFF), char16_t(0xDBFF), char16_t(0xDFFF), u'e'},
            "abcd\xEF\xBF\xBD\xF4\x8F\xBF\xBF"
            "e"}),
    [](const ::testing::TestParamInfo<FLoneSurrogateRow>& Info) { return std::string(Info.param.Name); });

class FRoundTripTest : public ::testing::TestWithParam<std::u16string>
{
};

TEST_P(FRoundTripTest, ValidTextSurvivesBothDirections)
{
    const std::u16string& Text = GetParam();
    const FTCHARToUTF8 Utf8(Text.data(), static_cast<int32>(Text.size()));
    const FUTF8ToTCHAR Back(Utf8.Get(), Utf8.Length());
    EXPECT_EQ(std::u16string(Back.Get(), static_cast<SIZE_T>(Back.Length())), Text);

    // Repeats the trip through the FString helpers, which are a separate way into the same
    // conversions.
    const FString Str(Text);
    EXPECT_TRUE(StringFromUTF8(StringToUTF8(Str)).Equals(Str));
}

// The rows include U+10000 and U+10FFFF, the first and last code points that need a surrogate
// pair. The last row gives its length, 3, because a plain literal would end at the inner zero and
// lose the "b".
INSTANTIATE_TEST_SUITE_P(Rows, FRoundTripTest,
                         ::testing::Values(u"", u"plain ascii", u"caf\u00E9 \u00FC\u00DF", u"\u65E5\u672C\u8A9E",
                                           u"\U0001F600\U0001F680", u"\U00010000\U0010FFFF", u"\uFFFD\uFEFF",
                                           std::u16string(u"a\0b", 3)));

TEST(StringConvTest, ByteLengthsAndKnownEncodings)
{
    const FTCHARToUTF8 Utf8(u"\u00E9\u20AC\U0001F600");
    // U+00E9 takes two bytes, U+20AC three and U+1F600 four.
    EXPECT_EQ(Utf8.Length(), 2 + 3 + 4);
    EXPECT_STREQ(Utf8.Get(), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");

    const FUTF8ToTCHAR Utf16("\xF0\x9F\x98\x80");
    ASSERT_EQ(Utf16.Length(), 2);
    // U+1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, are added to 0xD800 and its lower
    // ten, 0x200, to 0xDC00.
    EXPECT_EQ(Utf16.Get()[0], 0xD83D);
    EXPECT_EQ(Utf16.Get()[1], 0xDE00);
}

TEST(StringConvTest, NullAndMacrosAreSafe)
{
    // Null must behave like empty text: length 0 here, and in the next line a readable terminator
    // rather than a null result. The casts give the null a definite pointer type.
    EXPECT_EQ(FTCHARToUTF8(static_cast<const TCHAR*>(nullptr)).Length(), 0);
    EXPECT_EQ(FUTF8ToTCHAR(static_cast<const char*>(nullptr)).Get()[0], 0);
    const FString Text(u"na\u00EFve");
    // The macro yields a pointer into a temporary converter that lives until the end of the full
    // expression, so it is used on the spot and not stored.
    EXPECT_STREQ(TCHAR_TO_UTF8(*Text), "na\xC3\xAFve");
    EXPECT_TRUE(FString(UTF8_TO_TCHAR("na\xC3\xAFve")).Equals(Text));
}

TEST(StringConvTest, EmbeddedZerosKeptWithLength)
{
    // This array has no terminator, so the length must be passed; without it the converter would
    // stop at the inner zero.
    const char Bytes[] = {'a', 0, 'b'};
    const FUTF8ToTCHAR Converted(Bytes, 3);
    ASSERT_EQ(Converted.Length(), 3);
    EXPECT_EQ(Converted.Get()[1], 0);
    EXPECT_EQ(StringFromUTF8(std::string_view(Bytes, 3)).Len(), 3);
}
} // namespace
