/*
 * Runs the built game as a separate program and judges it by exit code and printed output. Some
 * tests use graphs from the test data or the staged content; the folder tests write their own into
 * a temporary directory. Exit code 0 means the graph ran or was listed, 1 that it has an error,
 * and 2 that its file could not be read. Arguments are written as for the shell, so paths that may
 * hold special characters are quoted.
 */
#include "GameRun.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace
{
std::string Graph(const char* Name)
{
    return Quoted(std::string(VX_TEST_GRAPHS_DIR) + "/" + Name);
}

// Prints one known line, so that a test can compare the whole output and see that exactly this
// graph ran.
const char* const MarkerGraph = R"(event Main
    print "marker graph ran"
end
)";

/** A fresh folder of the test's own (from mkdtemp), removed with everything in it when the test ends. */
class GameExecutableFolderTest : public testing::Test
{
protected:
    /** Writes Text to the file Name in the folder; returns its path. */
    std::string Write(const std::string& Name, const std::string& Text) const
    {
        Folder.Write(Name, Text);
        return Folder.Native(Name);
    }

    /** Runs the game in the folder with Arguments (written as for the shell). */
    FRunResult RunIn(const std::string& Arguments) const { return RunGame(Arguments, Dir); }

    FTempDirectory Folder;
    // Must stay below Folder: members are initialised in the order of declaration, and this one
    // reads the folder's path.
    const std::string Dir = Folder.Native();
};
} // namespace

TEST(GameExecutableTest, RunsTheDefaultGraphWhenNoneIsNamed)
{
    const FRunResult Result = RunGame("");
    EXPECT_EQ(Result.ExitCode, 0) << Result.Output;
    EXPECT_NE(Result.Output.find("point"), std::string::npos) << Result.Output;
    EXPECT_NE(Result.Output.find("distance 5"), std::string::npos) << Result.Output;
}

TEST(GameExecutableTest, QueriesExamplePrintsWhatTheGameKnowsOfItself)
{
    const std::string Executable = VX_GAME_EXECUTABLE;
    // Cuts the executable's name off its path and goes two folders up: /r/x/y/Game leads to
    // /r/x/y/../../Content, which is /r/Content.
    const std::string Example =
        Executable.substr(0, Executable.rfind('/')) + "/../../Content/Graphs/system/Queries.graph";
    const FRunResult Result = RunGame("'" + Example + "'");
    EXPECT_EQ(Result.ExitCode, 0) << Result.Output;
    for (const char* Line :
         {"build Shipping platform Windows\n", "\naddress ", "network mode VXNM_Standalone\n", "headset worn false\n"})
    {
        EXPECT_NE(Result.Output.find(Line), std::string::npos) << Line << " in " << Result.Output;
    }
}

TEST(GameExecutableTest, FixedSeedRepeatsTheRandomSequence)
{
    const FRunResult First = RunGame(Graph("RandomPoints.graph") + " -FixedSeed");
    // A second run of the program, so the equal sequence has to come from the switch and not from
    // state kept between runs.
    const FRunResult Second = RunGame(Graph("RandomPoints.graph") + " -FixedSeed");
    ASSERT_EQ(First.ExitCode, 0) << First.Output;
    ASSERT_EQ(Second.ExitCode, 0) << Second.Output;
    // Without this check, two runs that print nothing would compare as equal.
    EXPECT_FALSE(First.Output.empty());
    EXPECT_EQ(First.Output, Second.Output);
}

TEST(GameExecutableTest, BrokenGraphReportsWhereAndFails)
{
    const FRunResult Result = RunGame(Graph("Broken.graph"));
    // A graph that can be read but has an error gives 1, which sets it apart from the 2 for an
    // unreadable file. The ":2:" expected below is the line of the error.
    EXPECT_EQ(Result.ExitCode, 1);
    EXPECT_NE(Result.Output.find("Broken.graph:2:"), std::string::npos) << Result.Output;
    EXPECT_NE(Result.Output.find("error:"), std::string::npos) << Result.Output;
}

TEST(GameExecutableTest, MissingGraphFileFails)
{
    const FRunResult Result = RunGame("/nonexistent/Nothing.graph");
    EXPECT_EQ(Result.ExitCode, 2) << Result.Output;
}

namespace
{
/** The text after "<Label> " up to the end of its line in Output; empty when the label is absent. */
std::string ValueAfter(const std::string& Output, const std::string& Label)
{
    const size_t Start = Output.find(Label + " ");
    if (Start == std::string::npos)
    {
        return std::string();
    }
    const size_t ValueStart = Start + Label.size() + 1;
    // For the output "config path /a/\n" and the label "config path", Start is 0, ValueStart is 12
    // and the newline is at 15, so 3 characters, "/a/", are returned. If no newline follows, the
    // count becomes very large and substr stops at the end of the output.
    return Output.substr(ValueStart, Output.find('\n', ValueStart) - ValueStart);
}
} // namespace

TEST(GameExecutableTest, FilesExampleReadsWhatItWroteAndNamesStagedDirectories)
{
    const std::filesystem::path Staged =
        std::filesystem::path(VX_GAME_EXECUTABLE).parent_path() / "../../Content/Graphs/files/Files.graph";
    const FRunResult Result = RunGame("'" + Staged.string() + "'");
    ASSERT_EQ(Result.ExitCode, 0) << Result.Output;
    EXPECT_NE(Result.Output.find("written true read true Written by the files example."), std::string::npos)
        << Result.Output;
    EXPECT_NE(Result.Output.find("ini value Saved/Files/Note.txt"), std::string::npos) << Result.Output;
    EXPECT_NE(Result.Output.find("directory made true removed true"), std::string::npos) << Result.Output;
    const std::string ApplicationPath = ValueAfter(Result.Output, "application path");
    const std::string ConfigPath = ValueAfter(Result.Output, "config path");
    // "Engine/Binaries" is appended directly, so this also requires the printed application path
    // to end in a slash.
    EXPECT_TRUE(std::filesystem::is_directory(ApplicationPath + "Engine/Binaries")) << ApplicationPath;
    EXPECT_TRUE(std::filesystem::is_directory(ConfigPath)) << ConfigPath;
    EXPECT_TRUE(ConfigPath.ends_with("/Quillmarsh/Config/")) << ConfigPath;
}

