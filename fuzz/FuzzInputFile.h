#pragma once

// The one file a fuzz target writes each input to, for the code paths that read files.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace FuzzInputFile
{
inline std::string& Path()
{
    static std::string File;
    return File;
}

inline void Remove()
{
    ::unlink(Path().c_str());
}

/**
 * Makes the file (named Prefix-XXXXXX) and removes it at exit. libFuzzer may leave without running exit handlers,
 * so the file goes where TMPDIR says (fuzz/run.sh points it into its scratch folder). Aborts when it cannot.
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
    Path() = Template;
    std::atexit(Remove);
}

/** Replaces the file's content with the input; false when it cannot be written. */
inline bool Write(const uint8_t* Data, size_t Size)
{
    FILE* const File = std::fopen(Path().c_str(), "wb");
    if (!File)
    {
        return false;
    }
    const bool bWritten = Size == 0 || std::fwrite(Data, 1, Size, File) == Size;
    return std::fclose(File) == 0 && bWritten;
}
} // namespace FuzzInputFile
