/*
 * Checks how FConfigFile reads, changes and writes ini files, working on real files in a temporary
 * directory. The fixture's helpers create a new FConfigFile per call, so a value set by one and
 * found by another has travelled through the file. Tables cover what the reader finds, the form in
 * which values are written, and entries that SetString refuses. Other tests compare whole files
 * byte for byte, because lines that were not set must keep their spacing and even invalid bytes.
 * The usual order is Read, SetString, then Write, with Dirty telling whether there is a change to
 * save.
 */
#include "Misc/CommandLine.h"
#include "Misc/ConfigFile.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <ostream>
#include <string>

namespace
{
class FConfigFileTest : public ::testing::Test
{
protected:
    /** Reads Bytes as the file's content into a fresh object. */
    FConfigFile ReadFrom(const std::string& Bytes)
    {
        Temp.Write("test.ini", Bytes);
        FConfigFile File;
        File.Read(File_());
        return File;
    }

    /** Reads the file, sets one value and writes it back, as one ini call does. */
    bool SetAndWrite(const char16_t* Section, const char16_t* Key, const char16_t* Value)
    {
        FConfigFile File;
        File.Read(File_());
        const bool bSet = File.SetString(Section, Key, Value);
        EXPECT_TRUE(File.Write(File_()));
        return bSet;
    }

    // Gives no value when the key is missing, and then also checks that GetString left its output
    // argument alone; an empty optional therefore differs from a found but empty value.
    std::optional<FString> Get(const char16_t* Section, const char16_t* Key)
    {
        FConfigFile File;
        File.Read(File_());
        FString Value(u"<untouched>");
        if (!File.GetString(Section, Key, Value))
        {
            EXPECT_TRUE(Value.Equals(u"<untouched>"));
            return std::nullopt;
        }
        return Value;
    }

    FString File_() const { return Temp.Path("test.ini"); }

