/*
 * Runs the CreateProcWait node against real child processes and checks which of its two pins
 * fires, when and how often. A node is made through the factory, a listener is bound to it, and
 * Activate starts the program. The outcome reaches the listener only when queued game thread tasks
 * are run, so the tests pump those tasks themselves. The last two tests start the game with a
 * graph instead, to cover its exit and the shipped example.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "Containers/StringConv.h"
#include "Engine/Engine.h"
#include "GameRun.h"
#include "Misc/QueuedThreadPool.h"
#include "ProcessNodeTestSupport.h"
#include "ProcessTestListener.h"
#include "ProcessTestSupport.h"
#include "UObject/GarbageCollection.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/WeakObjectPtr.h"

using namespace ProcessTest;

// Owns the nodes and listeners of one test and puts the shared state back afterwards: the thread
// pool, running children, queued tasks and collectable objects.
class FCreateProcWaitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(GEngine, nullptr);
        // Messages left by an earlier test would upset the test that expects exactly one on
        // screen.
        GEngine->ClearOnScreenDebugMessages();
    }

    void TearDown() override
    {
        // Some tests set the pool to null, so it is put back first. The order after that matters:
        // children have to end before the tasks reporting them can be run. Nodes and Listeners are
        // destroyed after TearDown, so what they still hold outlives this collection and is left
        // to a later one.
        GThreadPool = SavedPool;
        WaitUntilNoChildren();
        RunGameThreadTasks();
        CollectGarbage(RF_NoFlags);
    }

    /** A node for FilePath made through the factory, with its pins bound to a new listener. */
    UCreateProcWait* MakeNode(const FString& FilePath, const FString& Params = FString(),
                              const FString& WorkingDir = FString())
    {
        FCreateProcWaitParms Parms;
        Parms.FilePath = FilePath;
        Parms.Params = Params;
        Parms.OptionalWorkingDir = WorkingDir;
        return MakeNode(Parms);
    }

    UCreateProcWait* MakeNode(FCreateProcWaitParms& Parms)
    {
        UCreateProcWait* const Node = CallCreateProcWait(Parms);
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions returning void.
        EXPECT_NE(Node, nullptr);
        // Both vectors grow by one per call, so an index means the same node in each. The strong
        // pointers keep the objects through collections until a test drops them.
        Nodes.emplace_back(Node);
        Listeners.emplace_back(NewObject<UProcessTestListener>());
        // Bound before the caller gets the node, so that no report can come before someone is
        // listening.
        Listeners.back()->Listen(Node);
        return Node;
    }

    UProcessTestListener& ListenerOf(size_t Index) { return *Listeners[Index]; }

    /** Ticks the game thread's tasks until the listener has seen a pin. */
    static void RunUntilAPinFired(const UProcessTestListener& Listener)
    {
        // The loop ends only when a pin has fired, so it suits a node that is still alive and has
        // been activated. For a collected node, wait for the children and run the tasks once
        // instead.
        while (Listener.NumCompleted + Listener.NumLaunchFailed == 0)
        {
            RunGameThreadTasks();
            FPlatformProcess::Sleep(0.0005f);
        }
    }

    // Initialised when the fixture is constructed, before a test body can replace the pool.
    FQueuedThreadPool* const SavedPool = GThreadPool;
    std::vector<TStrongObjectPtr<UCreateProcWait>> Nodes;
    std::vector<TStrongObjectPtr<UProcessTestListener>> Listeners;
};

TEST_F(FCreateProcWaitTest, OnePinFiresForEachOutcomeWhateverTheExitCode)
{
    struct FCase
    {
        const TCHAR* FilePath;
        bool bCompleted;
    };
    // /bin/false exits with a non-zero code and still counts as completed: the pin tells whether
    // the program could be started and has ended, not whether it succeeded.
    const FCase Cases[] = {
        {TEXT("/bin/true"), true},
        {TEXT("/bin/false"), true},
        {TEXT("/nonexistent/program"), false},
        {TEXT(""), false},
    };
    for (size_t Index = 0; Index < UE_ARRAY_COUNT(Cases); ++Index)
    {
        SCOPED_TRACE(StringToUTF8(FString(Cases[Index].FilePath)));
        MakeNode(Cases[Index].FilePath)->Activate();
        const UProcessTestListener& Listener = ListenerOf(Index);
        RunUntilAPinFired(Listener);
        // One more round, so that a second, unwanted pin would show up in the counts below.
        RunGameThreadTasks();
        EXPECT_EQ(Listener.NumCompleted, Cases[Index].bCompleted ? 1 : 0);
        EXPECT_EQ(Listener.NumLaunchFailed, Cases[Index].bCompleted ? 0 : 1);
        EXPECT_EQ(Listener.bLastSuccess, Cases[Index].bCompleted);
    }
}

