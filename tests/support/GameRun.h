#pragma once

// Runs the staged game executable (VX_GAME_EXECUTABLE, defined by the test target) as a user would from a shell,
// for tests that check what it prints and how it exits.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

/** What one run of the game printed and how it ended. */
struct FRunResult
{
    /** The exit code; -1 when the game could not be started or did not exit by itself. */
    int ExitCode = -1;
    /** Everything the game wrote to stdout and stderr, interleaved as written. */
    std::string Output;
};

/** Text in single quotes, as one shell word (for paths without single quotes, as the tests' own are). */
inline std::string Quoted(const std::string& Text)
{
    return "'" + Text + "'";
}

/**
 * Runs the staged game with Arguments (shell words: quote paths with Quoted), in WorkingDirectory when given, and
 * collects what it writes to stdout and stderr.
 */
inline FRunResult RunGame(const std::string& Arguments, const std::string& WorkingDirectory = std::string())
{
    const std::string Enter = WorkingDirectory.empty() ? std::string() : "cd " + Quoted(WorkingDirectory) + " && ";
    const std::string Command = Enter + Quoted(VX_GAME_EXECUTABLE) + " " + Arguments + " 2>&1";
    FRunResult Result;
    FILE* const Pipe = popen(Command.c_str(), "r");
    if (!Pipe)
    {
        return Result;
    }
    std::array<char, 4096> Buffer{};
    size_t Read = 0;
    while ((Read = fread(Buffer.data(), 1, Buffer.size(), Pipe)) > 0)
    {
        Result.Output.append(Buffer.data(), Read);
    }
    const int Status = pclose(Pipe);
    Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    return Result;
}
