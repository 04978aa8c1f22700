#pragma once

// Helpers for tests that start real processes: a temporary folder of their own, what the kernel says about a child,
// and the number of this process's children left as zombies.

#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "HAL/PlatformProcess.h"
#include "TempDirectory.h"

namespace ProcessTest
{
/** A fresh folder of the test's own (an FTempDirectory), removed with its files when the object goes. */
class FTempDir
{
    FTempDirectory Directory;

public:
    /** The names in the folder. */
    std::set<std::string> Entries() const
    {
        std::set<std::string> Names;
        if (DIR* const Dir = opendir(Path.c_str()))
        {
            while (const dirent* const Entry = readdir(Dir))
            {
                const std::string Name = Entry->d_name;
                if (Name != "." && Name != "..")
                {
                    Names.insert(Name);
                }
            }
            closedir(Dir);
        }
        return Names;
    }

    /** The folder's path. */
    const std::string Path = Directory.Native();
};

/** One process's line in /proc: state, parent, session and nice value; Exists is false when it is gone. */
struct FProcStat
{
    bool Exists = false;
    char State = '?';
    long Parent = 0;
    long Session = 0;
    long Nice = 0;
};

inline FProcStat ReadProcStat(long Pid)
{
    FProcStat Stat;
    std::ifstream File("/proc/" + std::to_string(Pid) + "/stat");
    std::string Line;
    if (!std::getline(File, Line))
    {
        return Stat;
    }
    // The command name may hold spaces; the fields after it start behind its closing parenthesis.
    std::istringstream Fields(Line.substr(Line.rfind(')') + 2));
    long Skip = 0;
    long ProcessGroup = 0;
    Fields >> Stat.State >> Stat.Parent >> ProcessGroup >> Stat.Session;
    for (int Field = 7; Field < 19; ++Field)
    {
        Fields >> Skip;
    }
    Fields >> Stat.Nice;
    Stat.Exists = true;
    return Stat;
}

/** This process's children: all of them, or only those that have ended but were never reaped. */
inline int CountChildren(bool bOnlyZombies = false)
{
    int Count = 0;
    const long Self = getpid();
    if (DIR* const Dir = opendir("/proc"))
    {
        while (const dirent* const Entry = readdir(Dir))
        {
            const long Pid = std::atol(Entry->d_name);
            if (Pid > 0)
            {
                const FProcStat Stat = ReadProcStat(Pid);
                Count += Stat.Exists && Stat.Parent == Self && (!bOnlyZombies || Stat.State == 'Z');
            }
        }
        closedir(Dir);
    }
    return Count;
}

inline int CountZombieChildren()
{
    return CountChildren(true);
}

/** Blocks until no child of this process is a zombie; the reaper works on its own thread. */
inline void WaitUntilNoZombieChildren()
{
    while (CountZombieChildren() != 0)
    {
        FPlatformProcess::Sleep(0.001f);
    }
}

/** Blocks until this process has no children left, ended or running. */
inline void WaitUntilNoChildren()
{
    while (CountChildren() != 0)
    {
        FPlatformProcess::Sleep(0.001f);
    }
}

/**
 * A named pipe in a temporary folder: `/bin/cat <Path>` started on it runs until Release, which ends it without a
 * signal (cat reads the end of the pipe and exits).
 */
class FHoldingPipe
{
public:
    FHoldingPipe() : Path(Dir.Path + "/hold") { mkfifo(Path.c_str(), 0600); }

    /**
     * Ends the reader if one has the pipe open (or is opening it) now: opening the writing end and closing it again
     * hands the reader the end of the pipe. False when there was no reader.
     */
    bool TryRelease() const
    {
        const int Descriptor = open(Path.c_str(), O_WRONLY | O_NONBLOCK);
        if (Descriptor < 0)
        {
            return false;
        }
        close(Descriptor);
        return true;
    }

    /** Waits until a reader has come, then ends it. */
    void Release() const
    {
        while (!TryRelease())
        {
            FPlatformProcess::Sleep(0.001f);
        }
    }

    FTempDir Dir;
    std::string Path;
};

/** Expects the latest process creation to have been given exactly Expected (no pipes). */
inline void ExpectLastProcessCreation(const FProcessCreationRecord& Expected)
{
    const FProcessCreationRecord Last = FPlatformProcess::GetLastProcessCreation();
    EXPECT_EQ(Last.URL, Expected.URL);
    EXPECT_EQ(Last.Params, Expected.Params);
    EXPECT_EQ(Last.bLaunchDetached, Expected.bLaunchDetached);
    EXPECT_EQ(Last.bLaunchHidden, Expected.bLaunchHidden);
    EXPECT_EQ(Last.bLaunchReallyHidden, Expected.bLaunchReallyHidden);
    EXPECT_EQ(Last.PriorityModifier, Expected.PriorityModifier);
    EXPECT_EQ(Last.OptionalWorkingDirectory, Expected.OptionalWorkingDirectory);
    EXPECT_FALSE(Last.bPipesGiven);
}

} // namespace ProcessTest
