// Starting and waiting for child processes: posix_spawn with an argument vector (never a shell) and waitpid.

#include "HAL/PlatformProcess.h"

#include "Containers/StringConv.h"
#include "Misc/CommandLine.h"
#include "ProcessReaper.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed unchanged to posix_spawnp, so a child gets this process's environment.
extern char** environ;

namespace
{
// Holds the latest PlatformCreateProcess call, whether or not it started a child. Mutex guards
// Last for the writer and for GetLastProcessCreation, which returns a copy.
struct FCreationLog
{
    std::mutex Mutex;
    FProcessCreationRecord Last;
};

FCreationLog& GetCreationLog()
{
    static FCreationLog* Log = new FCreationLog();
    return *Log;
}

/** Readable while waits are cancelled; every waiter polls it beside its child's descriptor. */
int CancelDescriptor()
{
    // Non-blocking, so ResumeProcessWaits returns at once when nothing was cancelled.
    // Close-on-exec keeps the descriptor out of children.
    static const int Descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return Descriptor;
}

FString TextOrEmpty(const TCHAR* Text)
{
    return Text ? FString(Text) : FString();
}

/** The path handed to posix_spawn: relative paths with a slash are the caller's, not the new working directory's. */
std::string SpawnPath(const FString& URL, const FString& WorkingDirectory)
{
    std::string Path = StringToUTF8(URL);
    // The child changes directory before the path is resolved, so ./tool would be looked up in the
    // new directory. With /home/me as the current directory it becomes /home/me/./tool; a bare
    // name is left for the PATH search.
    if (!WorkingDirectory.IsEmpty() && Path.find('/') != std::string::npos && Path.front() != '/')
    {
        Path = StringToUTF8(FPlatformProcess::GetCurrentWorkingDirectory()) + Path;
    }
    return Path;
}

/** Spawn attributes: the child starts with no blocked signals and default handlers, in a new session if detached. */
class FSpawnAttributes
{
public:
    explicit FSpawnAttributes(bool bNewSession)
    {
        posix_spawnattr_init(&Attributes);
        sigset_t NoSignals;
        sigemptyset(&NoSignals);
        sigset_t AllSignals;
        sigfillset(&AllSignals);
        // Blocked and ignored signals survive exec, so without these two settings the child would
        // inherit them from the launching thread and process.
        posix_spawnattr_setsigmask(&Attributes, &NoSignals);
        posix_spawnattr_setsigdefault(&Attributes, &AllSignals);
        short Flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
        if (bNewSession)
        {
            // A new session has no controlling terminal, which detaches the child from this
            // process's one.
            Flags |= POSIX_SPAWN_SETSID;
        }
        posix_spawnattr_setflags(&Attributes, Flags);
    }
    ~FSpawnAttributes() { posix_spawnattr_destroy(&Attributes); }
    FSpawnAttributes(const FSpawnAttributes&) = delete;
    FSpawnAttributes& operator=(const FSpawnAttributes&) = delete;

    const posix_spawnattr_t* Get() const { return &Attributes; }

private:
    posix_spawnattr_t Attributes;
};

// Moves the child, not this process, into the working directory. An empty directory adds no
// action, so the child starts where the parent is.
class FSpawnFileActions
{
public:
    explicit FSpawnFileActions(const std::string& WorkingDirectory)
    {
        posix_spawn_file_actions_init(&Actions);
        if (!WorkingDirectory.empty())
        {
            posix_spawn_file_actions_addchdir_np(&Actions, WorkingDirectory.c_str());
        }
    }
    ~FSpawnFileActions() { posix_spawn_file_actions_destroy(&Actions); }
    FSpawnFileActions(const FSpawnFileActions&) = delete;
    FSpawnFileActions& operator=(const FSpawnFileActions&) = delete;

