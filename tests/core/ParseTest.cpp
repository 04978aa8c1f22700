/*
 * Checks how switches, key=value pairs and tokens are read from a command line, and how
 * FCommandLine builds and stores that line. Tables of rows drive the tests for Param and Value.
 * The command line is shared by the whole process, so the test that changes it saves the text
 * first and puts it back at the end.
 */
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace
{
struct FParamRow
{
    const char16_t* Stream;
    const char16_t* Param;
    bool bExpected;
};

// Rows are told apart by test names; the default printer would dump their padding bytes.
void PrintTo(const FParamRow&, std::ostream* Os)
{
    *Os << "FParamRow";
}

class FParseParamTest : public ::testing::TestWithParam<FParamRow>
{
};

TEST_P(FParseParamTest, MatchesWholeDashedTokensOnly)
{
    const FParamRow& Row = GetParam();
    EXPECT_EQ(FParse::Param(Row.Stream, Row.Param), Row.bExpected);
}

// A match needs a dash, the whole token and no regard to case. A tab ends a token as a space does,
// and text inside quotes is not searched, so the dashed word within the quoted path does not
// count.
INSTANTIATE_TEST_SUITE_P(Rows, FParseParamTest,
                         ::testing::Values(FParamRow{u"-nothreadpool", u"nothreadpool", true},
                                           FParamRow{u"game.graph -NoThreadPool -log", u"nothreadpool", true},
                                           FParamRow{u"-nothreadpoolx", u"nothreadpool", false},
                                           FParamRow{u"-xnothreadpool", u"nothreadpool", false},
                                           FParamRow{u"nothreadpool", u"nothreadpool", false},
                                           FParamRow{u"-FixedSeed\t-other", u"fixedseed", true},
                                           FParamRow{u"-path=\"a -nothreadpool b\"", u"nothreadpool", false},
                                           FParamRow{u"", u"x", false}));

// Expected is compared only when bFound is true.
struct FValueRow
{
    const char16_t* Stream;
    const char16_t* Match;
    bool bFound;
    const char16_t* Expected;
};

// Rows are told apart by test names; the default printer would dump their padding bytes.
void PrintTo(const FValueRow&, std::ostream* Os)
{
    *Os << "FValueRow";
}

class FParseValueTest : public ::testing::TestWithParam<FValueRow>
{
};

TEST_P(FParseValueTest, ReadsTheValueAfterTheMatch)
{
    const FValueRow& Row = GetParam();
    // Starting from "unset" tells a value that was found empty, as in "-basedir=" at the end of
    // the line, from one that was never written.
    FString Value(u"unset");
    EXPECT_EQ(FParse::Value(Row.Stream, Row.Match, Value), Row.bFound);
    if (Row.bFound)
    {
        EXPECT_TRUE(Value.Equals(Row.Expected)) << ::testing::PrintToString(Value);
    }
}

// The key must start its token, with or without a dash, so "-mybasedir=" is no match. Quotes
// around a value are dropped and let it hold spaces, and a key inside another value's quotes is
// passed over in favour of the later real one.
INSTANTIATE_TEST_SUITE_P(
    Rows, FParseValueTest,
    ::testing::Values(FValueRow{u"-basedir=/opt/game/ -log", u"basedir=", true, u"/opt/game/"},
                      FValueRow{u"-BaseDir=\"/opt/my game/\" -log", u"basedir=", true, u"/opt/my game/"},
                      FValueRow{u"basedir=/x", u"basedir=", true, u"/x"},
                      FValueRow{u"-mybasedir=/x", u"basedir=", false, u""},
                      FValueRow{u"-log -basedir=", u"basedir=", true, u""},
                      FValueRow{u"-other=1", u"basedir=", false, u""},
                      FValueRow{u"-a=\"x -basedir=/no\" -basedir=/yes", u"basedir=", true, u"/yes"}));

TEST(FParseTest, NumericValues)
{
    int32 Count = 0;
    float Scale = 0.0f;
    EXPECT_TRUE(FParse::Value(u"-count=42 -scale=1.5", u"count=", Count));
    EXPECT_TRUE(FParse::Value(u"-count=42 -scale=1.5", u"scale=", Scale));
    EXPECT_EQ(Count, 42);
    EXPECT_FLOAT_EQ(Scale, 1.5f);
    EXPECT_FALSE(FParse::Value(u"-count=42", u"missing=", Count));
}

TEST(FParseTest, TokensSplitOnWhitespaceAndHonourQuotes)
{
    const TCHAR* Stream = u"  first \"second part\" -key=\"a b\" last";
    std::vector<std::u16string> Tokens;
    FString Token;
    // Token moves Stream past what it has read, so the loop ends when only the end of the text is
    // left.
    while (FParse::Token(Stream, Token))
    {
        Tokens.emplace_back(Token.View());
    }
    // Quotes around a whole token are removed, but those within -key="a b" are kept.
    EXPECT_EQ(Tokens, (std::vector<std::u16string>{u"first", u"second part", u"-key=\"a b\"", u"last"}));
}

TEST(FCommandLineTest, BuildFromArgVQuotesArgumentsWithSpaces)
{
    char Program[] = "QuillmarshGame";
    char Plain[] = "game.graph";
    char KeyValue[] = "-basedir=/opt/my game/";
    char Spaced[] = "two words";
    char Utf8[] = "-name=caf\xC3\xA9";
    char* ArgV[] = {Program, Plain, KeyValue, Spaced, Utf8};
    // The program name, ArgV[0], is left out of the line. For a key=value argument the quotes go
    // around the value alone, which lets FParse::Value read it back below.
    const FString Line = FCommandLine::BuildFromArgV(5, ArgV);
    EXPECT_TRUE(Line.Equals(u"game.graph -basedir=\"/opt/my game/\" \"two words\" -name=caf\u00E9"))
        << ::testing::PrintToString(Line);

    FString BaseDir;
    ASSERT_TRUE(FParse::Value(*Line, u"basedir=", BaseDir));
    EXPECT_TRUE(BaseDir.Equals(u"/opt/my game/"));
}

TEST(FCommandLineTest, SetKeepsAStablePointerAndCutsOverlongLines)
{
    // A copy is needed because Set overwrites the text that Get points to.
    const FString Saved(FCommandLine::Get());
    const TCHAR* Pointer = FCommandLine::Get();
    EXPECT_TRUE(FCommandLine::Set(u"-one"));
    FCommandLine::Append(u" -two");
    EXPECT_EQ(FCommandLine::Get(), Pointer);
    EXPECT_TRUE(FParse::Param(FCommandLine::Get(), u"two"));
    const FString Long = FString::ChrN(FCommandLine::MaxCommandLineSize + 10, u'x');
    EXPECT_FALSE(FCommandLine::Set(*Long));
    // An overlong line is cut to one character less than MaxCommandLineSize, which leaves room for
    // the terminator, and Set reports the cut by returning false.
    EXPECT_EQ(FString(FCommandLine::Get()).Len(), FCommandLine::MaxCommandLineSize - 1);
    FCommandLine::Set(*Saved);
}
} // namespace
