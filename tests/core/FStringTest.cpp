/*
 * Runs FString through comparison, search, slicing, splitting, number formatting and joining, in
 * many cases as a table of rows fed to one parameterised test. Plain == and < ignore ASCII case,
 * so checks that must notice case use Equals. Rows hold C strings, and the FString objects are
 * built inside the test body. Many inputs sit at the edges: empty text, positions outside the
 * string, or a string passed as its own argument or output.
 */
#include "Containers/UnrealString.h"
#include "Containers/StringConv.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
struct FCaseRow
{
    const char* A;
    const char* B;
    bool bEqualIgnoringCase;
    bool bEqualExactly;
};

// Rows are told apart by test names; the default printer would dump their padding bytes.
void PrintTo(const FCaseRow&, std::ostream* Os)
{
    *Os << "FCaseRow";
}

class FStringCaseTest : public ::testing::TestWithParam<FCaseRow>
{
};

TEST_P(FStringCaseTest, EqualityAndHashFoldOnlyAsciiLetters)
{
    const FCaseRow& Row = GetParam();
    const FString A(Row.A);
    const FString B(Row.B);
    EXPECT_EQ(A == B, Row.bEqualIgnoringCase);
    EXPECT_EQ(A.Equals(B), Row.bEqualExactly);
    EXPECT_EQ(A.Equals(B, ESearchCase::IgnoreCase), Row.bEqualIgnoringCase);
    EXPECT_EQ(A.Compare(B, ESearchCase::IgnoreCase) == 0, Row.bEqualIgnoringCase);
    EXPECT_EQ(A == *B, Row.bEqualIgnoringCase);
    if (Row.bEqualIgnoringCase)
    {
        // Strings that compare equal must hash alike, or a hashed container could hold "abc" and
        // miss a lookup for "ABC". For the same reason neither may sort before the other.
        EXPECT_EQ(GetTypeHash(A), GetTypeHash(B));
        EXPECT_FALSE(A < B || B < A);
    }
}

// One literal is broken after \x9F because a hex escape takes in every hex digit that follows, and
// e is one. Letters outside ASCII have to match exactly in both modes, so that row is equal
// ignoring case only because both sides share \xC3\x9F while the ASCII letters around it fold.
INSTANTIATE_TEST_SUITE_P(Rows, FStringCaseTest,
                         ::testing::Values(FCaseRow{"abc", "ABC", true, false}, FCaseRow{"abc", "abc", true, true},
                                           FCaseRow{"abc", "abd", false, false}, FCaseRow{"abc", "abcd", false, false},
                                           FCaseRow{"\xC3\xA9", "\xC3\x89", false, false}, // é vs É: not folded
                                           FCaseRow{"Stra\xC3\x9F"
                                                    "e",
                                                    "STRA\xC3\x9F"
                                                    "E",
                                                    true, false},
                                           FCaseRow{"[", "{", false,
                                                    false}, // 0x5B/0x7B differ by the case bit but are not letters
                                           FCaseRow{"", "", true, true}));

TEST(FStringTest, OrderingIgnoresCaseAndPutsPrefixesFirst)
{
    // By character code "B" (66) comes before "a" (97), so this order holds only with case folded.
    // The case-sensitive check at the end relies on the same codes and gets the opposite order.
    EXPECT_TRUE(FString("apple") < FString("Banana"));
    EXPECT_TRUE(FString("ab") < FString("ABC"));
    EXPECT_GT(FString("b").Compare(FString("A"), ESearchCase::IgnoreCase), 0);
    EXPECT_LT(FString("B").Compare(FString("a"), ESearchCase::CaseSensitive), 0);
}

struct FFindRow
{
    const char* Text;
    const char* Sub;
    ESearchCase::Type Case;
    ESearchDir::Type Dir;
    int32 Start;
    int32 Expected;
};

// Rows are told apart by test names; the default printer would dump their padding bytes.
void PrintTo(const FFindRow&, std::ostream* Os)
{
    *Os << "FFindRow";
}

class FStringFindTest : public ::testing::TestWithParam<FFindRow>
{
};

