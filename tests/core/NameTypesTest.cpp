/*
 * Checks how FName interns text: spellings that differ only in ASCII case share one entry, a
 * trailing number is held apart from the base text, and empty, null or "none" text gives
 * NAME_None. Entries outlive the test that made them, so a name's first spelling holds for the
 * rest of the process. The last test interns the same names from several threads at once and
 * compares the indices they get.
 */
#include "UObject/NameTypes.h"
#include "Containers/Map.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace
{
TEST(FNameTest, ComparesIgnoringCaseAndKeepsTheFirstSpelling)
{
    const FName First(u"NameTypesTest_MixedCase");
    const FName Second("NAMETYPESTEST_MIXEDCASE");
    EXPECT_EQ(First, Second);
    EXPECT_EQ(First.GetComparisonIndex(), Second.GetComparisonIndex());
    EXPECT_EQ(GetTypeHash(First), GetTypeHash(Second));
    // Second prints the spelling of First, which was interned earlier. If this name were used in
    // another case before First, the check would fail.
    EXPECT_TRUE(Second.ToString().Equals(u"NameTypesTest_MixedCase"));
    EXPECT_NE(First, FName("NameTypesTest_Other"));
}

TEST(FNameTest, NonAsciiLettersAreNotFolded)
{
    EXPECT_NE(FName(u"caf\u00E9"), FName(u"CAF\u00C9"));
    // Here only the ASCII letters differ in case, so the names are equal; the pair above also
    // differs in the accented letter, which is compared as it is.
    EXPECT_EQ(FName(u"caf\u00E9"), FName(u"CAF\u00E9"));
}

TEST(FNameTest, NoneNameForEmptyAndNoneText)
{
    EXPECT_TRUE(FName().IsNone());
    EXPECT_TRUE(FName("").IsNone());
    EXPECT_TRUE(FName(static_cast<const TCHAR*>(nullptr)).IsNone());
    EXPECT_EQ(FName("none"), NAME_None);
    EXPECT_TRUE(NAME_None.ToString().Equals(u"None"));
    EXPECT_FALSE(FName("NameTypesTest_Something").IsNone());
}

TEST(FNameTest, ConstructorsFromEveryTextFormAgree)
{
    const FString Text(u"NameTypesTest_\u00FCber");
    EXPECT_EQ(FName(Text), FName(*Text));
    // The literal is split because a hex escape takes in every hex digit that follows, and the b
    // and e of "ber" would count as such.
    EXPECT_EQ(FName(Text), FName("NameTypesTest_\xC3\xBC"
                                 "ber"));
}

TEST(FNameTest, NumberSuffixSharesTheBaseEntryAndRoundTrips)
{
    struct FCase
    {
        const char* Text;
        const char* Base;
        int32 Number;
    };
    // The stored number is the suffix plus one, so "_0" gives 1 and "_41" gives 42, while 0 means
    // there is no suffix. Text that could not be rebuilt exactly from a number, such as "_007",
    // stays part of the base.
    const FCase Cases[] = {
        {"NameTypesTest_Item_0", "NameTypesTest_Item", 1},
        {"NameTypesTest_Item_41", "NameTypesTest_Item", 42},
        {"NameTypesTest_Item_007", "NameTypesTest_Item_007", 0}, // leading zeros stay text
        {"NameTypesTest_Item_", "NameTypesTest_Item_", 0},
        {"_12", "_12", 0},                                                     // no base
        {"NameTypesTest_Item_1234567890", "NameTypesTest_Item_1234567890", 0}, // too long for a number
    };
    for (const FCase& Case : Cases)
    {
        const FName Name(Case.Text);
        EXPECT_EQ(Name.GetNumber(), Case.Number) << Case.Text;
        EXPECT_EQ(Name.GetComparisonIndex(), FName(Case.Base).GetComparisonIndex()) << Case.Text;
        EXPECT_TRUE(Name.ToString().Equals(FString(Case.Text))) << Case.Text;
    }
    EXPECT_NE(FName("NameTypesTest_Item_1"), FName("NameTypesTest_Item_2"));
    EXPECT_NE(FName("NameTypesTest_Item_1"), FName("NameTypesTest_Item"));
    EXPECT_EQ(FName("NameTypesTest_Item_1"), FName(FName("NameTypesTest_Item"), 2));
    EXPECT_NE(GetTypeHash(FName("NameTypesTest_Item_1")), GetTypeHash(FName("NameTypesTest_Item_2")));
}

TEST(FNameTest, LexicalOrderIgnoresCase)
{
    EXPECT_TRUE(FName("NameTypesTest_apple").LexicalLess(FName("NameTypesTest_Banana")));
    EXPECT_FALSE(FName("NameTypesTest_Banana").LexicalLess(FName("NameTypesTest_apple")));
    // The two names are equal apart from case, so neither comes before the other.
    EXPECT_FALSE(FName("NameTypesTest_apple").LexicalLess(FName("NAMETYPESTEST_APPLE")));
}

TEST(FNameTest, ConcurrentInterningYieldsOneEntryPerName)
{
    constexpr int32 NumThreads = 8;
    constexpr int32 NumNames = 2000;
    // Sized in full before the threads start, so each thread writes only to its own row and no
    // lock is needed.
    std::vector<std::vector<int32>> Indices(NumThreads, std::vector<int32>(NumNames));
    std::atomic<bool> bGo{false};
    std::vector<std::thread> Threads;
    for (int32 ThreadIndex = 0; ThreadIndex < NumThreads; ++ThreadIndex)
    {
        Threads.emplace_back(
            [ThreadIndex, &Indices, &bGo]()
            {
                // Threads wait here until all have been created, so that they intern the same
                // names at about the same time.
                while (!bGo.load())
                {
                    std::this_thread::yield();
                }
                for (int32 NameIndex = 0; NameIndex < NumNames; ++NameIndex)
                {
                    // Alternate spellings per thread: all must land on the same entry.
                    std::string Text = "NameTypesTest_" + std::to_string(NameIndex) + "_Concurrent";
                    if (ThreadIndex % 2)
                    {
                        for (char& Ch : Text)
                        {
                            // std::toupper is undefined for negative values other than EOF, hence
                            // the cast to unsigned char first.
                            Ch = static_cast<char>(std::toupper(static_cast<unsigned char>(Ch)));
                        }
                    }
                    Indices[ThreadIndex][NameIndex] = FName(Text.c_str()).GetComparisonIndex();
                }
            });
    }
    bGo = true;
    // The rows may be read only after every writer has been joined.
    for (std::thread& Thread : Threads)
    {
        Thread.join();
    }
    // Two names with the same index would replace each other here and bring Num below 2000. The
    // names end in "_Concurrent" rather than in the digits, which would otherwise be split off as
    // a number and leave one shared base entry.
    TMap<int32, int32> Seen;
    for (int32 NameIndex = 0; NameIndex < NumNames; ++NameIndex)
    {
        for (int32 ThreadIndex = 1; ThreadIndex < NumThreads; ++ThreadIndex)
        {
            ASSERT_EQ(Indices[ThreadIndex][NameIndex], Indices[0][NameIndex]);
        }
        Seen.Add(Indices[0][NameIndex], NameIndex);
    }
    EXPECT_EQ(Seen.Num(), NumNames);
}
} // namespace
