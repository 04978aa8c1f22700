// What UVX_IO adds to reading a large text file and to setting one ini value, as ratios measured in the same run:
//   b/a   GetFileContentsAsString of 50 MB of UTF-8   vs  read() of the same bytes        (target <= 2)
//   d/c   GetFileContentsAsString of 50 MB of UTF-16  vs  read() of the same bytes        (target <= 2)
//   f/e   SetConfigFileValue per line, 10,000-line ini vs 1,000-line ini                  (target <= 1.5: linear)
#include "Containers/StringConv.h"
#include "BenchSetup.h"
#include "LaunchEngineLoop.h"
#include "VX_IO.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr size_t TargetBytes = 50u * 1024u * 1024u;
constexpr int64 SmallIniLines = 1000;
constexpr int64 LargeIniLines = 10000;

std::string Folder;
std::string Utf8Path;
std::string Utf16Path;

/** Mostly ASCII prose with accented words and a symbol on every fourth line, as game text files are. */
std::u16string GenerateText(size_t Units)
{
    std::u16string Text;
    Text.reserve(Units + 128);
    for (int32 Line = 0; Text.size() < Units; ++Line)
    {
        Text += u"Line ";
        for (const char Digit : std::to_string(Line))
        {
            Text += static_cast<char16_t>(Digit);
        }
        Text += Line % 4 == 0 ? u": caf\u00E9 na\u00EFve \u20AC price, the quick brown fox jumps over the lazy dog\r\n"
                              : u": the quick brown fox jumps over the lazy dog, again and again and again\r\n";
    }
    return Text;
}

bool WriteFile(const std::string& Path, std::string_view Bytes)
{
    const int File = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (File < 0)
    {
        return false;
    }
    const bool bWritten = ::write(File, Bytes.data(), Bytes.size()) == static_cast<ssize_t>(Bytes.size());
    return ::close(File) == 0 && bWritten;
}

/** The plain read: open, size, one buffer, read to the end. */
size_t PlainRead(const std::string& Path)
{
    const int File = ::open(Path.c_str(), O_RDONLY);
    const off_t Size = ::lseek(File, 0, SEEK_END);
    ::lseek(File, 0, SEEK_SET);
    std::unique_ptr<uint8[]> Buffer(new uint8[static_cast<size_t>(Size)]);
    size_t Done = 0;
    while (Done < static_cast<size_t>(Size))
    {
        const ssize_t Got = ::read(File, Buffer.get() + Done, static_cast<size_t>(Size) - Done);
        if (Got <= 0)
        {
            break;
        }
        Done += static_cast<size_t>(Got);
    }
    ::close(File);
    benchmark::DoNotOptimize(Buffer.get());
    return Done;
}

void ReadPlain(benchmark::State& State, const std::string& Path)
{
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(PlainRead(Path));
    }
}

void ReadThroughIO(benchmark::State& State, const std::string& Path)
{
    const FString FilePath = StringFromUTF8(Path);
    for (auto _ : State)
    {
        bool Result = false;
        FString Contents;
        UVX_IO::GetFileContentsAsString(FilePath, Result, Contents);
        if (!Result)
        {
            State.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(Contents.Len());
    }
}

void BM_A_PlainReadUtf8(benchmark::State& State)
{
    ReadPlain(State, Utf8Path);
}
void BM_B_GetFileContentsUtf8(benchmark::State& State)
{
    ReadThroughIO(State, Utf8Path);
}
void BM_C_PlainReadUtf16(benchmark::State& State)
{
    ReadPlain(State, Utf16Path);
}
void BM_D_GetFileContentsUtf16(benchmark::State& State)
{
    ReadThroughIO(State, Utf16Path);
}

/** An ini of Lines lines: sections of twenty keys with a comment each, the key that is set in the middle. */
std::string GenerateIni(int64 Lines)
{
    std::string Text;
    for (int64 Line = 0; Line < Lines; ++Line)
    {
        if (Line % 21 == 0)
        {
            Text += "[Section" + std::to_string(Line / 21) + "]\r\n";
        }
        else if (Line == Lines / 2)
        {
            Text += "Target=0\r\n";
        }
        else
        {
            Text += "Key" + std::to_string(Line) + "=some value of a setting ; and a comment\r\n";
        }
    }
    return Text;
}

/** Sets the middle key to a new value each time, so every call reads, changes and rewrites the whole file. */
void SetConfigValue(benchmark::State& State, int64 Lines)
{
    const std::string Path = Folder + "/Settings" + std::to_string(Lines) + ".ini";
    const std::string Text = GenerateIni(Lines);
    if (!WriteFile(Path, Text))
    {
        State.SkipWithError("cannot write the ini");
        return;
    }
    const FString ConfigPath = StringFromUTF8(Path);
    const FString Section = FString(u"Section") + FString::FromInt(Lines / 2 / 21);
    int64 Round = 0;
    for (auto _ : State)
    {
        UVX_IO::SetConfigFileValue(ConfigPath, Section, u"Target", FString::FromInt(++Round));
    }
    ::unlink(Path.c_str());
}

void BM_E_SetConfigSmall(benchmark::State& State)
{
    SetConfigValue(State, SmallIniLines);
}
void BM_F_SetConfigLarge(benchmark::State& State)
{
    SetConfigValue(State, LargeIniLines);
}

#define VX_FILES_BENCHMARK(Function)                                                                                   \
    BENCHMARK(Function)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5)->Repetitions(7)

