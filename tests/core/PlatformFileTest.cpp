/*
 * Exercises the platform file layer on a real temporary folder: existence checks, making and
 * removing directories, path resolution, read handles and atomic replacement. Paths reach the
 * calls under test through Temp.Path() or, in the base-directory tests, as relative literals,
 * while the outcome is also checked with FTempDirectory and POSIX calls that do not depend on the
 * layer being tested. The base-directory tests change the command line, which the whole process
 * shares, and put it back afterwards.
 */
#include "HAL/PlatformFile.h"
#include "HAL/PlatformFileManager.h"
#include "HAL/PlatformProcess.h"
#include "Misc/CommandLine.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace
{
// GoogleTest builds a new fixture object for each test, so every test gets its own Temp, whereas
// PlatformFile refers to the one object the manager hands out and is shared by all of them.
class FPlatformFileTest : public ::testing::Test
{
protected:
    IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
    FTempDirectory Temp;
};

/** Makes the temporary folder the engine's base directory for the test, as `-basedir=` does for the game. */
class FPlatformFileBaseDirTest : public FPlatformFileTest
{
protected:
    // Builds an argument such as -basedir="/tmp/x/" from the folder /tmp/x. The quotes keep a path
    // with spaces together as one value, and the added slash ends the folder name.
    void SetUp() override
    {
        // The text is copied into an FString before Set replaces it, because TearDown needs the
        // old value.
        SavedCommandLine = FCommandLine::Get();
        FCommandLine::Set(*(FString(u"-basedir=\"") + Temp.Path() + u"/\""));
    }
    // GoogleTest calls this even when an ASSERT ended the test body early, so a later test does
    // not inherit a base directory that has been removed.
    void TearDown() override { FCommandLine::Set(*SavedCommandLine); }

    FString SavedCommandLine;
};

TEST_F(FPlatformFileTest, ExistenceTellsFilesFromDirectories)
{
    Temp.Write("file.txt", "x");
    // A pipe is neither a regular file nor a directory. FileExists must still report it, so the
    // rule being fixed is "exists and is not a directory".
    ASSERT_EQ(::mkfifo(Temp.Native("pipe").c_str(), 0600), 0);
    EXPECT_TRUE(PlatformFile.FileExists(*Temp.Path("file.txt")));
    EXPECT_TRUE(PlatformFile.FileExists(*Temp.Path("pipe")));
    EXPECT_FALSE(PlatformFile.FileExists(*Temp.Path()));
    EXPECT_FALSE(PlatformFile.FileExists(*Temp.Path("missing")));
    EXPECT_TRUE(PlatformFile.DirectoryExists(*Temp.Path()));
    EXPECT_FALSE(PlatformFile.DirectoryExists(*Temp.Path("file.txt")));
    EXPECT_FALSE(PlatformFile.DirectoryExists(*Temp.Path("missing")));
}

TEST_F(FPlatformFileTest, CreateDirectoryMakesOnlyTheLastComponent)
{
    Temp.Write("file.txt", "x");
    EXPECT_TRUE(PlatformFile.CreateDirectory(*Temp.Path("new")));
    EXPECT_TRUE(PlatformFile.DirectoryExists(*Temp.Path("new")));
    EXPECT_TRUE(PlatformFile.CreateDirectory(*Temp.Path("new")));
    // CreateDirectory also succeeds when the name belongs to a regular file. A true result
    // therefore does not prove that a directory is there; DirectoryExists has to be asked for
    // that.
    EXPECT_TRUE(PlatformFile.CreateDirectory(*Temp.Path("file.txt")));
    EXPECT_FALSE(PlatformFile.CreateDirectory(*Temp.Path("absent/child")));
    EXPECT_FALSE(Temp.Exists("absent"));
}

TEST_F(FPlatformFileTest, DeleteDirectoryRemovesOnlyEmptyDirectories)
{
    // Writing the file also brings its parent folder "full" into being, which gives the test a
    // directory that is not empty.
    Temp.Write("full/file.txt", "x");
    ASSERT_TRUE(PlatformFile.CreateDirectory(*Temp.Path("empty")));
    EXPECT_TRUE(PlatformFile.DeleteDirectory(*Temp.Path("empty")));
    EXPECT_FALSE(Temp.Exists("empty"));
    EXPECT_FALSE(PlatformFile.DeleteDirectory(*Temp.Path("full")));
    EXPECT_EQ(Temp.Read("full/file.txt"), "x");
    // Deleting a directory that does not exist counts as success, so a caller may repeat the call.
    EXPECT_TRUE(PlatformFile.DeleteDirectory(*Temp.Path("missing")));
}

TEST_F(FPlatformFileTest, CreateDirectoryTreeMakesEveryMissingParent)
{
    // Mixes both separators and ends in one. The path must be split into a, a/b and a/b/c, with no
    // extra component for the trailing slash.
    EXPECT_TRUE(PlatformFile.CreateDirectoryTree(*Temp.Path("a/b\\c/")));
    EXPECT_TRUE(Temp.Exists("a/b/c"));
    EXPECT_TRUE(PlatformFile.CreateDirectoryTree(*Temp.Path("a/b")));
    Temp.Write("blocker", "x");
    EXPECT_FALSE(PlatformFile.CreateDirectoryTree(*Temp.Path("blocker/sub")));
    // Here the tree version is stricter than CreateDirectory: a regular file in the place of the
    // last component is a failure, not an existing result.
    EXPECT_FALSE(PlatformFile.CreateDirectoryTree(*Temp.Path("blocker")));
}

TEST_F(FPlatformFileTest, BackslashesAreSeparators)
{
    Temp.Write("dir/file.txt", "x");
    // For POSIX calls a backslash is an ordinary character in a name. Without conversion the
    // lookup would be for one entry called "dir\file.txt" and would fail.
    FString Windows = Temp.Path("dir\\file.txt");
    EXPECT_TRUE(PlatformFile.FileExists(*Windows));
    EXPECT_TRUE(PlatformFile.DirectoryExists(*Temp.Path("dir\\")));
}

TEST_F(FPlatformFileBaseDirTest, RelativePathsResolveAgainstTheBaseDirectory)
{
    // The process's current directory stays elsewhere: only the base directory counts.
    ASSERT_NE(FPlatformProcess::GetCurrentWorkingDirectory(), Temp.Path() + u"/");
    Temp.Write("sub/file.txt", "x");
    // With the base directory /tmp/x/, this looks for /tmp/x/sub/file.txt.
    EXPECT_TRUE(PlatformFile.FileExists(u"sub/file.txt"));
    EXPECT_TRUE(PlatformFile.FileExists(u"sub\\file.txt"));
    EXPECT_TRUE(PlatformFile.DirectoryExists(u""));
    EXPECT_TRUE(PlatformFile.CreateDirectoryTree(u"made\\here"));
    EXPECT_TRUE(Temp.Exists("made/here"));
}

TEST_F(FPlatformFileBaseDirTest, EmptyPathIsADirectoryThatIsNeverRemoved)
{
    // The base directory is empty here, so only the empty path itself keeps it from being removed.
    ASSERT_EQ(Temp.CountEntries(), 0);
    EXPECT_TRUE(PlatformFile.DirectoryExists(u""));
    EXPECT_TRUE(PlatformFile.CreateDirectory(u""));
    EXPECT_FALSE(PlatformFile.DeleteDirectory(u""));
    EXPECT_TRUE(std::filesystem::is_directory(Temp.Native()));
}

TEST_F(FPlatformFileTest, OpenReadRefusesWhatIsNoRegularFile)
{
    Temp.Write("file.txt", "abc");
    ASSERT_EQ(::mkfifo(Temp.Native("pipe").c_str(), 0600), 0);
    // OpenRead returns a raw pointer that the caller owns, so the unique_ptr closes the file by
    // deleting the handle when the test ends.
    const std::unique_ptr<IFileHandle> Handle(PlatformFile.OpenRead(*Temp.Path("file.txt")));
    ASSERT_NE(Handle, nullptr);
    EXPECT_EQ(Handle->Size(), 3);
    uint8 Bytes[4] = {};
    EXPECT_TRUE(Handle->Read(Bytes, 3));
    // The first read took all 3 bytes, so asking for 1 more must fail rather than report a short
    // read as success.
    EXPECT_FALSE(Handle->Read(Bytes, 1));
    // A plain blocking open of a pipe for reading waits until a writer appears. If the refusal
    // were lost, this line could hang instead of failing.
    EXPECT_EQ(PlatformFile.OpenRead(*Temp.Path("pipe")), nullptr);
    EXPECT_EQ(PlatformFile.OpenRead(*Temp.Path()), nullptr);
    EXPECT_EQ(PlatformFile.OpenRead(*Temp.Path("missing")), nullptr);
}

TEST_F(FPlatformFileTest, AtomicWriteReplacesTheFileAndKeepsItsPermissions)
{
    Temp.Write("file.txt", "old content");
    // Setting the mode explicitly makes the check independent of the umask. A replacement file
    // that is simply renamed into place would bring its own mode with it.
    ASSERT_EQ(::chmod(Temp.Native("file.txt").c_str(), 0640), 0);
    EXPECT_TRUE(PlatformFile.WriteFileAtomically(*Temp.Path("file.txt"), reinterpret_cast<const uint8*>("new"), 3));
    // Also proves that the old length is gone: writing 3 bytes over "old content" without
    // truncation would read back as "new content".
    EXPECT_EQ(Temp.Read("file.txt"), "new");
    struct stat Info;
    ASSERT_EQ(::stat(Temp.Native("file.txt").c_str(), &Info), 0);
    // The mask drops the file type bits that st_mode also holds and leaves the permission, set-id
    // and sticky bits.
    EXPECT_EQ(Info.st_mode & 07777, 0640u);
    // A single entry means that no temporary file was left beside the target.
    EXPECT_EQ(Temp.CountEntries(), 1);
}

TEST_F(FPlatformFileTest, AtomicWriteThroughALinkReplacesTheLinkedFile)
{
    Temp.Write("real.txt", "old");
    ASSERT_EQ(::symlink(Temp.Native("real.txt").c_str(), Temp.Native("link.txt").c_str()), 0);
    EXPECT_TRUE(PlatformFile.WriteFileAtomically(*Temp.Path("link.txt"), reinterpret_cast<const uint8*>("new"), 3));
    EXPECT_EQ(Temp.Read("real.txt"), "new");
    struct stat Info;
    // lstat describes the link itself. stat would follow it to real.txt and could not tell whether
    // the link had been replaced by a file.
    ASSERT_EQ(::lstat(Temp.Native("link.txt").c_str(), &Info), 0);
    EXPECT_TRUE(S_ISLNK(Info.st_mode));
}

TEST_F(FPlatformFileTest, AtomicWriteThroughADanglingLinkCreatesItsTargetAndKeepsTheLink)
{
    // One link made with a relative target, one through a second link; neither target exists yet.
    ASSERT_TRUE(PlatformFile.CreateDirectory(*Temp.Path("sub")));
    // A relative link target counts from the folder that holds the link, not from the current
    // directory, so this one leads to sub/first.txt inside Temp.
    ASSERT_EQ(::symlink("sub/first.txt", Temp.Native("relative.txt").c_str()), 0);
    // symlink does not need its target to exist, so chained.txt can be made before middle.txt. The
    // full chain is chained.txt, middle.txt, sub/second.txt.
    ASSERT_EQ(::symlink(Temp.Native("middle.txt").c_str(), Temp.Native("chained.txt").c_str()), 0);
    ASSERT_EQ(::symlink(Temp.Native("sub/second.txt").c_str(), Temp.Native("middle.txt").c_str()), 0);
    EXPECT_TRUE(PlatformFile.WriteFileAtomically(*Temp.Path("relative.txt"), reinterpret_cast<const uint8*>("one"), 3));
    EXPECT_TRUE(PlatformFile.WriteFileAtomically(*Temp.Path("chained.txt"), reinterpret_cast<const uint8*>("two"), 3));
    EXPECT_EQ(Temp.Read("sub/first.txt"), "one");
    EXPECT_EQ(Temp.Read("sub/second.txt"), "two");
    for (const char* Link : {"relative.txt", "chained.txt", "middle.txt"})
    {
        struct stat Info;
        ASSERT_EQ(::lstat(Temp.Native(Link).c_str(), &Info), 0) << Link;
        EXPECT_TRUE(S_ISLNK(Info.st_mode)) << Link;
    }
}

TEST_F(FPlatformFileTest, AtomicWriteThroughALinkLoopFailsAndKeepsTheLinks)
{
    // a leads to b and b back to a, so following the links never reaches a file and the write has
    // to give up.
    ASSERT_EQ(::symlink(Temp.Native("b").c_str(), Temp.Native("a").c_str()), 0);
    ASSERT_EQ(::symlink(Temp.Native("a").c_str(), Temp.Native("b").c_str()), 0);
    EXPECT_FALSE(PlatformFile.WriteFileAtomically(*Temp.Path("a"), reinterpret_cast<const uint8*>("x"), 1));
    struct stat Info;
    ASSERT_EQ(::lstat(Temp.Native("a").c_str(), &Info), 0);
    EXPECT_TRUE(S_ISLNK(Info.st_mode));
    EXPECT_EQ(Temp.CountEntries(), 2);
}

TEST_F(FPlatformFileTest, FailedAtomicWriteLeavesNothingBehind)
{
    ASSERT_TRUE(PlatformFile.CreateDirectory(*Temp.Path("dir")));
    const std::string LongName(300, 'n');
    // Three different causes of failure: a directory already has the name, a 300-character name
    // exceeds the usual limit of 255 bytes, and the parent folder is missing.
    for (const FString& Target : {Temp.Path("dir"), Temp.Path(LongName), Temp.Path("absent/file.txt")})
    {
        EXPECT_FALSE(PlatformFile.WriteFileAtomically(*Target, reinterpret_cast<const uint8*>("x"), 1)) << Target;
    }
    // Only "dir" itself may remain. The next check looks inside it as well, since leftovers could
    // land there too.
    EXPECT_EQ(Temp.CountEntries(), 1);
    EXPECT_EQ(Temp.CountEntries("dir"), 0);
}
} // namespace