    const posix_spawn_file_actions_t* Get() const { return &Actions; }

private:
    posix_spawn_file_actions_t Actions;
};

// Accepts -1, so callers need not check whether they have a descriptor.
void Close(int Descriptor)
{
    if (Descriptor >= 0)
    {
        close(Descriptor);
    }
}

/** Blocks until Pid's exit status is collected (or another waiter of this process collected it). */
void Reap(pid_t Pid)
{
    int Status = 0;
    // Only an interrupted wait is repeated. Any other error, such as ECHILD, ends the loop, since
    // there is no status left to collect.
    while (waitpid(Pid, &Status, 0) < 0 && errno == EINTR)
    {
    }
}
} // namespace

// The source is left with 0, -1 and false, so its destructor has nothing to hand over or close.
FProcHandle::FProcHandle(FProcHandle&& Other) noexcept
    : ProcessId(std::exchange(Other.ProcessId, 0)), WaitDescriptor(std::exchange(Other.WaitDescriptor, -1)),
      bReaped(std::exchange(Other.bReaped, false))
{
}

FProcHandle& FProcHandle::operator=(FProcHandle&& Other) noexcept
{
    // Reset first gives up the child held so far; on self-assignment that would lose the very
    // child being moved.
    if (this != &Other)
    {
        Reset();
        ProcessId = std::exchange(Other.ProcessId, 0);
        WaitDescriptor = std::exchange(Other.WaitDescriptor, -1);
        bReaped = std::exchange(Other.bReaped, false);
    }
    return *this;
}

FProcHandle::~FProcHandle()
{
    Reset();
}

// An unreaped child goes to the reaper together with its descriptor, which this handle must not
// close afterwards. Otherwise only the descriptor is closed. Clearing the fields makes a second
// Reset do nothing.
void FProcHandle::Reset()
{
    if (ProcessId > 0 && !bReaped)
    {
        ProcessReaper::Adopt(ProcessId, WaitDescriptor);
    }
    else
    {
        Close(WaitDescriptor);
    }
    ProcessId = 0;
    WaitDescriptor = -1;
    bReaped = false;
}

int32 FPlatformProcess::NiceValueForPriority(int32 PriorityModifier)
{
    // Indexed by the modifier plus 2: -2 gives 19, 0 gives 0 and 2 gives -10. Values outside the
    // range are clamped, so 5 also gives -10.
    static constexpr int32 NiceValues[] = {19, 10, 0, -5, -10};
    return NiceValues[std::clamp(PriorityModifier, -2, 2) + 2];
}