TEST_F(FCreateProcWaitTest, WithoutPoolActivateReturnsAfterTheProcessExitedAndThePinFiresLater)
{
    const FTempDir Dir;
    // With no pool to hand the wait to, Activate waits on the calling thread.
    GThreadPool = nullptr;
    UCreateProcWait* const Node = MakeNode(TEXT("/bin/touch"), TEXT("done"), StringFromUTF8(Dir.Path));
    Node->Activate();

    // The file exists and no child is left before a single task has run, yet the pin has not
    // fired: even here the report is queued instead of being delivered from inside Activate.
    EXPECT_EQ(Dir.Entries(), std::set<std::string>{"done"});
    EXPECT_EQ(CountChildren(), 0);
    EXPECT_EQ(ListenerOf(0).NumCompleted, 0);

    EXPECT_EQ(RunGameThreadTasks(), 1);
    EXPECT_EQ(ListenerOf(0).NumCompleted, 1);
}

TEST_F(FCreateProcWaitTest, LaunchFailureFiresWithoutWaitingEvenWithoutPool)
{
    GThreadPool = nullptr;
    MakeNode(TEXT("/nonexistent/program"))->Activate();
    // A failed launch is reported through the same queue, as the single task waiting there.
    EXPECT_EQ(RunGameThreadTasks(), 1);
    EXPECT_EQ(ListenerOf(0).NumLaunchFailed, 1);
    EXPECT_EQ(ListenerOf(0).NumCompleted, 0);
}

TEST_F(FCreateProcWaitTest, ShellSyntaxInParamsArrivesLiterallyInTheGivenWorkingDirectory)
{
    const FTempDir Dir;
    // touch creates one file per argument, so the directory listing shows how the parameters were
    // split. A shell would have run the $(...) part, expanded *.txt and redirected into out; here
    // each becomes a file name. The escaped quotes around q stay part of that name.
    MakeNode(TEXT("/bin/touch"), TEXT("\"two words\" ; $(touch${IFS}x) *.txt >out \\\"q\\\" a|b"),
             StringFromUTF8(Dir.Path))
        ->Activate();
    RunUntilAPinFired(ListenerOf(0));
    const std::set<std::string> Expected = {"two words", ";", "$(touch${IFS}x)", "*.txt", ">out", "\"q\"", "a|b"};
    EXPECT_EQ(Dir.Entries(), Expected);
}

TEST_F(FCreateProcWaitTest, FlagsAndValuesReachThePlatformUnchanged)
{
    struct FCase
    {
        bool bDetached, bHidden, bReallyHidden;
        int32 Priority;
        const TCHAR* WorkingDir;
    };
    // The flags vary separately, and -100 shows that the node passes a priority on without
    // clamping it.
    const FCase Cases[] = {{true, false, false, -2, TEXT("/")},
                           {false, true, false, 1, TEXT("")},
                           {false, false, true, -100, TEXT("/")},
                           {false, true, true, 0, TEXT("")}};
    for (size_t Index = 0; Index < UE_ARRAY_COUNT(Cases); ++Index)
    {
        const FCase& Case = Cases[Index];
        SCOPED_TRACE(Case.Priority);
        FCreateProcWaitParms Parms;
        Parms.FilePath = TEXT("/bin/true");
        Parms.Params = TEXT("");
        Parms.LaunchDetached = Case.bDetached;
        Parms.LaunchHidden = Case.bHidden;
        Parms.LaunchReallyHidden = Case.bReallyHidden;
        Parms.Priority = Case.Priority;
        Parms.OptionalWorkingDir = Case.WorkingDir;
        MakeNode(Parms)->Activate();
        RunUntilAPinFired(ListenerOf(Index));

        // Has to follow this case's launch directly, because it looks at the last creation and the
        // next case replaces that.
        ExpectLastProcessCreation({FString(TEXT("/bin/true")), FString(), Case.bDetached, Case.bHidden,
                                   Case.bReallyHidden, Case.Priority, FString(Case.WorkingDir)});
    }
}