    FTempDirectory Temp;
};

struct FParseRow
{
    const char* Name;
    // A std::string and not a plain pointer, because the UTF-16 row contains zero bytes that would
    // end a C string.
    std::string Text;
    const char16_t* Section;
    const char16_t* Key;
    const char16_t* Expected; // null: not found
};

void PrintTo(const FParseRow& Row, std::ostream* Os)
{
    *Os << Row.Name;
}

// The fixture already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in Test a second time.
class FConfigParseTest : public FConfigFileTest, public ::testing::WithParamInterface<FParseRow>
{
};

TEST_P(FConfigParseTest, FindsWhatTheIniFormatDeclares)
{
    const FParseRow& Row = GetParam();
    Temp.Write("test.ini", Row.Text);
    const std::optional<FString> Value = Get(Row.Section, Row.Key);
    if (Row.Expected)
    {
        ASSERT_TRUE(Value.has_value());
        EXPECT_TRUE(Value->Equals(Row.Expected)) << *Value;
    }
    else
    {
        EXPECT_FALSE(Value.has_value()) << *Value;
    }
}

// One pair of quotes around a value is removed and protects outer spaces; a single quote is kept
// as text. Only the first equals sign separates. The UTF-16 text is built with an explicit length
// of 16: 2 bytes of mark and 7 characters of 2 bytes each.
INSTANTIATE_TEST_SUITE_P(
    Rows, FConfigParseTest,
    ::testing::Values(FParseRow{"Plain", "[S]\nKey=Value\n", u"S", u"Key", u"Value"},
                      FParseRow{"TrimmedAroundKeyAndValue", "[S]\n  Key  =  Value  \r\n", u"S", u"Key", u"Value"},
                      FParseRow{"QuotedValueUnquoted", "[S]\nKey=\"  spaced  \"\n", u"S", u"Key", u"  spaced  "},
                      FParseRow{"OneQuoteStays", "[S]\nKey=\"open\n", u"S", u"Key", u"\"open"},
                      FParseRow{"ValueKeepsLaterEquals", "[S]\nKey=a=b\n", u"S", u"Key", u"a=b"},
                      FParseRow{"EmptyValue", "[S]\nKey=\n", u"S", u"Key", u""},
                      FParseRow{"CaseOfNamesIgnored", "[Section]\nMyKey=1\n", u"section", u"mykey", u"1"},
                      FParseRow{"FirstOfTwoKeysCounts", "[S]\nKey=1\nKey=2\n", u"S", u"Key", u"1"},
                      FParseRow{"RepeatedSectionIsOne", "[A]\nX=1\n[B]\nY=2\n[A]\nZ=3\n", u"A", u"Z", u"3"},
                      FParseRow{"Utf16File", std::string("\xFF\xFE[\0S\0]\0\n\0K\0=\0\xE9\0", 16), u"S", u"K",
                                u"\u00E9"},
                      FParseRow{"Utf8MarkSkipped", "\xEF\xBB\xBF[S]\nK=v\n", u"S", u"K", u"v"},
                      FParseRow{"LastLineWithoutBreak", "[S]\nK=v", u"S", u"K", u"v"},
                      FParseRow{"CommentSkipped", "[S]\n;Key=Value\n", u"S", u";Key", nullptr},
                      FParseRow{"LineWithoutEqualsSkipped", "[S]\nKey\n", u"S", u"Key", nullptr},
                      FParseRow{"BeforeFirstSectionSkipped", "Key=Value\n[S]\n", u"S", u"Key", nullptr},
                      FParseRow{"OtherSectionNotSearched", "[A]\nKey=1\n[B]\n", u"B", u"Key", nullptr},
                      FParseRow{"EmptyFile", "", u"S", u"Key", nullptr}),
    [](const ::testing::TestParamInfo<FParseRow>& Info) { return std::string(Info.param.Name); });

TEST_F(FConfigFileTest, MissingFileReadsAsEmpty)
{
    FConfigFile File;
    File.Read(Temp.Path("absent.ini"));
    EXPECT_EQ(File.NumSections(), 0);
    File.Read(Temp.Path());
    EXPECT_EQ(File.NumSections(), 0);
}

TEST_F(FConfigFileTest, FileThatCannotBeReadIsNeverReplaced)
{
    // Something is there that the reader cannot take in, so a save would drop whatever it holds.
    ASSERT_EQ(::mkfifo(Temp.Native("test.ini").c_str(), 0600), 0);
    FConfigFile File;
    File.Read(File_());
    EXPECT_EQ(File.NumSections(), 0);
    EXPECT_TRUE(File.SetString(u"S", u"Key", u"v"));
    EXPECT_FALSE(File.Write(File_()));
    struct stat Info;
    ASSERT_EQ(::lstat(Temp.Native("test.ini").c_str(), &Info), 0);
    // lstat looks at the entry itself: the pipe must still be there and not a regular file in its
    // place, and the count shows that no extra file was left beside it.
    EXPECT_TRUE(S_ISFIFO(Info.st_mode));
    EXPECT_EQ(Temp.CountEntries(), 1);
}

TEST_F(FConfigFileTest, SettingAValueChangesOnlyItsLine)
{
    // Line ends are mixed and the last line has none, so any rewriting of the whole file would
    // show.
    const std::string Before = "; header comment\n"
                               "loose line\n"
                               "\n"
                               "[Graphics]\r\n"
                               "  Width = 800   ; odd spacing\n"
                               "; between\n"
                               "Height=600\n"
                               "\n"
                               "[Audio]\n"
                               "Volume=3";
    Temp.Write("test.ini", Before);
    // Names match without regard to case, and the line keeps its own spelling of the key. Only
    // this line is built anew, which is why it alone turns from a bare line feed to CR LF.
    EXPECT_TRUE(SetAndWrite(u"graphics", u"height", u"1080"));
    const std::string Expected = "; header comment\n"
                                 "loose line\n"
                                 "\n"
                                 "[Graphics]\r\n"
                                 "  Width = 800   ; odd spacing\n"
                                 "; between\n"
                                 "Height=1080\r\n"
                                 "\n"
                                 "[Audio]\n"
                                 "Volume=3";
    EXPECT_EQ(Temp.Read("test.ini"), Expected);
}

TEST_F(FConfigFileTest, NewKeysGoToTheEndOfTheirSectionAndNewSectionsToTheEndOfTheFile)
{
    Temp.Write("test.ini", "[A]\nX=1\n; about B\n[B]\nY=2");
    EXPECT_TRUE(SetAndWrite(u"A", u"New", u"a"));
    EXPECT_TRUE(SetAndWrite(u"B", u"Other", u"b"));
    EXPECT_TRUE(SetAndWrite(u"C", u"Key", u"c"));
    // New goes right after X=1, ahead of the comment that stands before the next section. Y=2 had
    // no line break and gets one before Other can follow, and a blank line sets off the new
    // section.
    EXPECT_EQ(Temp.Read("test.ini"), "[A]\nX=1\nNew=a\r\n; about B\n[B]\nY=2\r\nOther=b\r\n\r\n[C]\r\nKey=c\r\n");
    EXPECT_TRUE(Get(u"A", u"New")->Equals(u"a"));
    EXPECT_TRUE(Get(u"B", u"Other")->Equals(u"b"));
    EXPECT_TRUE(Get(u"C", u"Key")->Equals(u"c"));
}

TEST_F(FConfigFileTest, SettingIntoAMissingFileCreatesItWithOneSection)
{
    EXPECT_TRUE(SetAndWrite(u"Section", u"Key", u"Value"));
    EXPECT_EQ(Temp.Read("test.ini"), "[Section]\r\nKey=Value\r\n");
}

TEST_F(FConfigFileTest, SettingTheHeldValueWritesNothing)
{
    // A changed file is saved without its mark, so finding the mark again shows that nothing was
    // written.
    const std::string Before = "\xEF\xBB\xBF[S]\nKey = Value ;\n; comment\n";
    FConfigFile File = ReadFrom(Before);
    EXPECT_TRUE(File.SetString(u"S", u"Key", u"Value ;"));
    EXPECT_FALSE(File.Dirty);
    EXPECT_TRUE(File.Write(File_()));
    EXPECT_EQ(Temp.Read("test.ini"), Before);

    EXPECT_TRUE(File.SetString(u"S", u"Key", u"value ;"));
    EXPECT_TRUE(File.Dirty);
}

TEST_F(FConfigFileTest, ChangedFilesAreUtf8WithoutMark)
{
    Temp.Write("test.ini", std::string("\xFF\xFE[\0S\0]\0\n\0K\0=\0\xE9\0", 16));
    EXPECT_TRUE(SetAndWrite(u"S", u"New", u"\u20AC"));
    // Saving converts the whole file: the value of K goes from the UTF-16 unit 00E9 to the bytes
    // C3 A9, and the new euro sign becomes E2 82 AC.
    EXPECT_EQ(Temp.Read("test.ini"), "[S]\nK=\xC3\xA9\r\nNew=\xE2\x82\xAC\r\n");
}

TEST_F(FConfigFileTest, InvalidBytesOfOtherLinesSurvive)
{
    // The byte FF can never occur in UTF-8, so decoding and encoding this comment again would
    // alter it; the line has to be kept as raw bytes.
    Temp.Write("test.ini", "[S]\n; \xFF\xFE broken\nK=1\n");
    EXPECT_TRUE(SetAndWrite(u"S", u"K", u"2"));
    EXPECT_EQ(Temp.Read("test.ini"), "[S]\n; \xFF\xFE broken\nK=2\r\n");
}

struct FValueRow
{
    const char* Name;
    const char16_t* Value;
    const char* Line;
};

void PrintTo(const FValueRow& Row, std::ostream* Os)
{
    *Os << Row.Name;
}

class FConfigValueFormTest : public FConfigFileTest, public ::testing::WithParamInterface<FValueRow>
{
};

TEST_P(FConfigValueFormTest, WritesAFormThatReadsBackAsTheValue)
{
    const FValueRow& Row = GetParam();
    EXPECT_TRUE(SetAndWrite(u"S", u"Key", Row.Value));
    EXPECT_EQ(Temp.Read("test.ini"), std::string("[S]\r\n") + Row.Line + "\r\n");
    const std::optional<FString> Read = Get(u"S", u"Key");
    ASSERT_TRUE(Read.has_value());
    EXPECT_TRUE(Read->Equals(Row.Value)) << *Read;
}

// Quotes are added where reading would otherwise change the value: outer blanks would be trimmed,
// and an existing outer pair would be stripped, so it gets a second pair. An inner quote, a
// semicolon after the equals sign and brackets in a value need none.
INSTANTIATE_TEST_SUITE_P(Rows, FConfigValueFormTest,
                         ::testing::Values(FValueRow{"Plain", u"plain value", "Key=plain value"},
                                           FValueRow{"Empty", u"", "Key="},
                                           FValueRow{"LeadingSpace", u" lead", "Key=\" lead\""},
                                           FValueRow{"TrailingTab", u"trail\t", "Key=\"trail\t\""},
                                           FValueRow{"AlreadyQuoted", u"\"quoted\"", "Key=\"\"quoted\"\""},
                                           FValueRow{"InnerQuote", u"say \"hi", "Key=say \"hi"},
                                           FValueRow{"Semicolon", u";not a comment", "Key=;not a comment"},
                                           FValueRow{"Brackets", u"[x]", "Key=[x]"}),
                         [](const ::testing::TestParamInfo<FValueRow>& Info) { return std::string(Info.param.Name); });

struct FRefusedRow
{
    const char* Name;
    const char16_t* Section;
    const char16_t* Key;
    const char16_t* Value;
};

void PrintTo(const FRefusedRow& Row, std::ostream* Os)
{
    *Os << Row.Name;
}

class FConfigRefusedTest : public FConfigFileTest, public ::testing::WithParamInterface<FRefusedRow>
{
};

TEST_P(FConfigRefusedTest, EntriesThatCannotFitOneLineChangeNothing)
{
    const FRefusedRow& Row = GetParam();
    const std::string Before = "[S]\nKey=old\n";
    Temp.Write("test.ini", Before);
    FConfigFile File;
    File.Read(File_());
    EXPECT_FALSE(File.SetString(Row.Section, Row.Key, Row.Value));
    EXPECT_FALSE(File.Dirty);
    EXPECT_TRUE(File.Write(File_()));
    EXPECT_EQ(Temp.Read("test.ini"), Before);
}

// These entries would not read back as they were set: a line break would start a new line such as
// Evil=1, an equals sign would end the key early, a semicolon would make a comment, and outer
// spaces would be trimmed from the key. A lone surrogate has no valid UTF-8 form.
INSTANTIATE_TEST_SUITE_P(Rows, FConfigRefusedTest,
                         ::testing::Values(FRefusedRow{"LineFeedInValue", u"S", u"Key", u"a\nEvil=1"},
                                           FRefusedRow{"CarriageReturnInNewValue", u"S", u"Other", u"a\r[T]"},
                                           FRefusedRow{"LineBreakInKey", u"S", u"K\nEvil", u"v"},
                                           FRefusedRow{"LineBreakInSection", u"T]\n[U", u"Key", u"v"},
                                           FRefusedRow{"EqualsInKey", u"S", u"a=b", u"v"},
                                           FRefusedRow{"CommentKey", u"S", u";Key", u"v"},
                                           FRefusedRow{"SpaceAroundKey", u"S", u" Key2", u"v"},
                                           FRefusedRow{"LoneSurrogate", u"S", u"Key", u"\xD800"}),
                         [](const ::testing::TestParamInfo<FRefusedRow>& Info)
                         { return std::string(Info.param.Name); });

TEST_F(FConfigFileTest, SectionNamesWithBracketsReadBackAsOneSection)
{
    EXPECT_TRUE(SetAndWrite(u"a]b", u"Key", u"v"));
    // The section name runs to the last bracket of the line, not to the first.
    EXPECT_EQ(Temp.Read("test.ini"), "[a]b]\r\nKey=v\r\n");
    EXPECT_TRUE(Get(u"a]b", u"Key")->Equals(u"v"));
}

TEST_F(FConfigFileTest, CommandLineCanForbidWriting)
{
    // The command line is shared by the whole process, so the copy is put back at the end for the
    // tests that follow.
    const FString Saved = FCommandLine::Get();
    for (const char16_t* CommandLine : {u"-nowrite", u"-Multiprocess"})
    {
        FCommandLine::Set(CommandLine);
        // SetAndWrite expects Write to report success here as well, so it is the missing file that
        // shows saving was skipped.
        EXPECT_TRUE(SetAndWrite(u"S", u"Key", u"v"));
        EXPECT_FALSE(Temp.Exists("test.ini")) << FString(CommandLine);
    }
    // The second switch lifts the ban that -Multiprocess alone imposes.
    FCommandLine::Set(u"-Multiprocess -MultiprocessSaveConfig");
    EXPECT_TRUE(SetAndWrite(u"S", u"Key", u"v"));
    EXPECT_TRUE(Temp.Exists("test.ini"));
    FCommandLine::Set(*Saved);
}
} // namespace
