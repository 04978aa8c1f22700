// Running graph files as the game executable does, and garbage collection while a graph waits.

#include "ScriptTestFixture.h"

#include "Engine/Engine.h"
#include "Script/GraphRunner.h"

#include <filesystem>
#include <fstream>

namespace
{
class FGraphRunnerTest : public FScriptTestFixture
{
protected:
    void SetUp() override
    {
        FScriptTestFixture::SetUp();
        Dir = std::filesystem::temp_directory_path() /
              ("vx_graph_runner_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(Dir);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(Dir);
        FScriptTestFixture::TearDown();
    }

    FString WriteGraph(const char* Name, const std::string& Source)
    {
        const std::filesystem::path Path = Dir / Name;
        std::ofstream(Path, std::ios::binary) << Source;
        return StringFromUTF8(Path.string());
    }

    std::filesystem::path Dir;
};
} // namespace

TEST_F(FGraphRunnerTest, RunFileRunsMainAndReturnsZero)
{
    const FString Path = WriteGraph("Hello.graph", "event Main\n    print \"hello\", ScriptTestLibrary.Greet(\"graph\")\nend\n");
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(FGraphRunner::RunFile(Path), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "hello Hello, graph\n");
}

TEST_F(FGraphRunnerTest, RunFileReportsErrorsWithExitCodes)
{
    struct FCase
    {
        const char* Name;
        const char* Source; // null: the file is not written
        int32 ExitCode;
        const char* Stderr;
    };
    const FCase Cases[] = {
        {"Broken.graph", "event Main\n    X = Y\nend\n", 1, "Broken.graph:2:9: error: unknown variable 'Y'\n"},
        {"NoMain.graph", "event Other\nend\n", 1, "NoMain.graph: error: no event Main\n"},
        {"Missing.graph", nullptr, 2, "Missing.graph: error: cannot read file\n"},
    };
    for (const FCase& Case : Cases)
    {
        const FString Path = Case.Source ? WriteGraph(Case.Name, Case.Source) : StringFromUTF8((Dir / Case.Name).string());
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(FGraphRunner::RunFile(Path), Case.ExitCode) << Case.Name;
        const std::string Stderr = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(Stderr, (Dir / "").string() + Case.Stderr) << Case.Name;
    }
}

TEST_F(FGraphRunnerTest, CollectionDuringWaitKeepsObjectsHeldByVariablesAndFrames)
{
    ASSERT_NE(GEngine, nullptr);
    const float SavedInterval = GEngine->GCIntervalSeconds;
    GEngine->GCIntervalSeconds = 0.0f;

    // Speaker 0 lives in a variable, 1 in Main's local, 2 in Hold's local while Hold waits; 3 only in a
    // discarded call result, so the collection that runs during the wait removes it.
    UObject* Object = SpawnGraph("var Kept: ScriptTestSpeaker\nvar Said: string\n"
                                 "function Hold()\n"
                                 "    Inner = ScriptTestLibrary.MakeSpeaker()\n    ScriptTestLibrary.MakeSpeaker()\n"
                                 "    wait 0.05\n"
                                 "    Said = Inner.Speak()\n"
                                 "end\n"
                                 "event Main\n"
                                 "    Kept = ScriptTestLibrary.MakeSpeaker()\n    Outer = ScriptTestLibrary.MakeSpeaker()\n"
                                 "    Hold()\n"
                                 "    A0 = ScriptTestLibrary.IsSpeakerAlive(0)\n    A1 = ScriptTestLibrary.IsSpeakerAlive(1)\n"
                                 "    A2 = ScriptTestLibrary.IsSpeakerAlive(2)\n    A3 = ScriptTestLibrary.IsSpeakerAlive(3)\n"
                                 "    print A0, A1, A2, A3, Outer.Speak(), Kept.Speak()\n"
                                 "end\n");
    ASSERT_NE(Object, nullptr);
    ::testing::internal::CaptureStdout();
    Run(Object);
    const std::string Printed = ::testing::internal::GetCapturedStdout();
    GEngine->GCIntervalSeconds = SavedInterval;

    EXPECT_EQ(Printed, "true true true false base base\n");
    EXPECT_EQ(VarText(Object, "Said"), "base");
    ASSERT_EQ(UScriptTestLibrary::MadeSpeakers.Num(), 4);
    EXPECT_TRUE(UScriptTestLibrary::MadeSpeakers[0].IsValid()) << "the variable still holds it";
}