VX_FILES_BENCHMARK(BM_A_PlainReadUtf8);
VX_FILES_BENCHMARK(BM_B_GetFileContentsUtf8);
VX_FILES_BENCHMARK(BM_C_PlainReadUtf16);
VX_FILES_BENCHMARK(BM_D_GetFileContentsUtf16);
VX_FILES_BENCHMARK(BM_E_SetConfigSmall);
VX_FILES_BENCHMARK(BM_F_SetConfigLarge);

} // namespace

int main(int ArgC, char** ArgV)
{
    // Buffers of 50 MB still come fresh from the kernel, on both sides of the read ratios alike.
    if (!BenchSetup::Initialize(ArgC, ArgV, {.MmapThreshold = 32 * 1024 * 1024}))
    {
        return 1;
    }
    const char* const TempDir = std::getenv("TMPDIR");
    std::string Template = std::string(TempDir && *TempDir ? TempDir : "/tmp") + "/VxFilesBench-XXXXXX";
    if (!::mkdtemp(Template.data()))
    {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    Folder = Template;
    Utf8Path = Folder + "/Text-utf8.txt";
    Utf16Path = Folder + "/Text-utf16.txt";

    const std::u16string Utf8Text = GenerateText(TargetBytes);
    std::string Utf8Bytes = StringToUTF8(FString(Utf8Text));
    Utf8Bytes.resize(TargetBytes);
    const std::u16string Utf16Text = GenerateText(TargetBytes / 2 - 1);
    std::string Utf16Bytes = "\xFF\xFE";
    Utf16Bytes.append(reinterpret_cast<const char*>(Utf16Text.data()), (TargetBytes / 2 - 1) * 2);
    const bool bWritten = WriteFile(Utf8Path, Utf8Bytes) && WriteFile(Utf16Path, Utf16Bytes);
    std::printf("files: %zu bytes of UTF-8, %zu bytes of UTF-16\n", Utf8Bytes.size(), Utf16Bytes.size());

    FRatioReporter Reporter;
    if (bWritten)
    {
        benchmark::RunSpecifiedBenchmarks(&Reporter);
    }
    ::unlink(Utf8Path.c_str());
    ::unlink(Utf16Path.c_str());
    ::rmdir(Folder.c_str());

    Reporter.PrintRatios({
        {"b/a   GetFileContentsAsString UTF-8 vs plain read", "BM_B_GetFileContentsUtf8", "BM_A_PlainReadUtf8",
         "(target <= 2)"},
        {"d/c   GetFileContentsAsString UTF-16 vs plain read", "BM_D_GetFileContentsUtf16", "BM_C_PlainReadUtf16",
         "(target <= 2)"},
        {"f/e   SetConfigFileValue per line, 10,000 vs 1,000 lines", "BM_F_SetConfigLarge", "BM_E_SetConfigSmall",
         "(target <= 1.5)", LargeIniLines, SmallIniLines},
    });
    BenchSetup::Shutdown();
    return bWritten ? 0 : 1;
}
