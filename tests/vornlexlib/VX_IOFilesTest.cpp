/*
 * Checks the file and directory helpers of UVX_IO against a real temporary directory, along with
 * the getters for the installed paths. Directory handling and writing run from tables whose rows
 * give the input and the expected outcome. The helpers answer through a bool output that some
 * failures leave untouched, so tests preset it to the wrong answer or try both values. A missing
 * file is also reported as an on-screen message of the engine, a list that is shared between
 * tests.
 */
#include "Engine/Engine.h"
#include "Misc/Paths.h"
#include "TempDirectory.h"
#include "VX_IO.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ostream>
#include <string>

namespace
{
class FVX_IOFilesTest : public ::testing::Test
{
protected:
    // The messages belong to the engine and not to the test, so leftovers from earlier tests would
    // upset the counts below.
    void SetUp() override { GEngine->ClearOnScreenDebugMessages(); }

    FTempDirectory Temp;
};

// One row drives a create and then a delete on the same path; the two "exists" fields give the
// state between the calls and at the end.
struct FDirectoryRow
{
    const char* Name;
    /** Set up: "dir", "file", "full" (a directory holding a file), or nothing. */
    const char* Existing;
    /** The path given, under the temporary folder; null for the empty path. */
    const char* Path;
    bool bCreateSucceeds;
    bool bExistsAfterCreate;
    bool bDeleteSucceeds;
    bool bExistsAfterDelete;
};

// GoogleTest finds this overload through the argument's type and prints the row's name in place of
// its raw bytes.
void PrintTo(const FDirectoryRow& Row, std::ostream* Os)
{
    *Os << Row.Name;
}

class FVX_IODirectoryTest : public FVX_IOFilesTest, public ::testing::WithParamInterface<FDirectoryRow>
{
protected:
    void Prepare(const FDirectoryRow& Row)
    {
        const std::string Existing = Row.Existing;
        if (Existing == "dir")
        {
            std::filesystem::create_directories(Temp.Native("target"));
        }
        else if (Existing == "file")
        {
            Temp.Write("target", "x");
        }
        else if (Existing == "full")
        {
            Temp.Write("target/inside.txt", "x");
        }
    }

