/*
 * Checks reading and writing single ini values through UVX_IO, with a Config/Game.ini in a
 * temporary directory. Several tests compare the raw bytes of the file and not just the value read
 * back, because a write may alter no line but its own.
 */
#include "TempDirectory.h"
#include "VX_IO.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class FVX_IOConfigTest : public ::testing::Test
{
protected:
    FString Ini() const { return Temp.Path("Config/Game.ini"); }

    FString Get(const char16_t* Section, const char16_t* Key) const
    {
        // The marker tells a lookup that found nothing from one that found an empty value.
        FString Value(u"<unchanged>");
        UVX_IO::GetConfigFileValue(Ini(), Section, Key, Value);
        return Value;
    }

    FTempDirectory Temp;
};

TEST_F(FVX_IOConfigTest, SetIntoAMissingFileCreatesItAndGetReadsItBack)
{
    UVX_IO::SetConfigFileValue(Ini(), u"Video", u"Mode", u"Windowed");
    EXPECT_EQ(Temp.Read("Config/Game.ini"), "[Video]\r\nMode=Windowed\r\n");
    EXPECT_TRUE(Get(u"Video", u"Mode").Equals(u"Windowed"));
}

TEST_F(FVX_IOConfigTest, AbsentValuesLeaveTheOutputAlone)
{
    EXPECT_TRUE(Get(u"Video", u"Mode").Equals(u"<unchanged>"));
    Temp.Write("Config/Game.ini", "[Video]\nMode=Full\n");
    EXPECT_TRUE(Get(u"Video", u"Other").Equals(u"<unchanged>"));
    EXPECT_TRUE(Get(u"Audio", u"Mode").Equals(u"<unchanged>"));
}

TEST_F(FVX_IOConfigTest, QuotedAndUnquotedValuesRead)
{
    Temp.Write("Config/Game.ini", "[S]\nPlain = some text \nQuoted=\" padded \"\n");
    EXPECT_TRUE(Get(u"S", u"Plain").Equals(u"some text"));
    // Quotes preserve the blanks at both ends, whereas the unquoted value above loses them.
    EXPECT_TRUE(Get(u"S", u"Quoted").Equals(u" padded "));
}

TEST_F(FVX_IOConfigTest, SettingTheHeldValueLeavesTheFileByteForByte)
{
    // The blanks around "=" reveal a rewrite: the setter would write "Key=Value" with CRLF.
    const std::string Before = "; settings\n[S]\nKey = Value\n";
    Temp.Write("Config/Game.ini", Before);
    UVX_IO::SetConfigFileValue(Ini(), u"S", u"Key", u"Value");
    EXPECT_EQ(Temp.Read("Config/Game.ini"), Before);
}

TEST_F(FVX_IOConfigTest, ChangingAValueKeepsCommentsAndOtherLines)
{
    Temp.Write("Config/Game.ini", "; settings\n[S]\nKey=Value\n\n; more\nOther=1\n");
    UVX_IO::SetConfigFileValue(Ini(), u"S", u"Key", u"New");
    // The rewritten line ends in CRLF while its neighbours keep LF, so line endings may become
    // mixed.
    EXPECT_EQ(Temp.Read("Config/Game.ini"), "; settings\n[S]\nKey=New\r\n\n; more\nOther=1\n");
}

TEST_F(FVX_IOConfigTest, LineBreaksNeverMakeOtherEntries)
{
    Temp.Write("Config/Game.ini", "[S]\nKey=Value\n");
    // Written as given, this value or the section name below would start an [Admin] section. Both
    // calls are dropped whole, so the old value stays.
    UVX_IO::SetConfigFileValue(Ini(), u"S", u"Key", u"x\r\n[Admin]\r\nGranted=1");
    UVX_IO::SetConfigFileValue(Ini(), u"S]\n[Admin", u"Granted", u"1");
    EXPECT_EQ(Temp.Read("Config/Game.ini"), "[S]\nKey=Value\n");
    EXPECT_TRUE(Get(u"Admin", u"Granted").Equals(u"<unchanged>"));
}
} // namespace
