/*
 * Checks the number parsing, comparison, copy and search functions of FCString. Table rows feed
 * one text to both widths of a parser, so each row states how the 64-bit and 32-bit, or double and
 * float, results relate; a final test covers the remaining functions one call at a time.
 */
#include "Misc/CString.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

namespace
{
struct FIntRow
{
    const char16_t* Text;
    int64 Expected64;
    int32 Expected32;
};

// Rows are told apart by test names; the default printer would dump their padding bytes.
void PrintTo(const FIntRow&, std::ostream* Os)
{
    *Os << "FIntRow";
}

class FCStringAtoiTest : public ::testing::TestWithParam<FIntRow>
{
};

TEST_P(FCStringAtoiTest, ParsesLeadingDecimalAndSaturates)
{
    const FIntRow& Row = GetParam();
    EXPECT_EQ(FCString::Atoi64(Row.Text), Row.Expected64);
    EXPECT_EQ(FCString::Atoi(Row.Text), Row.Expected32);
}

// Parsing skips leading blanks and stops at the first character that does not fit, giving 0 when
// no digit was read. 9999999999 fits 64 bits but not 32, so only the narrower result is clamped.
INSTANTIATE_TEST_SUITE_P(Rows, FCStringAtoiTest,
                         ::testing::Values(FIntRow{u"42", 42, 42}, FIntRow{u"  -17xyz", -17, -17}, FIntRow{u"+8", 8, 8},
                                           FIntRow{u"abc", 0, 0}, FIntRow{u"", 0, 0},
                                           FIntRow{u"9999999999", 9999999999LL, MAX_int32},
                                           FIntRow{u"-9223372036854775808", MIN_int64, MIN_int32},
                                           FIntRow{u"99999999999999999999", MAX_int64, MAX_int32}));

struct FFloatRow
{
    const char16_t* Text;
    double Expected;
};

// Rows are told apart by test names; the default printer would dump their padding bytes.
void PrintTo(const FFloatRow&, std::ostream* Os)
{
    *Os << "FFloatRow";
}

class FCStringAtodTest : public ::testing::TestWithParam<FFloatRow>
{
};

TEST_P(FCStringAtodTest, ParsesLeadingNumber)
{
    const FFloatRow& Row = GetParam();
    EXPECT_DOUBLE_EQ(FCString::Atod(Row.Text), Row.Expected);
    // The float result is held against the expected double rounded to float.
    EXPECT_FLOAT_EQ(FCString::Atof(Row.Text), static_cast<float>(Row.Expected));
}

INSTANTIATE_TEST_SUITE_P(Rows, FCStringAtodTest,
                         ::testing::Values(FFloatRow{u"1.5", 1.5}, FFloatRow{u" -0.25rest", -0.25},
                                           FFloatRow{u"+3", 3.0}, FFloatRow{u"2e3", 2000.0}, FFloatRow{u".5", 0.5},
                                           FFloatRow{u"x1", 0.0}, FFloatRow{u"", 0.0}));

TEST(FCStringTest, ComparisonsAndCopy)
{
    EXPECT_EQ(FCString::Strlen(u"abc"), 3);
    EXPECT_EQ(FCString::Strlen(nullptr), 0);
    EXPECT_LT(FCString::Strcmp(u"ABC", u"abc"), 0);
    EXPECT_EQ(FCString::Stricmp(u"ABC", u"abc"), 0);
    // The accented capital and small letter stay different, so case is not folded for this pair.
    EXPECT_NE(FCString::Stricmp(u"\u00C9", u"\u00E9"), 0);
    EXPECT_EQ(FCString::Strnicmp(u"HelloX", u"helloY", 5), 0);

    TCHAR Buffer[4];
    // The size counts the terminator: four units hold three characters and the zero.
    FCString::Strncpy(Buffer, u"abcdef", UE_ARRAY_COUNT(Buffer));
    EXPECT_EQ(FCString::Strcmp(Buffer, u"abc"), 0);
    // A null source leaves an empty string.
    FCString::Strncpy(Buffer, nullptr, UE_ARRAY_COUNT(Buffer));
    EXPECT_EQ(Buffer[0], 0);

    EXPECT_EQ(FCString::Stristr(u"Hello World", u"WORLD") - u"Hello World", 0 + 6);
    EXPECT_EQ(FCString::Strstr(u"Hello World", u"WORLD"), nullptr);
    const TCHAR* Text = u"a/b/c";
    EXPECT_EQ(FCString::Strrchr(Text, u'/'), Text + 3);
}
} // namespace
