#pragma once

// Start-up shared by the benchmarks that compare a piece of the system with a baseline in the same run.
#include "LaunchEngineLoop.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace BenchSetup
{
/** How a benchmark binary starts. */
struct FOptions
{
    /**
     * When above 0: freed memory stays in the process and blocks below this many bytes come from the heap. Otherwise
     * each iteration pays the kernel for fresh pages, by amounts that depend on what ran before and would swamp the
     * work being compared.
     */
    int MmapThreshold = 0;
    /** Interleaves the repetitions of all benchmarks, so a busy machine slows both sides of a ratio alike. */
    bool bInterleave = true;
    /** The engine's command line; null boots it from the program's arguments left after the benchmark flags. */
    const TCHAR* EngineCommandLine = TEXT("-nothreadpool");
};

/**
 * Tunes the allocator, initialises the benchmark library (interleaving goes first, so a flag on the command line
 * still wins) and boots the engine, as Options say. Returns false, having said why, when the boot fails. Sets
 * *OutFiltered, when given, to whether the command line names the benchmarks to run.
 */
inline bool Initialize(int ArgC, char** ArgV, const FOptions& Options, bool* const OutFiltered = nullptr)
{
    if (Options.MmapThreshold > 0)
    {
        mallopt(M_MMAP_THRESHOLD, Options.MmapThreshold);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
    }

    std::vector<char*> Arguments(ArgV, ArgV + ArgC);
    if (OutFiltered)
    {
        *OutFiltered = false;
        for (char* const Argument : Arguments)
        {
            *OutFiltered = *OutFiltered || std::string_view(Argument).starts_with("--benchmark_filter");
        }
    }
    static char Interleave[] = "--benchmark_enable_random_interleaving=true";
    if (Options.bInterleave)
    {
        Arguments.insert(Arguments.begin() + 1, Interleave);
    }
    int ArgumentCount = static_cast<int>(Arguments.size());
    Arguments.push_back(nullptr);
    benchmark::Initialize(&ArgumentCount, Arguments.data());
    const int32 Booted = Options.EngineCommandLine ? GEngineLoop.PreInit(Options.EngineCommandLine)
                                                   : GEngineLoop.PreInit(ArgumentCount, Arguments.data());
    if (Booted != 0)
    {
        std::fprintf(stderr, "engine boot failed\n");
        return false;
    }
    return true;
}

/** Shuts the engine and the benchmark library down, at the end of main. */
inline void Shutdown()
{
    GEngineLoop.Exit();
    benchmark::Shutdown();
}

/**
 * The whole main function of a benchmark binary that needs nothing but the engine: boots it as Options say, runs the
 * benchmarks picked by the command line, hands the reporter to PrintRatios (which prints the ratios against the
 * baseline measured in the same run), and shuts the engine down. Returns the process's exit code.
 */
template<typename FPrintRatios>
int RunEngineBenchmarks(int ArgC, char** ArgV, const FOptions& Options, FPrintRatios&& PrintRatios)
{
    if (!Initialize(ArgC, ArgV, Options))
    {
        return 1;
    }
    FRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    PrintRatios(Reporter);
    Shutdown();
    return 0;
}

/** Writes Size bytes at Data to a new file /tmp/<Prefix>-XXXXXX and returns its path; empty when it cannot. */
inline std::string WriteTemporaryFile(const char* Prefix, const void* Data, const size_t Size)
{
    std::string Path = std::string("/tmp/") + Prefix + "-XXXXXX";
    const int File = ::mkstemp(Path.data());
    if (File < 0)
    {
        std::fprintf(stderr, "cannot create a temporary file\n");
        return std::string();
    }
    const bool bWritten = ::write(File, Data, Size) == static_cast<ssize_t>(Size);
    ::close(File);
    if (!bWritten)
    {
        std::fprintf(stderr, "cannot write %s\n", Path.c_str());
        ::unlink(Path.c_str());
        return std::string();
    }
    return Path;
}
} // namespace BenchSetup