TEST_P(FStringFindTest, FindsAtExpectedIndex)
{
    const FFindRow& Row = GetParam();
    EXPECT_EQ(FString(Row.Text).Find(FString(Row.Sub), Row.Case, Row.Dir, Row.Start), Row.Expected);
}

// Results are indexes into the full text, not offsets from Start. In "abcabc" a forward search
// from 2 gives 4, while a backward search from 4 passes over the match at 4 itself and gives 1. A
// start past the end (99) or a search text longer than the subject gives INDEX_NONE.
INSTANTIATE_TEST_SUITE_P(
    Rows, FStringFindTest,
    ::testing::Values(FFindRow{"Hello World", "world", ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, 6},
                      FFindRow{"Hello World", "world", ESearchCase::CaseSensitive, ESearchDir::FromStart, INDEX_NONE,
                               INDEX_NONE},
                      FFindRow{"abcabc", "BC", ESearchCase::IgnoreCase, ESearchDir::FromEnd, INDEX_NONE, 4},
                      FFindRow{"abcabc", "bc", ESearchCase::CaseSensitive, ESearchDir::FromStart, 2, 4},
                      FFindRow{"abcabc", "bc", ESearchCase::IgnoreCase, ESearchDir::FromEnd, 4, 1},
                      FFindRow{"abc", "abcd", ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, INDEX_NONE},
                      FFindRow{"abc", "c", ESearchCase::IgnoreCase, ESearchDir::FromStart, 99, INDEX_NONE},
                      FFindRow{"", "a", ESearchCase::IgnoreCase, ESearchDir::FromEnd, INDEX_NONE, INDEX_NONE}));

TEST(FStringTest, PrefixSuffixAndCharSearch)
{
    const FString Path("Content/Graphs/Default.GRAPH");
    EXPECT_TRUE(Path.StartsWith("content/"));
    EXPECT_FALSE(Path.StartsWith("content/", ESearchCase::CaseSensitive));
    EXPECT_TRUE(Path.EndsWith(".graph"));
    // A suffix longer than the text has to fail instead of being compared from before the first
    // character.
    EXPECT_FALSE(FString("ab").EndsWith("xab"));
    EXPECT_TRUE(Path.Contains("GRAPHS"));
    int32 Index = 0;
    EXPECT_TRUE(Path.FindChar(u'/', Index));
    EXPECT_EQ(Index, 7);
    EXPECT_TRUE(Path.FindLastChar(u'/', Index));
    EXPECT_EQ(Index, 14);
    // A failed search overwrites the 14 left from the call before with INDEX_NONE, so a caller
    // cannot mistake an old index for a match.
    EXPECT_FALSE(Path.FindChar(u'#', Index));
    EXPECT_EQ(Index, INDEX_NONE);
}

TEST(FStringTest, SubstringsClampToTheText)
{
    const FString Text("abcdef");
    EXPECT_EQ(Text.Left(2), FString("ab"));
    EXPECT_EQ(Text.Left(99), Text);
    EXPECT_EQ(Text.Right(2), FString("ef"));
    EXPECT_EQ(Text.Mid(2, 3), FString("cde"));
    EXPECT_EQ(Text.Mid(4), FString("ef"));
    EXPECT_TRUE(Text.Mid(10).IsEmpty());
    // The range runs from -2 to 2 and is then cut to the text, leaving 0 to 2. Moving only the
    // start up to 0 would give "abcd".
    EXPECT_EQ(Text.Mid(-2, 4), FString("ab"));
    EXPECT_EQ(Text.LeftChop(2), FString("abcd"));
    EXPECT_EQ(Text.RightChop(2), FString("cdef"));
    EXPECT_TRUE(Text.LeftChop(7).IsEmpty());
    EXPECT_TRUE(Text.Left(-1).IsEmpty());
}

struct FTrimRow
{
    const char* Text;
    const char* Start;
    const char* End;
    const char* Both;
};

// Rows are told apart by test names; the default printer would dump their padding bytes.
void PrintTo(const FTrimRow&, std::ostream* Os)
{
    *Os << "FTrimRow";
}

