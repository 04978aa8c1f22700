/*
 * Checks path text handling, the folders FPaths derives from the base directory, and the project
 * and target names those folders depend on. The text tests need no files, while the folder tests
 * build a staged tree in a temporary place and point -basedir at its Binaries/Linux folder.
 * Command line, project name and GForeignEngineDir are process-wide, so tests that change them
 * save the old values and restore them afterwards.
 */
#include "HAL/PlatformMisc.h"
#include "HAL/PlatformProcess.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/Paths.h"
#include "Containers/StringConv.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>

namespace
{
// Expected matters only when bOk is true; a failed collapse is checked against Input instead.
struct FCollapseRow
{
    const char16_t* Input;
    bool bOk;
    const char16_t* Expected;
};

// Rows are told apart by test names; the default printer would dump their padding bytes.
void PrintTo(const FCollapseRow&, std::ostream* Os)
{
    *Os << "FCollapseRow";
}

class FPathsCollapseTest : public ::testing::TestWithParam<FCollapseRow>
{
};

TEST_P(FPathsCollapseTest, RemovesDotSegments)
{
    const FCollapseRow& Row = GetParam();
    FString Path(Row.Input);
    EXPECT_EQ(FPaths::CollapseRelativeDirectories(Path), Row.bOk);
    // On failure the path must be left exactly as it was passed in.
    EXPECT_TRUE(Path.Equals(Row.bOk ? Row.Expected : Row.Input)) << ::testing::PrintToString(Path);
}

// Each ".." removes the folder before it, so "/x/Binaries/Linux/../../../" loses Linux, Binaries
// and x and ends as "/". Double slashes merge and backslashes become slashes. A path that climbs
// above its start, such as "a/../..", fails, while empty text succeeds.
INSTANTIATE_TEST_SUITE_P(Rows, FPathsCollapseTest,
                         ::testing::Values(FCollapseRow{u"/a/b/../c", true, u"/a/c"},
                                           FCollapseRow{u"/a/./b/", true, u"/a/b/"},
                                           FCollapseRow{u"/x/Binaries/Linux/../../../", true, u"/"},
                                           FCollapseRow{u"/s/Q/Binaries/Linux/../../../", true, u"/s/"},
                                           FCollapseRow{u"a//b", true, u"a/b"}, FCollapseRow{u"a/b/..", true, u"a/"},
                                           FCollapseRow{u"C:\\dir\\..\\file", true, u"C:/file"},
                                           FCollapseRow{u"../a", false, u""}, FCollapseRow{u"/..", false, u""},
                                           FCollapseRow{u"a/../..", false, u""}, FCollapseRow{u"", true, u""}));

TEST(FPathsTest, CombineJoinsWithSingleSlashesAndSkipsEmptyParts)
{
    EXPECT_TRUE(FPaths::Combine(FString(u"a"), u"b", "c").Equals(u"a/b/c"));
    // The slashes that meet between "a/" and "/b/" become one. The slash at the end stays, and the
    // empty last part adds none.
    EXPECT_TRUE(FPaths::Combine(FString(u"a/"), u"/b/", FString()).Equals(u"a/b/"));
    EXPECT_TRUE(FPaths::Combine(FString(), u"b").Equals(u"b"));
}

TEST(FPathsTest, FileNameParts)
{
    const FString Path(u"dir/sub.d/file.tar.gz");
    EXPECT_TRUE(FPaths::GetCleanFilename(Path).Equals(u"file.tar.gz"));
    // Only the last extension is cut, so "file.tar.gz" gives "file.tar".
    EXPECT_TRUE(FPaths::GetBaseFilename(Path).Equals(u"file.tar"));
    // Passing false keeps the folder in front of the name.
    EXPECT_TRUE(FPaths::GetBaseFilename(Path, false).Equals(u"dir/sub.d/file.tar"));
    EXPECT_TRUE(FPaths::GetExtension(Path).Equals(u"gz"));
    EXPECT_TRUE(FPaths::GetExtension(Path, true).Equals(u".gz"));
    EXPECT_TRUE(FPaths::GetPath(Path).Equals(u"dir/sub.d"));
    // The dot belongs to the folder "dir.d", so the file has no extension.
    EXPECT_TRUE(FPaths::GetExtension(FString(u"dir.d/noext")).IsEmpty());
    EXPECT_TRUE(FPaths::ChangeExtension(Path, u"zip").Equals(u"dir/sub.d/file.tar.zip"));
    FString Windows(u"a\\b\\c");
    FPaths::NormalizeFilename(Windows);
    EXPECT_TRUE(Windows.Equals(u"a/b/c"));
    EXPECT_TRUE(FPaths::IsRelative(u"a/b"));
    EXPECT_FALSE(FPaths::IsRelative(u"/a"));
    // A drive letter makes a path absolute even though it has no leading slash.
    EXPECT_FALSE(FPaths::IsRelative(u"C:/a"));
}

class FPathsDirsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SavedCommandLine = FCommandLine::Get();
        SavedProjectName = FApp::GetProjectName();
        // The process id keeps test programs that run at the same time out of each other's folder,
        // which TearDown deletes.
        TempDir = std::filesystem::temp_directory_path() /
                  ("CoreTests_Paths_" + std::to_string(FPlatformProcess::GetCurrentProcessId()));
        std::filesystem::create_directories(TempDir / "Stage" / "Quillmarsh" / "Binaries" / "Linux");
    }

    void TearDown() override
    {
        // Both setters take text from the saved copies, since the process-wide values were
        // overwritten by the test.
        FCommandLine::Set(*SavedCommandLine);
        FApp::SetProjectName(*SavedProjectName);
        std::filesystem::remove_all(TempDir);
    }

    FString SavedCommandLine;
    FString SavedProjectName;
    std::filesystem::path TempDir;
};