TEST_F(FCreateProcWaitTest, FactoryAndActivateShowTheirDebugTexts)
{
    UCreateProcWait* const Node = MakeNode(TEXT("/bin/true"));
    // The assertion on the count leaves just this lambda when it fails, which keeps Messages[0]
    // from being read on an empty array.
    auto ExpectMessage = [](const TCHAR* Text)
    {
        const TArray<FScreenMessage>& Messages = GEngine->GetOnScreenDebugMessages();
        ASSERT_EQ(Messages.Num(), 1);
        const FScreenMessage& Message = Messages[0];
        EXPECT_EQ(Message.Text, FString(Text));
        EXPECT_EQ(Message.Key, 0);
        EXPECT_EQ(Message.TimeToDisplay, 10.0f);
        EXPECT_EQ(Message.Color, FColor::Red);
        EXPECT_TRUE(Message.bNewerOnTop);
        EXPECT_EQ(Message.TextScale, FVector2D(1.0, 1.0));
    };
    ExpectMessage(TEXT("Populating node: /bin/true"));
    Node->Activate();
    // The helper again expects one message, so this text must have replaced the factory's instead
    // of being added to it.
    ExpectMessage(TEXT("FilePath to launch: /bin/true"));
    RunUntilAPinFired(ListenerOf(0));
}

TEST_F(FCreateProcWaitTest, NodeCollectedWhileItsProcessRunsFiresNoPinAndItsJobStillEnds)
{
    const FHoldingPipe Pipe;
    // cat blocks on the pipe until it is released, which keeps the process running across the
    // collection.
    TWeakObjectPtr<UCreateProcWait> Weak = MakeNode(TEXT("/bin/cat"), StringFromUTF8(Pipe.Path));
    Weak->Activate();
    // Drops the one strong pointer the fixture holds. The listener has its own and can still be
    // asked afterwards.
    Nodes.clear();
    CollectGarbage(RF_NoFlags);
    // The process is still running here, so the waiting job must not keep the node alive.
    ASSERT_FALSE(Weak.IsValid());

    Pipe.Release();
    WaitUntilNoChildren();
    RunGameThreadTasks();
    EXPECT_EQ(ListenerOf(0).NumCompleted + ListenerOf(0).NumLaunchFailed, 0);
}

TEST_F(FCreateProcWaitTest, SecondActivateWhileTheProcessRunsIsIgnoredAndAfterTheReportStartsAgain)
{
    const FHoldingPipe Pipe;
    UCreateProcWait* const Node = MakeNode(TEXT("/bin/cat"), StringFromUTF8(Pipe.Path));
    Node->Activate();
    Node->Activate();
    Pipe.Release();
    RunUntilAPinFired(ListenerOf(0));
    WaitUntilNoChildren();
    RunGameThreadTasks();
    EXPECT_EQ(ListenerOf(0).NumCompleted, 1);
    // Only one process was started: a second one would still wait for its end of the pipe.
    EXPECT_FALSE(Pipe.TryRelease());

    Node->Activate();
    Pipe.Release();
    // RunUntilAPinFired would return at once, as the first run has already counted one completion,
    // so this waits for the second.
    while (ListenerOf(0).NumCompleted < 2)
    {
        RunGameThreadTasks();
        FPlatformProcess::Sleep(0.0005f);
    }
    EXPECT_EQ(ListenerOf(0).NumCompleted, 2);
}

