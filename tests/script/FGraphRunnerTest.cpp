// Running graph files as the game executable does, and garbage collection while a graph waits.

#include "ScriptTestFixture.h"

#include "Engine/Engine.h"
#include "Script/GraphRunner.h"

#include <filesystem>
#include <sys/stat.h>

namespace
{
// RunFile takes a path, whereas the shared fixture's SpawnGraph takes source text, so these tests
// put their graphs on disk first.
class FGraphRunnerTest : public FScriptTestFixture
{
protected:
    FString WriteGraph(const char* Name, const std::string& Source)
    {
        return StringFromUTF8(WriteFile(Name, Source).string());
    }
};
} // namespace

TEST_F(FGraphRunnerTest, RunFileRunsMainAndReturnsZero)
{
    const FString Path = WriteGraph("Hello.graph", R"(event Main
    print "hello", ScriptTestLibrary.Greet("graph")
end
)");
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(FGraphRunner::RunFile(Path), 0);
    // The arguments of print come out with one space between them and a newline at the end:
    // "hello", then Greet's "Hello, graph".
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "hello Hello, graph\n");
}

// Exit code 1 stands for a file that was read but cannot be run, 2 for one that could not be read
// at all.
TEST_F(FGraphRunnerTest, RunFileReportsErrorsWithExitCodes)
{
    struct FCase
    {
        const char* Name;
        const char* Source; // null: the file is not written
        int32 ExitCode;
        const char* Stderr;
    };
    // Positions count from 1: in the second line of Broken.graph, Y follows four spaces, "X", a
    // space, "=" and a space, which gives 2:9.
    const FCase Cases[] = {
        {"Broken.graph", R"(event Main
    X = Y
end
)",
         1, "Broken.graph:2:9: error: unknown variable 'Y'\n"},
        {"NoMain.graph", R"(event Other
end
)",
         1, "NoMain.graph: error: no event Main\n"},
        {"Missing.graph", nullptr, 2, "Missing.graph: error: cannot read file\n"},
    };
    for (const FCase& Case : Cases)
    {
        // For a null Source only the path is built; the folder itself exists, so the file is the
        // one thing missing.
        const FString Path =
            Case.Source ? WriteGraph(Case.Name, Case.Source) : StringFromUTF8((TempFolder() / Case.Name).string());
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(FGraphRunner::RunFile(Path), Case.ExitCode) << Case.Name;
        const std::string Stderr = ::testing::internal::GetCapturedStderr();
        // Joining an empty name adds the trailing separator, so the message must start with the
        // file's full path.
        EXPECT_EQ(Stderr, (TempFolder() / "").string() + Case.Stderr) << Case.Name;
    }
}

TEST_F(FGraphRunnerTest, RunFileCannotReadWhatIsNotARegularFile)
{
    // Nothing opens this pipe for writing, so a plain blocking open for reading would hang the
    // test instead of failing it.
    const std::string Fifo = (TempFolder() / "Pipe.graph").string();
    ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
    // Sparse, so it costs nothing on disk: a size no graph comes near.
    const std::filesystem::path Huge = WriteFile("Huge.graph", "event Main\nend\n");
    // 64 << 20 is 67108864 bytes, and one more takes the file just past 64 MiB. It begins with a
    // complete graph, so its size is what gets it refused.
    std::filesystem::resize_file(Huge, (std::uintmax_t(64) << 20) + 1);
    for (const std::string& Path :
         {TempFolder().string(), std::string("/dev/zero"), Fifo, std::string("/proc/self/mem"), Huge.string()})
    {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(FGraphRunner::RunFile(StringFromUTF8(Path)), 2) << Path;
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), Path + ": error: cannot read file\n") << Path;
    }
}

TEST_F(FGraphRunnerTest, CollectionDuringWaitKeepsObjectsHeldByVariablesAndFrames)
{
    ASSERT_NE(GEngine, nullptr);
    const float SavedInterval = GEngine->GCIntervalSeconds;
    GEngine->GCIntervalSeconds = 0.0f;

    // Speaker 0 lives in a variable, 1 in Main's local, 2 in Hold's local while Hold waits; 3 only in a
    // discarded call result, so the collection that runs during the wait removes it.
    UObject* Object = SpawnGraph(R"(var Kept: ScriptTestSpeaker
var Said: string
function Hold()
    Inner = ScriptTestLibrary.MakeSpeaker()
    ScriptTestLibrary.MakeSpeaker()
    wait 0.05
    Said = Inner.Speak()
end
event Main
    Kept = ScriptTestLibrary.MakeSpeaker()
    Outer = ScriptTestLibrary.MakeSpeaker()
    Hold()
    A0 = ScriptTestLibrary.IsSpeakerAlive(0)
    A1 = ScriptTestLibrary.IsSpeakerAlive(1)
    A2 = ScriptTestLibrary.IsSpeakerAlive(2)
    A3 = ScriptTestLibrary.IsSpeakerAlive(3)
    print A0, A1, A2, A3, Outer.Speak(), Kept.Speak()
end
)");
    ASSERT_NE(Object, nullptr);
    ::testing::internal::CaptureStdout();
    // The output is read as soon as Run returns, so the test depends on ProcessEvent coming back
    // only after Hold's wait and the rest of Main are done.
    Run(Object);
    const std::string Printed = ::testing::internal::GetCapturedStdout();
    GEngine->GCIntervalSeconds = SavedInterval;

    // The false for speaker 3 proves that a collection really ran; without it the three true
    // values would show nothing.
    EXPECT_EQ(Printed, "true true true false base base\n");
    EXPECT_EQ(VarText(Object, "Said"), "base");
    // The weak list keeps no speaker alive, and SetUp empties it, so the indices start at 0 here.
    // The count also guards the index below.
    ASSERT_EQ(UScriptTestLibrary::MadeSpeakers.Num(), 4);
    // Main's locals are gone by now, but the rooted graph object still holds Kept.
    EXPECT_TRUE(UScriptTestLibrary::MadeSpeakers[0].IsValid()) << "the variable still holds it";
}