TEST_F(FPathsDirsTest, BaseDirIsTheExecutableFolder)
{
    // Without this, a -basedir given to the test program would be used instead of the executable's
    // folder.
    FCommandLine::Set(u"");
    // On Linux this link leads to the running program's file, which gives an expected value that
    // does not depend on FPlatformProcess.
    const std::filesystem::path Exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_TRUE(FString(FPlatformProcess::ExecutablePath()).Equals(StringFromUTF8(Exe.string())));
    EXPECT_TRUE(FPaths::BaseDir().Equals(StringFromUTF8(Exe.parent_path().string() + "/")));
}

TEST_F(FPathsDirsTest, BaseDirOverrideDrivesTheProjectLayout)
{
    const std::string Binaries = (TempDir / "Stage" / "Quillmarsh" / "Binaries" / "Linux").string();
    // The quotes keep the path in one piece if the temporary folder's name has spaces.
    FCommandLine::Set(*(FString(u"-log -basedir=\"") + StringFromUTF8(Binaries) + u"\""));
    FApp::SetProjectName(u"Quillmarsh");
    const FString Stage = StringFromUTF8((TempDir / "Stage").string() + "/");
    EXPECT_TRUE(FPaths::BaseDir().Equals(StringFromUTF8(Binaries + "/")));
    // The base directory is Stage/Quillmarsh/Binaries/Linux/, so the root lies three folders up,
    // and the project and engine folders are then named from there.
    EXPECT_TRUE(FPaths::RootDir().Equals(Stage));
    EXPECT_TRUE(FPaths::ProjectDir().Equals(Stage + u"Quillmarsh/"));
    EXPECT_TRUE(FPaths::ProjectConfigDir().Equals(Stage + u"Quillmarsh/Config/"));
    EXPECT_TRUE(FPaths::EngineDir().Equals(Stage + u"Engine/"));
    EXPECT_TRUE(FPaths::DirectoryExists(FPaths::ProjectDir()));

    // A relative path starts at the base directory, so "../../" climbs out of Linux and Binaries
    // and lands in Quillmarsh.
    const FString Full = FPaths::ConvertRelativePathToFull(u"../../Content/a.graph");
    EXPECT_TRUE(Full.Equals(Stage + u"Quillmarsh/Content/a.graph")) << ::testing::PrintToString(Full);
}