TEST_F(FCreateProcWaitTest, ManyNodesWithCollectionsBetweenTicksFireOncePerSurvivorAndLeaveNoZombie)
{
    constexpr int32 NumNodes = 300;
    std::vector<TWeakObjectPtr<UCreateProcWait>> Weak;
    for (int32 Index = 0; Index < NumNodes; ++Index)
    {
        // Indices 2, 5, 8 and so on fail to launch. Being a failure is independent of being
        // dropped below: 2 fails and survives, 5 fails and is dropped, 1 runs and is dropped.
        UCreateProcWait* const Node = MakeNode(Index % 3 == 2 ? TEXT("/nonexistent/program") : TEXT("/bin/true"));
        Weak.emplace_back(Node);
        Node->Activate();
    }
    // Every odd node is held by nothing but the pool's weak references from here on.
    for (int32 Index = 1; Index < NumNodes; Index += 2)
    {
        // Reset empties the pointer but keeps its place in the vector, so the indices still match
        // the listeners.
        Nodes[Index].Reset();
    }
    // The test has run no game thread tasks since the first Activate, so no odd node can have
    // reported before it is collected.
    CollectGarbage(RF_NoFlags);

    auto AllSurvivorsReported = [&]
    {
        // Looks at even indices alone; waiting for a collected node would never end.
        for (int32 Index = 0; Index < NumNodes; Index += 2)
        {
            if (ListenerOf(Index).NumCompleted + ListenerOf(Index).NumLaunchFailed == 0)
            {
                return false;
            }
        }
        return true;
    };
    while (!AllSurvivorsReported())
    {
        RunGameThreadTasks();
        CollectGarbage(RF_NoFlags);
        FPlatformProcess::Sleep(0.0005f);
    }
    WaitUntilNoChildren();
    RunGameThreadTasks();

    for (int32 Index = 0; Index < NumNodes; ++Index)
    {
        SCOPED_TRACE(Index);
        const UProcessTestListener& Listener = ListenerOf(Index);
        if (Index % 2 == 1)
        {
            EXPECT_FALSE(Weak[Index].IsValid());
            EXPECT_EQ(Listener.NumCompleted + Listener.NumLaunchFailed, 0);
        }
        else
        {
            // Of the 150 even nodes, the 50 at 2, 8, 14 and so on up to 296 report a launch
            // failure, and the other 100 complete.
            EXPECT_EQ(Listener.NumCompleted, Index % 3 == 2 ? 0 : 1);
            EXPECT_EQ(Listener.NumLaunchFailed, Index % 3 == 2 ? 1 : 0);
        }
    }
    EXPECT_EQ(CountZombieChildren(), 0);
}

TEST(CreateProcWaitExitTest, GameExitIsNotHeldUpByAProcessThatNeverEnds)
{
    const FHoldingPipe Pipe;
    const std::string GraphPath = Pipe.Dir.Path + "/Hold.graph";
    // The temporary stream is closed at the end of this statement, so the whole graph is on disk
    // before the game reads it.
    std::ofstream(GraphPath) << "var Node: CreateProcWait\n"
                                "event Main\n"
                                "    Node = CreateProcWait.CreateProcWait(none, \"/bin/cat\", \""
                             << Pipe.Path
                             << "\", false, false, false, 0, \"\")\n"
                                "    Node.Activate()\n"
                                "    wait 0.1\n"
                                "end\n";
    // The path is quoted so that it stays one argument even if it contains a space.
    FProcHandle Game =
        FPlatformProcess::PlatformCreateProcess(TEXT(VX_GAME_EXECUTABLE), *StringFromUTF8("\"" + GraphPath + "\""),
                                                false, false, false, nullptr, 0, TEXT(""), nullptr, nullptr);
    ASSERT_TRUE(Game.IsValid());
    // The pipe is released only after this wait. If the game waited for its child before exiting,
    // neither would end and the test would hang here.
    ASSERT_TRUE(FPlatformProcess::PlatformWaitForProcess(Game));
    // The game has ended; its child still reads the pipe until it is let go.
    EXPECT_TRUE(Pipe.TryRelease());
}

TEST(CreateProcWaitExampleTest, ExampleGraphReportsBothPins)
{
    const auto [ExitCode, Output] = RunGame(Quoted(std::string(VX_EXAMPLES_DIR) + "/process/Process.graph"));
    EXPECT_EQ(ExitCode, 0) << Output;
    // The text with $(not a shell) must appear literally, which shows that no shell came between
    // the graph and the child.
    for (const char* Expected : {"CreateProcess started true", "hello from a child; $(not a shell)",
                                 "process completed true", "process launch failed"})
    {
        EXPECT_NE(Output.find(Expected), std::string::npos) << Expected << "\n" << Output;
    }
}