class FStringTrimTest : public ::testing::TestWithParam<FTrimRow>
{
};

TEST_P(FStringTrimTest, TrimsWhitespaceOnTheAskedSide)
{
    const FTrimRow& Row = GetParam();
    const FString Text(Row.Text);
    EXPECT_TRUE(Text.TrimStart().Equals(Row.Start));
    EXPECT_TRUE(Text.TrimEnd().Equals(Row.End));
    EXPECT_TRUE(Text.TrimStartAndEnd().Equals(Row.Both));
}

// Whitespace here includes tab, carriage return and line feed, and only the ends lose it: the
// blank inside "a b" stays. Text made of blanks alone comes out empty from each of the three
// calls.
INSTANTIATE_TEST_SUITE_P(Rows, FStringTrimTest,
                         ::testing::Values(FTrimRow{"  a b  ", "a b  ", "  a b", "a b"},
                                           FTrimRow{"\t\r\nx\n", "x\n", "\t\r\nx", "x"}, FTrimRow{"   ", "", "", ""},
                                           FTrimRow{"", "", "", ""}, FTrimRow{"x", "x", "x", "x"}));

TEST(FStringTest, ReplaceCountsNonOverlappingMatches)
{
    FString Text("aaaa");
    // Matches are taken at 0 and 2; the one at 1 overlaps the first and is passed over.
    EXPECT_EQ(Text.ReplaceInline("aa", "b"), 2);
    EXPECT_TRUE(Text.Equals("bb"));
    EXPECT_TRUE(FString("Hello hello").Replace("HELLO", "bye").Equals("bye bye"));
    EXPECT_TRUE(FString("Hello hello").Replace("HELLO", "bye", ESearchCase::CaseSensitive).Equals("Hello hello"));
    FString Unchanged("abc");
    // An empty search text counts as no match, since taking it as one would give the scan nothing
    // to advance by.
    EXPECT_EQ(Unchanged.ReplaceInline("", "x"), 0);
    EXPECT_TRUE(Unchanged.Equals("abc"));
    EXPECT_TRUE(FString("a.b.c").Replace(".", "::").Equals("a::b::c"));
}