TEST_F(GameExecutableFolderTest, PathsThatAreNotGraphFilesCannotBeRead)
{
    const std::string Fifo = Dir + "/Pipe.graph";
    ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
    // Each path fails in its own way: a directory has no content to read, /dev/zero never ends,
    // opening a pipe without a writer can block, and /proc/self/mem looks like a regular file but
    // cannot be read from its start. A test that hangs here points to a path that was read without
    // being checked first.
    for (const std::string& Path : {Dir, std::string("/dev/zero"), Fifo, std::string("/proc/self/mem")})
    {
        const FRunResult Result = RunGame("'" + Path + "'");
        EXPECT_EQ(Result.ExitCode, 2) << Path << "\n" << Result.Output;
        // The whole output is compared, so nothing else may be printed before or after the
        // message.
        EXPECT_EQ(Result.Output, Path + ": error: cannot read file\n") << Path;
    }
}

TEST_F(GameExecutableFolderTest, GraphPathIsOpenedAsGivenEvenWhenNotUtf8OrStartingWithADash)
{
    // In the first name the byte E9 is followed by a dot, which is not valid UTF-8, so the path
    // must be passed on as raw bytes. The second looks like a switch but names an existing file.
    for (const char* Name : {"Caf\xE9.graph", "-Dash.graph"})
    {
        Write(Name, MarkerGraph);
        // Runs inside the folder with the bare name, because an absolute path would start with a
        // slash and hide the leading dash.
        const FRunResult Result = RunIn(std::string("'") + Name + "'");
        EXPECT_EQ(Result.ExitCode, 0) << Name << "\n" << Result.Output;
        EXPECT_EQ(Result.Output, "marker graph ran\n") << Name;
    }
    // After "--" an argument is a path even if it starts with a dash and no such file exists. The
    // result is therefore a read error, not a report of an unknown switch.
    const FRunResult AfterDoubleDash = RunIn("-FixedSeed -- -Missing.graph");
    EXPECT_EQ(AfterDoubleDash.ExitCode, 2) << AfterDoubleDash.Output;
    EXPECT_NE(AfterDoubleDash.Output.find("-Missing.graph: error: cannot read file"), std::string::npos)
        << AfterDoubleDash.Output;
}

TEST_F(GameExecutableFolderTest, UnknownSwitchesAndExtraPathsAreReportedAndIgnored)
{
    const std::string First = Write("First.graph", MarkerGraph);
    // The first path wins and the later one is only reported. -FixedSeed stands after the path to
    // show that switches are recognised there too.
    const FRunResult Result = RunGame("-Bogus '" + First + "' -FixedSeed Second.graph");
    EXPECT_EQ(Result.ExitCode, 0) << Result.Output;
    EXPECT_NE(Result.Output.find("ignored unknown switch '-Bogus'\n"), std::string::npos) << Result.Output;
    EXPECT_NE(Result.Output.find("ignored extra graph path 'Second.graph'\n"), std::string::npos) << Result.Output;
    EXPECT_NE(Result.Output.find("marker graph ran\n"), std::string::npos) << Result.Output;
    EXPECT_EQ(Result.Output.find("-FixedSeed"), std::string::npos) << "a known switch is not reported";
}

TEST_F(GameExecutableFolderTest, DisassembleListsEachFunctionsBytecodeInsteadOfRunning)
{
    // Helper is written after Main so that source order and name order differ; otherwise the order
    // check below would prove nothing.
    const std::string Graph = Write("Road.graph", R"(var P: Vector2D

event Main
    P = VX_Math.GetPointOnCircle(Vector2D(0, 0), 1.0, 90.0)
    print "ran"
end

function Helper()
end
)");
    const FRunResult Result = RunGame("-disassemble '" + Graph + "'");
    ASSERT_EQ(Result.ExitCode, 0) << Result.Output;
    EXPECT_EQ(Result.Output.find("ran\n"), std::string::npos) << "the graph is listed, not run";
    const size_t Helper = Result.Output.find("function Helper\n");
    const size_t Main = Result.Output.find("function Main\n");
    ASSERT_NE(Helper, std::string::npos) << Result.Output;
    ASSERT_NE(Main, std::string::npos) << Result.Output;
    EXPECT_LT(Helper, Main) << "functions in name order";
    for (const char* Line : {"0000 EX_Let P\n", "  EX_FinalFunction /Script/VornlexLib.VX_Math:GetPointOnCircle\n",
                             "    EX_Vector2DConst 0 0\n", "    EX_FloatConst 90\n", " EX_Return\n"})
    {
        // The search starts at Main's heading, so a line from Helper's listing, which comes
        // earlier, cannot satisfy it. The leading spaces in the patterns check the nesting: the
        // call sits below EX_Let and its arguments one step deeper.
        EXPECT_NE(Result.Output.find(Line, Main), std::string::npos) << Line << Result.Output;
    }
    // Listing a file that cannot be read gives the same exit code as trying to run it.
    EXPECT_EQ(RunGame("-disassemble '" + Dir + "/Missing.graph'").ExitCode, 2);
}
