/*
 * Tests argument splitting and the creation, waiting and release of processes by launching real
 * programs. Children running sleep stay alive long enough for their parent, nice value, session
 * and state to be read, and the tests then kill them. Children running touch leave their arguments
 * behind as file names, so a directory listing shows what arrived. Working directory changes and
 * cancelled waits affect the whole test process, so tests that use them undo them before they end.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "Containers/StringConv.h"
#include "HAL/PlatformProcess.h"
#include "Misc/CommandLine.h"
#include "ProcessTestSupport.h"

using ProcessTest::FTempDir;
using ProcessTest::ReadProcStat;

namespace
{
// Fills in the arguments most tests do not care about: both hidden flags are false and the last
// two pointers are null. The id is copied out after a failed launch as well, so a caller can check
// it in either case.
FProcHandle Launch(const TCHAR* URL, const FString& Params, const std::string& WorkingDir = "", int32 Priority = 0,
                   bool bDetached = false, uint32* OutId = nullptr)
{
    uint32 Id = 0;
    FProcHandle Handle = FPlatformProcess::PlatformCreateProcess(URL, *Params, bDetached, false, false, &Id, Priority,
                                                                 *StringFromUTF8(WorkingDir), nullptr, nullptr);
    if (OutId)
    {
        *OutId = Id;
    }
    return Handle;
}

/** Ends a child started to stay running and collects it. */
void KillAndWait(FProcHandle& Handle)
{
    // SIGKILL cannot be caught or ignored, so the wait that follows is sure to end.
    kill(static_cast<pid_t>(Handle.GetProcessId()), SIGKILL);
    // True means that the process has ended, not that it succeeded: a killed child counts too.
    EXPECT_TRUE(FPlatformProcess::PlatformWaitForProcess(Handle));
}
} // namespace