TEST(FStringTest, SplitAroundFirstOrLastOccurrence)
{
    FString Left;
    FString Right;
    ASSERT_TRUE(FString("key=value=more").Split("=", &Left, &Right));
    EXPECT_TRUE(Left.Equals("key"));
    EXPECT_TRUE(Right.Equals("value=more"));
    ASSERT_TRUE(FString("key=value=more").Split("=", &Left, &Right, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
    EXPECT_TRUE(Left.Equals("key=value"));
    EXPECT_TRUE(Right.Equals("more"));
    ASSERT_TRUE(FString("AxBXc").Split("x", nullptr, &Right));
    EXPECT_TRUE(Right.Equals("BXc"));

    Left = "untouched";
    EXPECT_FALSE(FString("novalue").Split("=", &Left, &Right));
    EXPECT_TRUE(Left.Equals("untouched"));

    // Self is both source and output. Right must come from the old text, so storing "a" in Self
    // before "b" has been cut out of it would lose the second half.
    FString Self("a,b");
    ASSERT_TRUE(Self.Split(",", &Self, &Right));
    EXPECT_TRUE(Self.Equals("a"));
    EXPECT_TRUE(Right.Equals("b"));
}

struct FParseRow
{
    const char* Text;
    const char16_t* Delim;
    bool bCullEmpty;
    std::vector<const char*> Parts;
};

// Rows are told apart by test names; the default printer would dump their padding bytes.
void PrintTo(const FParseRow&, std::ostream* Os)
{
    *Os << "FParseRow";
}

class FStringParseIntoArrayTest : public ::testing::TestWithParam<FParseRow>
{
};

TEST_P(FStringParseIntoArrayTest, SplitsOnDelimiter)
{
    const FParseRow& Row = GetParam();
    TArray<FString> Out;
    // This entry makes the count check fail if the call appends to the array instead of replacing
    // its contents.
    Out.Add("stale");
    const int32 Count = FString(Row.Text).ParseIntoArray(Out, Row.Delim, Row.bCullEmpty);
    ASSERT_EQ(Count, static_cast<int32>(Row.Parts.size()));
    ASSERT_EQ(Out.Num(), Count);
    for (int32 Index = 0; Index < Count; ++Index)
    {
        EXPECT_TRUE(Out[Index].Equals(Row.Parts[Index])) << Index;
    }
}

// With culling off, n delimiters give n + 1 parts: ",a," has two and yields "", "a" and "".
// Culling drops the empty ones, which turns empty text into no parts at all. An empty delimiter
// does not split and gives the text back as one part.
INSTANTIATE_TEST_SUITE_P(
    Rows, FStringParseIntoArrayTest,
    ::testing::Values(FParseRow{"a,b,,c", u",", true, {"a", "b", "c"}},
                      FParseRow{"a,b,,c", u",", false, {"a", "b", "", "c"}},
                      FParseRow{",a,", u",", false, {"", "a", ""}}, FParseRow{",a,", u",", true, {"a"}},
                      FParseRow{"a::b::c", u"::", true, {"a", "b", "c"}},
                      FParseRow{"aXbxc", u"x", true, {"aXb", "c"}}, // delimiter matched case-sensitively
                      FParseRow{"", u",", true, {}}, FParseRow{"abc", u"", true, {"abc"}}));

TEST(FStringTest, ParseIntoArrayOfItselfUsesTheOriginalText)
{
    TArray<FString> Out;
    Out.Add("x;y");
    // The source string is an element of the array being refilled. Clearing the array before the
    // text has been read would destroy "x;y" in the middle of the split.
    EXPECT_EQ(Out[0].ParseIntoArray(Out, u";"), 2);
    EXPECT_TRUE(Out[1].Equals("y"));
}

struct FNumericRow
{
    const char* Text;
    bool bNumeric;
};

// Rows are told apart by test names; the default printer would dump their padding bytes.
void PrintTo(const FNumericRow&, std::ostream* Os)
{
    *Os << "FNumericRow";
}

class FStringIsNumericTest : public ::testing::TestWithParam<FNumericRow>
{
};

TEST_P(FStringIsNumericTest, AcceptsSignedDecimals)
{
    EXPECT_EQ(FString(GetParam().Text).IsNumeric(), GetParam().bNumeric) << GetParam().Text;
}

// One sign and one point are optional, but at least one digit is needed: "+.5" and "1." pass, "-"
// and "." do not. Exponents and leading blanks are refused.
INSTANTIATE_TEST_SUITE_P(Rows, FStringIsNumericTest,
                         ::testing::Values(FNumericRow{"123", true}, FNumericRow{"-1.5", true},
                                           FNumericRow{"+.5", true}, FNumericRow{"1.", true},
                                           FNumericRow{"1.2.3", false}, FNumericRow{"", false}, FNumericRow{"-", false},
                                           FNumericRow{".", false}, FNumericRow{"1e5", false},
                                           FNumericRow{" 1", false}));

struct FFloatRow
{
    double Value;
    int32 MinFractionalDigits;
    const char* Expected;
};

// Rows are told apart by test names; the default printer would dump their padding bytes.
void PrintTo(const FFloatRow&, std::ostream* Os)
{
    *Os << "FFloatRow";
}

class FStringSanitizeFloatTest : public ::testing::TestWithParam<FFloatRow>
{
};

TEST_P(FStringSanitizeFloatTest, WritesShortestTextThatReadsBack)
{
    const FFloatRow& Row = GetParam();
    const FString Text = FString::SanitizeFloat(Row.Value, Row.MinFractionalDigits);
    EXPECT_TRUE(Text.Equals(Row.Expected)) << StringToUTF8(Text);
    // The comparison is exact, not approximate: the text must carry enough digits to give back the
    // same double.
    EXPECT_EQ(std::stod(StringToUTF8(Text)), Row.Value);
}

// The minimum pads with zeros (2.5 with 3 gives 2.500) but does not cut digits, as -3.25 with 1
// shows; with 0, a whole number gets no point. 0.1f widened to double is not the double nearest to
// 0.1, so its shortest form needs 17 digits. Even 1e21 is written out without an exponent.
INSTANTIATE_TEST_SUITE_P(Rows, FStringSanitizeFloatTest,
                         ::testing::Values(FFloatRow{1.0, 1, "1.0"}, FFloatRow{0.5, 1, "0.5"},
                                           FFloatRow{-3.25, 1, "-3.25"}, FFloatRow{0.1, 1, "0.1"},
                                           FFloatRow{100.0, 0, "100"}, FFloatRow{2.5, 3, "2.500"},
                                           FFloatRow{1e21, 1, "1000000000000000000000.0"},
                                           FFloatRow{static_cast<double>(0.1f), 1, "0.10000000149011612"}));

TEST(FStringTest, PrintfFormatsUtf8Arguments)
{
    const FString Text = FString::Printf("%s=%d (%.2f) %s", "caf\xC3\xA9", 42, 1.5, "\xF0\x9F\x98\x80");
    EXPECT_TRUE(Text.Equals(u"café=42 (1.50) \U0001F600"));
    const std::string Long(2000, 'x');
    EXPECT_EQ(FString::Printf("%s!", Long.c_str()).Len(), 2001);
}

TEST(FStringTest, PathJoinUsesExactlyOneSlash)
{
    EXPECT_TRUE((FString("a") / FString("b")).Equals("a/b"));
    EXPECT_TRUE((FString("a/") / FString("b")).Equals("a/b"));
    EXPECT_TRUE((FString("a") / FString("/b")).Equals("a/b"));
    EXPECT_TRUE((FString("a/") / FString("/b")).Equals("a/b"));
    EXPECT_TRUE((FString() / FString("b")).Equals("b"));
    // An empty right side still leaves the slash, whereas an empty left side adds none.
    EXPECT_TRUE((FString("a") / FString()).Equals("a/"));
}

TEST(FStringTest, AppendingItselfAndTerminatorAreKept)
{
    FString Text("ab");
    // The argument is the string's own buffer, which may move while it grows. The text goes
    // through "abab", "ababc" and "ababcd", and then its own first character makes it "ababcda".
    Text += Text;
    Text += u'c';
    Text += u"d";
    Text.Append(*Text, 1);
    EXPECT_TRUE(Text.Equals("ababcda"));
    EXPECT_EQ((*Text)[Text.Len()], 0);
    // The character array counts the terminator too: 8 elements for 7 characters.
    EXPECT_EQ(Text.GetCharArray().Num(), Text.Len() + 1);

    const FString Empty;
    ASSERT_NE(*Empty, nullptr);
    EXPECT_EQ((*Empty)[0], 0);
    EXPECT_TRUE(FString(static_cast<const TCHAR*>(nullptr)).IsEmpty());
}

TEST(FStringTest, EmbeddedZerosSurviveLengthConstruction)
{
    const TCHAR Raw[] = {u'a', 0, u'b'};
    // The length is taken as given, so the zero in the middle does not end the text.
    const FString Text(3, Raw);
    EXPECT_EQ(Text.Len(), 3);
    EXPECT_EQ(Text[2], u'b');
}

TEST(FStringTest, CaseConversionTouchesOnlyAscii)
{
    EXPECT_TRUE(FString(u"aZé").ToUpper().Equals(u"AZé"));
    EXPECT_TRUE(FString(u"AzÉ").ToLower().Equals(u"azÉ"));
}

TEST(FStringTest, FromIntAndJoin)
{
    // The lowest 64-bit value cannot be written directly, because 9223372036854775808 does not fit
    // in long long before the minus is applied; hence the subtraction.
    EXPECT_TRUE(FString::FromInt(-9223372036854775807LL - 1).Equals("-9223372036854775808"));
    EXPECT_TRUE(FString::Join({FString("a"), FString("b"), FString("c")}, u", ").Equals("a, b, c"));
    EXPECT_TRUE(FString::Chr(u'x').Equals("x"));
}
} // namespace
