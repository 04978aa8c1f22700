#pragma once

// The scratch file a fuzz target writes each input to, for the parts of the system that read files by name.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace FuzzInputFile
{
inline std::string& PathStorage()
{
	static std::string Path;
	return Path;
}

inline void Remove()
{
	::unlink(PathStorage().c_str());
}

/**
 * Makes the file, named Prefix and a unique suffix, in TMPDIR (fuzz/run.sh points it into its scratch folder, since
 * libFuzzer may leave without running exit handlers) or /tmp; removes it at exit. Aborts when it cannot.
 */
inline void Create(const char* Prefix)
{
	const char* const TempDir = std::getenv("TMPDIR");
	std::string Template = std::string(TempDir && *TempDir ? TempDir : "/tmp") + "/" + Prefix + "-XXXXXX";
	const int File = ::mkstemp(Template.data());
	if (File < 0)
	{
		std::fprintf(stderr, "%s: cannot create a temporary file\n", Prefix);
		std::abort();
	}
	::close(File);
	PathStorage() = Template;
	std::atexit(Remove);
}

/** The file's path. */
inline const std::string& Path()
{
	return PathStorage();
}

/** Replaces the file's content with Size bytes at Data; false when it cannot. */
inline bool Write(const uint8_t* Data, size_t Size)
{
	FILE* const File = std::fopen(PathStorage().c_str(), "wb");
	if (!File)
	{
		return false;
	}
	const bool bWritten = Size == 0 || std::fwrite(Data, 1, Size, File) == Size;
	return std::fclose(File) == 0 && bWritten;
}
} // namespace FuzzInputFile