TEST(CommandLineSplitArgumentsTest, QuotesGroupWordsAndBackslashEscapesAQuote)
{
    struct FCase
    {
        const TCHAR* Params;
        std::vector<const char*> Expected;
    };
    // Quotes group text without ending an argument, so pre"fix mid"post is one word. An empty pair
    // of quotes still yields an empty argument, while blanks alone yield none. A backslash escapes
    // a quote and is otherwise kept, and an unclosed quote runs to the end of the text. Shell
    // operators are ordinary characters.
    const FCase Cases[] = {
        {TEXT(""), {}},
        {TEXT("   "), {}},
        {TEXT("a  b\tc"), {"a", "b", "c"}},
        {TEXT("\"two words\" next"), {"two words", "next"}},
        {TEXT("pre\"fix mid\"post"), {"prefix midpost"}},
        {TEXT("\"\" x"), {"", "x"}},
        {TEXT("say \\\"hi\\\""), {"say", "\"hi\""}},
        {TEXT("back\\slash \\n"), {"back\\slash", "\\n"}},
        {TEXT("; $(rm -rf x) * > out | && `id`"), {";", "$(rm", "-rf", "x)", "*", ">", "out", "|", "&&", "`id`"}},
        {TEXT("\"unclosed quote"), {"unclosed quote"}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(StringToUTF8(FString(Case.Params)));
        const TArray<FString> Actual = FCommandLine::SplitArguments(Case.Params);
        // Fatal on purpose: the loop below indexes Expected with Actual's count.
        ASSERT_EQ(Actual.Num(), static_cast<int32>(Case.Expected.size()));
        for (int32 Index = 0; Index < Actual.Num(); ++Index)
        {
            EXPECT_EQ(StringToUTF8(Actual[Index]), Case.Expected[Index]);
        }
    }
}

TEST(PlatformProcessTest, CreatedProcessHasItsRealIdAndRunsAfterTheCallReturns)
{
    uint32 Id = 0;
    FProcHandle Handle = Launch(TEXT("/bin/sleep"), TEXT("1000"), "", 0, false, &Id);
    ASSERT_TRUE(Handle.IsValid());
    EXPECT_EQ(Handle.GetProcessId(), Id);
    const ProcessTest::FProcStat Stat = ReadProcStat(Id);
    ASSERT_TRUE(Stat.Exists);
    // The test process is the direct parent, so neither a shell nor a helper process stands in
    // between.
    EXPECT_EQ(Stat.Parent, getpid());
    // Z marks a child that has ended but has not been collected; sleep has to be still running
    // here.
    EXPECT_NE(Stat.State, 'Z');
    KillAndWait(Handle);
}

TEST(PlatformProcessTest, ProgramsThatCannotStartGiveAnInvalidHandleAndIdZero)
{
    const FTempDir Dir;
    const std::string NotExecutable = Dir.Path + "/plain.txt";
    // A newly created stream file has no execute permission, which is what the fourth case needs.
    // The temporary closes at once, so the file is complete before the launch.
    std::ofstream(NotExecutable) << "text";
    struct FCase
    {
        const char* Name;
        std::string URL;
        std::string WorkingDir;
    };
    const FCase Cases[] = {
        {"missing path", "/nonexistent/program", ""},
        {"empty path", "", ""},
        {"a directory", Dir.Path, ""},
        {"a file without execute permission", NotExecutable, ""},
        {"a name found nowhere on PATH", "vx-no-such-program", ""},
        {"a working directory that does not exist", "/bin/true", Dir.Path + "/missing"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        uint32 Id = 12345;
        FProcHandle Handle = Launch(*StringFromUTF8(Case.URL), FString(), Case.WorkingDir, 0, false, &Id);
        EXPECT_FALSE(Handle.IsValid());
        EXPECT_EQ(Id, 0u);
        // Waiting on an invalid handle answers false instead of blocking.
        EXPECT_FALSE(FPlatformProcess::PlatformWaitForProcess(Handle));
    }
}

TEST(PlatformProcessTest, QuotesSpacesAndShellSyntaxReachTheProgramAsLiteralArguments)
{
    const FTempDir Dir;
    FProcHandle Handle =
        Launch(TEXT("/bin/touch"),
               TEXT("\"with space\" ; $(touch${IFS}injected) * >redirected \"quo\\\"te\" `id` a&&b"), Dir.Path);
    ASSERT_TRUE(Handle.IsValid());
    ASSERT_TRUE(FPlatformProcess::PlatformWaitForProcess(Handle));
    // Only white space outside quotes separates arguments, so a&&b stays whole. The escaped quote
    // inside the quoted word is kept while the outer pair disappears, giving quo"te.
    const std::set<std::string> Expected = {
        "with space", ";", "$(touch${IFS}injected)", "*", ">redirected", "quo\"te", "`id`", "a&&b"};
    EXPECT_EQ(Dir.Entries(), Expected);
}

TEST(PlatformProcessTest, ChildStartsInTheGivenWorkingDirectoryAndNamesWithoutSlashAreFoundOnPath)
{
    const FTempDir Dir;
    // No slash in the name, so it is looked up on PATH, even though the child starts in the
    // temporary directory, where no touch exists.
    FProcHandle Handle = Launch(TEXT("touch"), TEXT("made-here"), Dir.Path);
    ASSERT_TRUE(Handle.IsValid());
    ASSERT_TRUE(FPlatformProcess::PlatformWaitForProcess(Handle));
    EXPECT_EQ(Dir.Entries(), std::set<std::string>{"made-here"});
}

TEST(PlatformProcessTest, RelativeProgramPathIsTheCallersEvenWithAnotherWorkingDirectory)
{
    const FTempDir Dir;
    const std::string Before = StringToUTF8(FPlatformProcess::GetCurrentWorkingDirectory());
    ASSERT_EQ(chdir("/bin"), 0);
    // ./touch exists in /bin, the caller's directory at this moment, but not in Dir. The launch
    // can only work if the program path is resolved before the child changes to its own directory.
    FProcHandle Handle = Launch(TEXT("./touch"), TEXT("from-relative-path"), Dir.Path);
    // Restored before the handle is checked, so a failed launch does not leave later tests running
    // in /bin.
    ASSERT_EQ(chdir(Before.c_str()), 0);
    ASSERT_TRUE(Handle.IsValid());
    ASSERT_TRUE(FPlatformProcess::PlatformWaitForProcess(Handle));
    EXPECT_EQ(Dir.Entries(), std::set<std::string>{"from-relative-path"});
}

TEST(PlatformProcessTest, EmptyWorkingDirectoryKeepsTheCallersDirectory)
{
    const FTempDir Dir;
    const std::string Before = StringToUTF8(FPlatformProcess::GetCurrentWorkingDirectory());
    ASSERT_EQ(chdir(Dir.Path.c_str()), 0);
    FProcHandle Handle = Launch(TEXT("/bin/touch"), TEXT("in-callers-dir"));
    ASSERT_TRUE(Handle.IsValid());
    // The file has to be there before the directory is listed, so the child must have ended first.
    FPlatformProcess::PlatformWaitForProcess(Handle);
    ASSERT_EQ(chdir(Before.c_str()), 0);
    EXPECT_EQ(Dir.Entries(), std::set<std::string>{"in-callers-dir"});
}

TEST(PlatformProcessTest, EveryArgumentOfTheCallIsRecordedUnchanged)
{
    struct FCase
    {
        bool bDetached, bHidden, bReallyHidden;
        int32 Priority;
        const TCHAR* Params;
        const TCHAR* WorkingDir;
    };
    // Out-of-range priorities such as -7 and 5 are recorded as given, and the parameters are
    // recorded as raw text with their quotes, not as split arguments.
    const FCase Cases[] = {
        {false, false, false, 0, TEXT(""), TEXT("")},       {true, false, false, -2, TEXT("a b"), TEXT("/")},
        {false, true, false, 2, TEXT("\"x y\""), TEXT("")}, {false, false, true, -7, TEXT(""), TEXT("/tmp")},
        {true, true, true, 5, TEXT("$(x)"), TEXT("")},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Priority);
        uint32 Id = 0;
        FProcHandle Handle = FPlatformProcess::PlatformCreateProcess(TEXT("/bin/true"), Case.Params, Case.bDetached,
                                                                     Case.bHidden, Case.bReallyHidden, &Id,
                                                                     Case.Priority, Case.WorkingDir, nullptr, nullptr);
        EXPECT_TRUE(Handle.IsValid());
        ProcessTest::ExpectLastProcessCreation({FString(TEXT("/bin/true")), FString(Case.Params), Case.bDetached,
                                                Case.bHidden, Case.bReallyHidden, Case.Priority,
                                                FString(Case.WorkingDir)});
        FPlatformProcess::PlatformWaitForProcess(Handle);
    }
}

TEST(PlatformProcessTest, PriorityBecomesTheChildsNiceValue)
{
    const long OwnNice = ReadProcStat(getpid()).Nice;
    // A value below the parent's is a raise, which needs privileges: without them the child keeps its parent's value.
    const bool bMayRaise = geteuid() == 0;
    struct FCase
    {
        int32 Priority;
        long RequestedNice;
    };
    // Priorities beyond -2 and 2 behave like those limits: -5 gives 19 just as -2 does, and 9
    // gives -10 just as 2 does.
    const FCase Cases[] = {{-5, 19}, {-2, 19}, {-1, 10}, {0, OwnNice}, {1, -5}, {2, -10}, {9, -10}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Priority);
        // For priority 0 the function answers 0, but the child is expected to run at the parent's
        // own nice value, which may be something else.
        EXPECT_EQ(FPlatformProcess::NiceValueForPriority(Case.Priority), Case.Priority == 0 ? 0 : Case.RequestedNice);
        FProcHandle Handle = Launch(TEXT("/bin/sleep"), TEXT("1000"), "", Case.Priority);
        ASSERT_TRUE(Handle.IsValid());
        // Without privileges and with an own value of 0, priority 1 asks for -5, which is a raise,
        // so 0 is expected. Priority -1 asks for 10, which lowers the child and is granted to
        // anyone.
        const long Expected = Case.RequestedNice < OwnNice && !bMayRaise ? OwnNice : Case.RequestedNice;
        EXPECT_EQ(ReadProcStat(Handle.GetProcessId()).Nice, Expected);
        KillAndWait(Handle);
    }
}