    // The empty path goes to the helpers as it is. The test then skips its existence checks, as
    // there is no place under the temporary folder to look at.
    FString PathOf(const FDirectoryRow& Row) const { return Row.Path ? Temp.Path(Row.Path) : FString(); }
};

TEST_P(FVX_IODirectoryTest, CreateAndDeleteAnswerAsTheFileSystemStands)
{
    const FDirectoryRow& Row = GetParam();
    Prepare(Row);
    // Preset to the opposite of the expected answer, so a helper that does not set it fails the
    // test.
    bool Success = !Row.bCreateSucceeds;
    UVX_IO::CreateDirectory(PathOf(Row), Success);
    EXPECT_EQ(Success, Row.bCreateSucceeds);
    if (Row.Path)
    {
        EXPECT_EQ(Temp.Exists(Row.Path), Row.bExistsAfterCreate);
    }

    // Works on whatever the create call left behind. For NewDirectory that means the folder just
    // made: it exists after the first call and is gone after the second.
    Success = !Row.bDeleteSucceeds;
    UVX_IO::DeleteDirectory(PathOf(Row), Success);
    EXPECT_EQ(Success, Row.bDeleteSucceeds);
    if (Row.Path)
    {
        EXPECT_EQ(Temp.Exists(Row.Path), Row.bExistsAfterDelete);
    }
    if (std::string(Row.Existing) == "full")
    {
        // A refused delete must not have removed the contents on its way.
        EXPECT_EQ(Temp.Read("target/inside.txt"), "x");
    }
}

// In these rows, create succeeds if anything already stands at the path, even a file, and fails
// without a parent. Delete answers true when there is no directory to remove: MissingParent has
// nothing there, and ExistingFile keeps its file. It fails for a directory that holds something.
INSTANTIATE_TEST_SUITE_P(
    Rows, FVX_IODirectoryTest,
    ::testing::Values(FDirectoryRow{"NewDirectory", "", "target", true, true, true, false},
                      FDirectoryRow{"ExistingDirectory", "dir", "target", true, true, true, false},
                      FDirectoryRow{"ExistingFile", "file", "target", true, true, true, true},
                      FDirectoryRow{"MissingParent", "", "absent/target", false, false, true, false},
                      FDirectoryRow{"DirectoryWithAFile", "full", "target", true, true, false, true},
                      // The empty path names the base directory, which exists and holds this test program.
                      FDirectoryRow{"EmptyPath", "", nullptr, true, true, false, true}),
    [](const ::testing::TestParamInfo<FDirectoryRow>& Info) { return std::string(Info.param.Name); });

TEST_F(FVX_IOFilesTest, InstalledDirectoriesAreAbsoluteWithForwardSlashes)
{
    // Starts with text, so a getter that appended to its output would yield a relative path and
    // fail below.
    FString ApplicationPath(u"previous");
    FString ConfigPath(u"previous");
    UVX_IO::GetApplicationPath(ApplicationPath);
    UVX_IO::GetConfigPath(ConfigPath);
    for (const FString& Path : {ApplicationPath, ConfigPath})
    {
        EXPECT_FALSE(FPaths::IsRelative(Path)) << Path;
        EXPECT_FALSE(Path.Contains(u"\\")) << Path;
        EXPECT_FALSE(Path.Contains(u"/../")) << Path;
        // The closing slash lets callers append a file name directly.
        EXPECT_TRUE(Path.EndsWith(u"/", ESearchCase::CaseSensitive)) << Path;
    }
    EXPECT_TRUE(ApplicationPath.Equals(FPaths::ConvertRelativePathToFull(FPaths::RootDir())));
    EXPECT_TRUE(ConfigPath.EndsWith(u"/Quillmarsh/Config/", ESearchCase::CaseSensitive)) << ConfigPath;
}

TEST_F(FVX_IOFilesTest, MissingFileOrDirectoryReportsAndKeepsContents)
{
    // The second path is the temporary directory itself: it exists, but a directory is treated
    // like a missing file.
    for (const FString& Path : {Temp.Path("missing.txt"), Temp.Path()})
    {
        bool Result = true;
        FString Contents(u"kept");
        UVX_IO::GetFileContentsAsString(Path, Result, Contents);
        EXPECT_FALSE(Result);
        EXPECT_TRUE(Contents.Equals(u"kept"));
        const TArray<FScreenMessage>& Messages = GEngine->GetOnScreenDebugMessages();
        // Still one message in the second round, so the report with key 0 replaced the earlier one
        // instead of joining it.
        ASSERT_EQ(Messages.Num(), 1);
        EXPECT_EQ(Messages[0].Key, 0);
        EXPECT_TRUE(Messages[0].Text.Equals(u"GetFileContents: " + Path + u" does not exist.")) << Messages[0].Text;
        EXPECT_FLOAT_EQ(Messages[0].TimeToDisplay, 10.0f);
        EXPECT_EQ(Messages[0].Color, FColor(255, 0, 0, 255));
        EXPECT_TRUE(Messages[0].bNewerOnTop);
        EXPECT_EQ(Messages[0].TextScale, FVector2D(1.0, 1.0));
    }
}

TEST_F(FVX_IOFilesTest, FileThatCannotBeReadIsAFailure)
{
    // A named pipe exists but is not a regular file. It therefore gets past the "does not exist"
    // report and fails later, without a message.
    ASSERT_EQ(::mkfifo(Temp.Native("pipe").c_str(), 0600), 0);
    bool Result = true;
    FString Contents(u"kept");
    UVX_IO::GetFileContentsAsString(Temp.Path("pipe"), Result, Contents);
    EXPECT_FALSE(Result);
    EXPECT_TRUE(Contents.Equals(u"kept"));
    EXPECT_TRUE(GEngine->GetOnScreenDebugMessages().IsEmpty());
}

TEST_F(FVX_IOFilesTest, MarkedAndUnmarkedFilesReadAsTheSameText)
{
    Temp.Write("empty.txt", "");
    Temp.Write("utf8.txt", "caf\xC3\xA9");
    // The literal is split after the byte order mark because c, a and f are hex digits and would
    // otherwise extend the last escape.
    Temp.Write("utf8-marked.txt", "\xEF\xBB\xBF"
                                  "caf\xC3\xA9");
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end: 2 bytes of mark plus 4 characters of 2 bytes make 10.
    Temp.Write("utf16.txt", std::string("\xFF\xFE"
                                        "c\0a\0f\0\xE9\0",
                                        10));
    bool Result = false;
    FString Contents(u"previous");
    UVX_IO::GetFileContentsAsString(Temp.Path("empty.txt"), Result, Contents);
    EXPECT_TRUE(Result);
    EXPECT_TRUE(Contents.IsEmpty());
    for (const char* Name : {"utf8.txt", "utf8-marked.txt", "utf16.txt"})
    {
        // Reset in each round, so a success left over from the previous file cannot hide a
        // failure.
        Result = false;
        UVX_IO::GetFileContentsAsString(Temp.Path(Name), Result, Contents);
        EXPECT_TRUE(Result) << Name;
        // C3 A9 in UTF-8 and E9 00 in UTF-16 little endian are the same character, U+00E9.
        EXPECT_TRUE(Contents.Equals(u"caf\u00E9")) << Name;
    }
}

struct FWriteRow
{
    const char* Name;
    std::u16string Text;
    // The exact file contents expected, including any byte order mark.
    std::string Bytes;
};

void PrintTo(const FWriteRow& Row, std::ostream* Os)
{
    *Os << Row.Name;
}

class FVX_IOWriteTest : public FVX_IOFilesTest, public ::testing::WithParamInterface<FWriteRow>
{
};

TEST_P(FVX_IOWriteTest, WritesTheTextAndReadsItBack)
{
    const FWriteRow& Row = GetParam();
    bool Result = false;
    // Neither "new" nor "tree" exists yet, so the write has to create both levels.
    UVX_IO::WriteFileContentAsString(Temp.Path("new/tree"), u"out.txt", false, FString(Row.Text), Result);
    EXPECT_TRUE(Result);
    EXPECT_EQ(Temp.Read("new/tree/out.txt"), Row.Bytes);
    FString Contents;
    Result = false;
    UVX_IO::GetFileContentsAsString(Temp.Path("new/tree/out.txt"), Result, Contents);
    EXPECT_TRUE(Result);
    EXPECT_TRUE(Contents.Equals(FString(Row.Text)));
}

// Pure ASCII text is stored as one byte per character without a mark, and its CRLF is kept. One
// character above ASCII turns the whole file into marked UTF-16: "a" and U+00E9 become FF FE 61 00
// E9 00, 6 bytes. Empty text gives an empty file.
INSTANTIATE_TEST_SUITE_P(Rows, FVX_IOWriteTest,
                         ::testing::Values(FWriteRow{"Ascii", u"plain\r\ntext", "plain\r\ntext"},
                                           FWriteRow{"OneCharacterAboveAscii", u"a\u00E9",
                                                     std::string("\xFF\xFE"
                                                                 "a\0\xE9\0",
                                                                 6)},
                                           FWriteRow{"Empty", u"", ""}),
                         [](const ::testing::TestParamInfo<FWriteRow>& Info) { return std::string(Info.param.Name); });

TEST_F(FVX_IOFilesTest, ExistingTargetIsReplacedOnlyWhenAllowed)
{
    Temp.Write("out.txt", "old");
    // A refused overwrite does not touch Result, so either starting value comes back. Callers have
    // to preset it to false to notice the refusal.
    for (const bool bInitial : {true, false})
    {
        bool Result = bInitial;
        UVX_IO::WriteFileContentAsString(Temp.Path(), u"out.txt", false, u"new", Result);
        EXPECT_EQ(Result, bInitial);
        EXPECT_EQ(Temp.Read("out.txt"), "old");
    }
    bool Result = false;
    UVX_IO::WriteFileContentAsString(Temp.Path(), u"out.txt", true, u"new", Result);
    EXPECT_TRUE(Result);
    EXPECT_EQ(Temp.Read("out.txt"), "new");
}

TEST_F(FVX_IOFilesTest, FileNameJoinsWithABackslashEvenAfterASlash)
{
    bool Result = false;
    // The joined name is "dir/\a.txt", and the two separators in a row have to count as one.
    UVX_IO::WriteFileContentAsString(Temp.Path("dir/"), u"a.txt", false, u"x", Result);
    EXPECT_TRUE(Result);
    EXPECT_EQ(Temp.Read("dir/a.txt"), "x");

    // An empty directory part still gets its backslash, which then starts an absolute path.
    Result = false;
    // RightChop(1) removes the leading slash, and the helper's backslash takes its place:
    // "/a/b.txt" is passed as "a/b.txt" and joined to "\a/b.txt".
    UVX_IO::WriteFileContentAsString(FString(), Temp.Path("b.txt").RightChop(1), false, u"y", Result);
    EXPECT_TRUE(Result);
    EXPECT_EQ(Temp.Read("b.txt"), "y");
}

TEST_F(FVX_IOFilesTest, FailedSaveReportsFalse)
{
    std::filesystem::create_directories(Temp.Native("taken"));
    const FString LongName = FString::ChrN(300, u'n');
    // Two ways for the save itself to fail although the folder is fine: the name is taken by a
    // directory, or at 300 characters it exceeds the 255 that common file systems allow.
    for (const FString& FileName : {FString(u"taken"), LongName})
    {
        bool Result = true;
        UVX_IO::WriteFileContentAsString(Temp.Path(), FileName, true, u"text", Result);
        EXPECT_FALSE(Result) << FileName;
    }
    // "taken" is the single entry and is still empty, so the failed saves left no partial or
    // temporary file behind.
    EXPECT_EQ(Temp.CountEntries(), 1);
    EXPECT_EQ(Temp.CountEntries("taken"), 0);
}

TEST_F(FVX_IOFilesTest, DirectoryThatCannotBeMadeLeavesResultAlone)
{
    Temp.Write("file", "x");
    for (const bool bInitial : {true, false})
    {
        bool Result = bInitial;
        // "file" is a regular file, so no folder can be made below it. Unlike a failed save, which
        // sets false, this failure returns with Result as the caller had it.
        UVX_IO::WriteFileContentAsString(Temp.Path("file/sub"), u"out.txt", true, u"text", Result);
        EXPECT_EQ(Result, bInitial);
    }
    EXPECT_EQ(Temp.Read("file"), "x");
}
} // namespace