// Records the call, spawns the child, then sets its priority and opens a descriptor for waiting. A
// default handle with *OutProcessID at 0 means that no child was started. The two hidden flags are
// only recorded.
FProcHandle FPlatformProcess::PlatformCreateProcess(const TCHAR* URL, const TCHAR* Params, bool bLaunchDetached,
                                                    bool bLaunchHidden, bool bLaunchReallyHidden, uint32* OutProcessID,
                                                    int32 PriorityModifier, const TCHAR* OptionalWorkingDirectory,
                                                    void* PipeWriteChild, void* PipeReadChild)
{
    FProcessCreationRecord Call;
    Call.URL = TextOrEmpty(URL);
    Call.Params = TextOrEmpty(Params);
    Call.bLaunchDetached = bLaunchDetached;
    Call.bLaunchHidden = bLaunchHidden;
    Call.bLaunchReallyHidden = bLaunchReallyHidden;
    Call.PriorityModifier = PriorityModifier;
    Call.OptionalWorkingDirectory = TextOrEmpty(OptionalWorkingDirectory);
    Call.bPipesGiven = PipeWriteChild != nullptr || PipeReadChild != nullptr;
    {
        // Logged before the checks below, so refused and failed launches show up in
        // GetLastProcessCreation too.
        FCreationLog& Log = GetCreationLog();
        std::lock_guard Lock(Log.Mutex);
        Log.Last = Call;
    }

    if (OutProcessID)
    {
        *OutProcessID = 0;
    }
    if (Call.URL.IsEmpty() || Call.bPipesGiven)
    {
        return FProcHandle();
    }

    const std::string Path = SpawnPath(Call.URL, Call.OptionalWorkingDirectory);
    std::vector<std::string> Arguments;
    // The child sees the URL as the caller gave it, even when Path was made absolute.
    Arguments.push_back(StringToUTF8(Call.URL));
    for (const FString& Argument : FCommandLine::SplitArguments(*Call.Params))
    {
        Arguments.push_back(StringToUTF8(Argument));
    }
    // These pointers lead into the strings of Arguments, so they are taken only once that vector
    // has stopped growing; a later push_back could move the strings. The null entry ends the list.
    std::vector<char*> ArgV;
    for (std::string& Argument : Arguments)
    {
        ArgV.push_back(Argument.data());
    }
    ArgV.push_back(nullptr);

    const FSpawnAttributes Attributes(bLaunchDetached);
    const FSpawnFileActions FileActions(StringToUTF8(Call.OptionalWorkingDirectory));
    pid_t Pid = 0;
    // posix_spawnp searches PATH only for names without a slash, as the platform's process creation does.
    const int Error = posix_spawnp(&Pid, Path.c_str(), FileActions.Get(), Attributes.Get(), ArgV.data(), environ);
    if (Error != 0)
    {
        return FProcHandle();
    }

    // A raise the system refuses leaves the child at normal priority; the launch stands either way.
    const int32 Nice = NiceValueForPriority(PriorityModifier);
    if (Nice != 0)
    {
        setpriority(PRIO_PROCESS, static_cast<id_t>(Pid), Nice);
    }
    // Nothing here has reaped the child yet, so Pid still names it even if it has already exited.
    // If the call fails, the -1 is kept and PlatformWaitForProcess falls back to a plain waitpid.
    const int WaitDescriptor = static_cast<int>(syscall(SYS_pidfd_open, Pid, 0));
    if (OutProcessID)
    {
        *OutProcessID = static_cast<uint32>(Pid);
    }
    return FProcHandle(Pid, WaitDescriptor);
}

// Returns true once the child has ended, and false for an invalid handle, a cancelled wait or a
// failed poll. After a cancelled wait the handle still owns the child and can be waited on again.
bool FPlatformProcess::PlatformWaitForProcess(FProcHandle& Handle)
{
    if (!Handle.IsValid())
    {
        return false;
    }
    // The system may reuse the number of a reaped child, so waitpid must not be called for it
    // again.
    if (Handle.bReaped)
    {
        return true;
    }
    if (Handle.WaitDescriptor < 0)
    {
        // Without a descriptor to watch the wait cannot be cancelled.
        Reap(Handle.ProcessId);
        Handle.bReaped = true;
        return true;
    }
    pollfd Watched[2] = {{Handle.WaitDescriptor, POLLIN, 0}, {CancelDescriptor(), POLLIN, 0}};
    for (;;)
    {
        if (poll(Watched, 2, -1) < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return false;
        }
        // Checked before the cancel descriptor, so an exit that coincides with a cancel counts as
        // finished.
        if (Watched[0].revents != 0)
        {
            Reap(Handle.ProcessId);
            Handle.bReaped = true;
            return true;
        }
        if (Watched[1].revents != 0)
        {
            return false;
        }
    }
}

// Waiters poll the descriptor but do not read it, so it stays readable: one call releases every
// current wait, and later waits on running children also return false until ResumeProcessWaits.
void FPlatformProcess::CancelProcessWaits()
{
    const eventfd_t One = 1;
    (void)!write(CancelDescriptor(), &One, sizeof(One));
}

void FPlatformProcess::ResumeProcessWaits()
{
    // One read takes the whole count back to 0, so a single resume undoes several cancels.
    eventfd_t Count = 0;
    (void)!read(CancelDescriptor(), &Count, sizeof(Count));
}

FProcessCreationRecord FPlatformProcess::GetLastProcessCreation()
{
    FCreationLog& Log = GetCreationLog();
    std::lock_guard Lock(Log.Mutex);
    return Log.Last;
}