TEST_F(FPathsDirsTest, ConvertRelativePathToFullAgainstExplicitBase)
{
    EXPECT_TRUE(FPaths::ConvertRelativePathToFull(u"/base/dir/", u"x/../y.txt").Equals(u"/base/dir/y.txt"));
    // An absolute path ignores the base but still has its "./" removed.
    EXPECT_TRUE(FPaths::ConvertRelativePathToFull(u"/base/dir", u"/abs/./f").Equals(u"/abs/f"));
    EXPECT_TRUE(FPaths::ConvertRelativePathToFull(u"C:\\base", u"sub\\f").Equals(u"C:/base/sub/f"));
}

TEST_F(FPathsDirsTest, FileAndDirectoryExistence)
{
    const std::filesystem::path File = TempDir / "file.txt";
    // The unnamed stream is destroyed at the end of the statement, so the file is written and
    // closed before the checks look for it.
    std::ofstream(File) << "x";
    EXPECT_TRUE(FPaths::FileExists(StringFromUTF8(File.string())));
    EXPECT_FALSE(FPaths::DirectoryExists(StringFromUTF8(File.string())));
    EXPECT_TRUE(FPaths::DirectoryExists(StringFromUTF8(TempDir.string())));
    EXPECT_FALSE(FPaths::FileExists(StringFromUTF8((TempDir / "missing").string())));
}

TEST(FAppTest, ProjectAndTargetNamesAreBoundedCopies)
{
    // Held as FString copies, so the old names survive the setters below.
    const FString SavedProject = FApp::GetProjectName();
    const FString SavedTarget = FPlatformMisc::GetUBTTargetName();
    const FString Long = FString::ChrN(200, u'n');
    FApp::SetProjectName(*Long);
    // 200 characters go in and 63 are kept; longer project names are cut without a failure being
    // reported here.
    EXPECT_EQ(FString(FApp::GetProjectName()).Len(), 63);
    FPlatformMisc::SetUBTTargetName(*Long);
    EXPECT_EQ(FString(FPlatformMisc::GetUBTTargetName()).Len(), FPlatformMisc::MaxTargetNameSize - 1);
    FApp::SetProjectName(*SavedProject);
    FPlatformMisc::SetUBTTargetName(*SavedTarget);
    // The Shipping flag is asked first, then Debug, and Development is what remains when neither
    // is set.
    EXPECT_EQ(FApp::GetBuildConfiguration(),
              UE_BUILD_SHIPPING ? EBuildConfiguration::Shipping
                                : (UE_BUILD_DEBUG ? EBuildConfiguration::Debug : EBuildConfiguration::Development));
}

TEST(FPlatformMiscTest, TargetNameDefaultsToUnrealGame)
{
    // This sees the default only while nothing has left another target name behind, which is why
    // the test above restores the one it found.
    EXPECT_TRUE(FString(FPlatformMisc::GetUBTTargetName()).Equals(u"UnrealGame"));
}

/** A staged layout under a fresh folder, made the base directory, and a foreign engine installation beside it. */
class FEngineDirTest : public ::testing::Test
{
protected:
    // Sets up a stage that has a project but no Engine folder, beside a foreign engine that does
    // have Binaries. Tests then add or remove folders to change which engine is chosen.
    void SetUp() override
    {
        SavedCommandLine = FCommandLine::Get();
        SavedForeign = GForeignEngineDir;
        SavedProject = FApp::GetProjectName();
        FApp::SetProjectName(u"Quillmarsh");
        std::filesystem::create_directories(Temp.Native("Stage/Quillmarsh/Binaries/Linux"));
        std::filesystem::create_directories(Temp.Native("Foreign/Engine/Binaries"));
        FCommandLine::Set(*(FString(u"-basedir=") + Temp.Path("Stage/Quillmarsh/Binaries/Linux")));
        ForeignText = Temp.Path("Foreign/Engine/");
        // GForeignEngineDir is a bare pointer into ForeignText, so that string must not change or
        // go away while the pointer is set. TearDown puts the old pointer back while the member is
        // still alive.
        GForeignEngineDir = *ForeignText;
    }

    void TearDown() override
    {
        GForeignEngineDir = SavedForeign;
        FCommandLine::Set(*SavedCommandLine);
        FApp::SetProjectName(*SavedProject);
    }

