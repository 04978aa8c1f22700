#pragma once

// Start-up shared by the benchmarks that compare a piece of the system with a baseline in the same run.
#include "LaunchEngineLoop.h"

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
/**
 * Keeps freed memory in the process and serves blocks below MmapThreshold bytes from the heap: otherwise each
 * iteration pays the kernel for fresh pages, by amounts that depend on what ran before and would swamp the work being
 * compared. Then initialises the benchmark library, with repetitions of all benchmarks interleaved (so a busy machine
 * slows both sides of a ratio alike), and boots the engine without a thread pool. Returns false when the boot fails.
 * Sets *OutFiltered, when given, to whether the command line names the benchmarks to run.
 */
inline bool Initialize(int ArgC, char** ArgV, const int MmapThreshold, bool* const OutFiltered = nullptr)
{
	mallopt(M_MMAP_THRESHOLD, MmapThreshold);
	mallopt(M_TRIM_THRESHOLD, 1 << 30);

	std::vector<char*> Arguments(ArgV, ArgV + ArgC);
	bool bFiltered = false;
	for (char* const Argument : Arguments)
	{
		bFiltered = bFiltered || std::string_view(Argument).starts_with("--benchmark_filter");
	}
	if (OutFiltered)
	{
		*OutFiltered = bFiltered;
	}
	static char Interleave[] = "--benchmark_enable_random_interleaving=true";
	Arguments.insert(Arguments.begin() + 1, Interleave);
	int ArgumentCount = static_cast<int>(Arguments.size());
	benchmark::Initialize(&ArgumentCount, Arguments.data());
	if (GEngineLoop.PreInit(TEXT("-nothreadpool")) != 0)
	{
		std::fprintf(stderr, "engine boot failed\n");
		return false;
	}
	return true;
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
