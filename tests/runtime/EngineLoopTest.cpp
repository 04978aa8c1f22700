/*
 * Checks the state that booting leaves in the process: the engine, world, window, game thread,
 * modules, thread pool and random seed. Most tests read the globals of the running process
 * directly. A test that needs a boot switch starts the same binary again with that switch and a
 * filter naming only itself, and the parent then judges the child by its exit status alone.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Async/Async.h"
#include "Async/AsyncWork.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "GameFramework/WorldSettings.h"
#include "GenericPlatform/GenericWindow.h"
#include "Widgets/SWindow.h"
#include "Engine/World.h"
#include "HAL/PlatformProcess.h"
#include "HAL/PlatformTLS.h"
#include "LaunchEngineLoop.h"
#include "Misc/CommandLine.h"
#include "Misc/GameThread.h"
#include "Misc/Parse.h"
#include "Misc/QueuedThreadPool.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectThreadContext.h"

extern char** environ;

namespace
{
/** True in a child run of this binary that booted with Switch on its command line. */
bool BootedWith(const TCHAR* Switch)
{
    return FParse::Param(FCommandLine::Get(), Switch);
}

/** Runs the current test alone in a fresh process of this binary booted with Switch; returns its exit status. */
int RunCurrentTestInChild(const char* Switch)
{
    // The test info is null outside a running test, so this helper may only be called from a test
    // body.
    const ::testing::TestInfo* const Info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string Filter = std::string("--gtest_filter=") + Info->test_suite_name() + "." + Info->name();
    const std::string Program = StringToUTF8(FPlatformProcess::ExecutablePath());
    // The array must end in a null pointer, and the strings it points into must live until the
    // spawn call returns. The casts are there because the argument array takes non-const char
    // pointers.
    std::vector<char*> Args = {const_cast<char*>(Program.c_str()), const_cast<char*>(Filter.c_str()),
                               const_cast<char*>(Switch), nullptr};
    pid_t Child = 0;
    // posix_spawn returns an error number instead of setting errno, so any non-zero value means no
    // child was started.
    if (posix_spawn(&Child, Program.c_str(), nullptr, nullptr, Args.data(), environ) != 0)
    {
        return -1;
    }
    int Status = 0;
    waitpid(Child, &Status, 0);
    // A child killed by a signal has no exit status; -1 keeps such a crash from being taken for
    // the 0 of a passing run.
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

class FCountingTask
{
public:
    explicit FCountingTask(int32& InCount) : Count(InCount) {}

    void DoWork() { ++Count; }

    TStatId GetStatId() const { return TStatId(); }

private:
    // A reference to the caller's counter, because the task object deletes itself when done and
    // could not be asked for the result.
    int32& Count;
};
} // namespace

TEST(FEngineLoopTest, BootMakesTheEngineWorldAndGameInstance)
{
    EXPECT_TRUE(FEngineLoop::IsEngineRunning());
    ASSERT_NE(GEngine, nullptr);
    EXPECT_TRUE(GEngine->IsRooted());
    EXPECT_EQ(GEngine->GetOuter(), GetTransientPackage());
    ASSERT_NE(GWorld, nullptr);
    EXPECT_EQ(GEngine->GetCurrentWorld(), GWorld);
    EXPECT_EQ(GWorld->GetNetMode(), NM_Standalone);
    UGameInstance* const GameInstance = GWorld->GetGameInstance();
    ASSERT_NE(GameInstance, nullptr);
    EXPECT_EQ(GameInstance->GetWorld(), GWorld);
}

TEST(FEngineLoopTest, BootShowsTheWorldInTheGameWindow)
{
    ASSERT_NE(GWorld, nullptr);
    EXPECT_NE(GWorld->GetWorldSettings(), nullptr);
    EXPECT_NE(GWorld->GetAuthGameMode(), nullptr);
    const UGameViewportClient* const Viewport = GEngine->GetGameViewportForWorld(GWorld);
    ASSERT_NE(Viewport, nullptr);
    // The viewport hands out a weak pointer; pinning it keeps the window alive for the checks
    // below.
    const TSharedPtr<SWindow> Window = Viewport->GetWindow().Pin();
    ASSERT_TRUE(Window.IsValid());
    ASSERT_TRUE(Window->GetNativeWindow().IsValid());
    EXPECT_TRUE(Window->GetNativeWindow()->IsVisible());
}

TEST(FEngineLoopTest, BootMakesThisThreadTheGameThreadForTasksAndObjects)
{
    EXPECT_TRUE(IsInGameThread());
    EXPECT_EQ(GGameThreadId, FPlatformTLS::GetCurrentThreadId());
    EXPECT_EQ(GetGameThreadIdForObjects(), GGameThreadId);
}

TEST(FEngineLoopTest, BootLoadsEveryStaticallyLinkedModule)
{
    const TArray<FName> Names = FModuleManager::Get().GetStaticallyLinkedModuleNames();
    EXPECT_FALSE(Names.IsEmpty());
    for (const FName& Name : Names)
    {
        EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(Name)) << StringToUTF8(Name.ToString());
    }
}

TEST(FEngineLoopTest, TickRunsTheGameThreadTasksPostedBeforeIt)
{
    int32 NumRuns = 0;
    AsyncTask(ENamedThreads::GameThread, [&NumRuns] { ++NumRuns; });
    // Posting from the game thread itself must queue the task, not run it inline; only the Tick
    // below runs it.
    EXPECT_EQ(NumRuns, 0);
    GEngineLoop.Tick();
    EXPECT_EQ(NumRuns, 1);
}

TEST(FEngineLoopTest, BootWithoutSwitchesCreatesTheThreadPool)
{
    ASSERT_NE(GThreadPool, nullptr);
    EXPECT_GT(GThreadPool->GetNumThreads(), 0);
}

TEST(FEngineLoopTest, NoThreadPoolSwitchLeavesThePoolNullAndTasksRunAtOnce)
{
    // The parent lacks the switch and takes this branch; the child has it and goes on to the real
    // checks, so the child does not spawn another one.
    if (!BootedWith(TEXT("nothreadpool")))
    {
        EXPECT_EQ(RunCurrentTestInChild("-nothreadpool"), 0);
        return;
    }
    EXPECT_EQ(GThreadPool, nullptr);
    int32 Count = 0;
    (new FAutoDeleteAsyncTask<FCountingTask>(Count))->StartBackgroundTask();
    // Count is read without waiting, which holds only because the work has finished on this thread
    // before StartBackgroundTask returns.
    EXPECT_EQ(Count, 1);
}

TEST(FEngineLoopTest, FixedSeedSwitchSeedsTheRandomGeneratorWithZero)
{
    if (!BootedWith(TEXT("FixedSeed")))
    {
        EXPECT_EQ(RunCurrentTestInChild("-FixedSeed"), 0);
        return;
    }
    // These must be the first two draws since the boot seeded the generator. Any earlier call to
    // rand would shift the sequence, and running alone in a child keeps other tests from drawing
    // first.
    const int First = std::rand();
    const int Second = std::rand();
    std::srand(0);
    EXPECT_EQ(First, std::rand());
    EXPECT_EQ(Second, std::rand());
}