TEST(PlatformProcessTest, DetachedChildLeadsANewSession)
{
    for (const bool bDetached : {false, true})
    {
        SCOPED_TRACE(bDetached);
        FProcHandle Handle = Launch(TEXT("/bin/sleep"), TEXT("1000"), "", 0, bDetached);
        ASSERT_TRUE(Handle.IsValid());
        const long Session = ReadProcStat(Handle.GetProcessId()).Session;
        // The id of a session is the process id of its leader, so a detached child's session
        // equals its own id. Otherwise the child stays in the test's session.
        EXPECT_EQ(Session, bDetached ? static_cast<long>(Handle.GetProcessId()) : static_cast<long>(getsid(0)));
        KillAndWait(Handle);
    }
}

TEST(PlatformProcessTest, ReleasedHandlesLeaveNoZombie)
{
    for (int Index = 0; Index < 20; ++Index)
    {
        // The handle goes out of scope without a wait, so collecting the ended child cannot depend
        // on the caller.
        FProcHandle Handle = Launch(TEXT("/bin/true"), FString());
        ASSERT_TRUE(Handle.IsValid());
    }
    FProcHandle Running = Launch(TEXT("/bin/sleep"), TEXT("1000"));
    // Read before Reset, after which the handle no longer refers to the child.
    const pid_t RunningId = static_cast<pid_t>(Running.GetProcessId());
    Running.Reset();
    // Releasing a handle does not end the process behind it.
    EXPECT_TRUE(ReadProcStat(RunningId).Exists);
    kill(RunningId, SIGKILL);
    // The signal takes effect a moment later: only a child that has ended (a zombie, or already collected) can be
    // looked for among the zombies.
    for (ProcessTest::FProcStat Stat = ReadProcStat(RunningId);
         Stat.Exists && Stat.Parent == getpid() && Stat.State != 'Z'; Stat = ReadProcStat(RunningId))
    {
        FPlatformProcess::Sleep(0.001f);
    }
    ProcessTest::WaitUntilNoZombieChildren();
    // The parent is checked too, because a freed process id can be given to an unrelated process.
    EXPECT_FALSE(ReadProcStat(RunningId).Exists && ReadProcStat(RunningId).Parent == getpid());
}

TEST(PlatformProcessTest, CancelledWaitReturnsAtOnceAndTheChildKeepsRunning)
{
    FProcHandle Handle = Launch(TEXT("/bin/sleep"), TEXT("1000"));
    ASSERT_TRUE(Handle.IsValid());
    // Starts as true, so that false can only have come from the wait.
    bool bWaitResult = true;
    std::thread Waiter([&] { bWaitResult = FPlatformProcess::PlatformWaitForProcess(Handle); });
    // This may run before the waiter has begun to wait or while it is blocked. Both must give
    // false, so the cancellation has to stay in force until it is lifted.
    FPlatformProcess::CancelProcessWaits();
    // The join also makes it valid to read bWaitResult, a plain bool written by the other thread.
    Waiter.join();
    EXPECT_FALSE(bWaitResult);
    EXPECT_NE(ReadProcStat(Handle.GetProcessId()).State, 'Z');

    // Waits have to be allowed again first, or the one inside KillAndWait would be cancelled as
    // well and answer false.
    FPlatformProcess::ResumeProcessWaits();
    KillAndWait(Handle);
}