    FTempDirectory Temp;
    FString SavedCommandLine;
    const TCHAR* SavedForeign = nullptr;
    FString SavedProject;
    FString ForeignText;
};

TEST_F(FEngineDirTest, ForeignEngineServesOnlyWhenTheLayoutHasNoEngineWithBinaries)
{
    EXPECT_TRUE(FPaths::EngineDir().Equals(Temp.Path("Foreign/Engine/")));
    // The root follows the chosen engine and becomes the folder above it, while the project folder
    // stays in the stage.
    EXPECT_TRUE(FPaths::RootDir().Equals(Temp.Path("Foreign/")));
    EXPECT_TRUE(FPaths::ProjectDir().Equals(Temp.Path("Stage/Quillmarsh/")));

    // An engine folder without Binaries is not an engine directory.
    std::filesystem::create_directories(Temp.Native("Stage/Engine"));
    EXPECT_TRUE(FPaths::EngineDir().Equals(Temp.Path("Foreign/Engine/")));

    // Adding Binaries makes the stage's own engine count, and it takes precedence over the foreign
    // one. The same calls now give other results, so the answer must not be kept from the first
    // call.
    std::filesystem::create_directories(Temp.Native("Stage/Engine/Binaries"));
    EXPECT_TRUE(FPaths::EngineDir().Equals(Temp.Path("Stage/Engine/")));
    EXPECT_TRUE(FPaths::RootDir().Equals(Temp.Path("Stage/")));
}

TEST_F(FEngineDirTest, WithoutAnyEngineTheLayoutsOwnFolderStands)
{
    // Without Binaries the foreign folder no longer counts. The answer falls back to
    // Stage/Engine/, although that folder was never created in this test.
    std::filesystem::remove_all(Temp.Native("Foreign/Engine/Binaries"));
    EXPECT_TRUE(FPaths::EngineDir().Equals(Temp.Path("Stage/Engine/")));
    // A null foreign directory must lead to the same fallback.
    GForeignEngineDir = nullptr;
    EXPECT_TRUE(FPaths::EngineDir().Equals(Temp.Path("Stage/Engine/")));
}

// Expected is compared in every row, so rows with bReplaced false hold the name set in SetUp.
struct FProjectRow
{
    const char16_t* CommandLine;
    bool bReplaced;
    std::u16string Expected;
};

void PrintTo(const FProjectRow& Row, std::ostream* Os)
{
    *Os << FString(Row.CommandLine);
}

class FProjectFromCommandLineTest : public ::testing::TestWithParam<FProjectRow>
{
protected:
    void SetUp() override
    {
        SavedProject = FApp::GetProjectName();
        // Gives each row a known starting name, which must still be there when the command line
        // names no project.
        FApp::SetProjectName(u"Quillmarsh");
    }
    void TearDown() override { FApp::SetProjectName(*SavedProject); }

    FString SavedProject;
};

TEST_P(FProjectFromCommandLineTest, ProjectNamedOnTheCommandLineReplacesTheProjectName)
{
    const FProjectRow& Row = GetParam();
    EXPECT_EQ(FApp::SetProjectNameFromCommandLine(Row.CommandLine), Row.bReplaced);
    EXPECT_EQ(FString(FApp::GetProjectName()).View(), Row.Expected);
}

// A project may be a bare name or a quoted path, from which folder and extension are dropped, so
// "/games/My Game/Marsh.project" gives "Marsh". A missing or empty value keeps the old name and
// returns false. The last row has 70 letters and is cut to 63, yet still counts as replaced.
INSTANTIATE_TEST_SUITE_P(
    Rows, FProjectFromCommandLineTest,
    ::testing::Values(FProjectRow{u"-log -project=Other", true, u"Other"},
                      FProjectRow{u"-project=\"/games/My Game/Marsh.project\"", true, u"Marsh"},
                      FProjectRow{u"-log", false, u"Quillmarsh"}, FProjectRow{u"-project=", false, u"Quillmarsh"},
                      FProjectRow{u"-project=ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ",
                                  true, u"ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABC"}));
} // namespace
