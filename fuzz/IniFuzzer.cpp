// Feeds arbitrary bytes to the text loader and the ini-file object: the bytes are a file's content, optionally
// followed by a section, key and value for one set, each after a zero byte. Nothing may crash; the loader must read
// what the in-memory decoder makes of the same bytes; after a set, write and fresh read the value must come back,
// and a set that was refused must leave the file as it was.
#include "Containers/StringConv.h"
#include "HAL/PlatformFile.h"
#include "HAL/PlatformFileManager.h"
#include "Misc/ConfigFile.h"
#include "Misc/FileHelper.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace
{
std::string WorkDirectory;
std::string InputFile;

void Require(bool bCondition, const char* What)
{
    if (!bCondition)
    {
        std::fprintf(stderr, "IniFuzzer: broken invariant: %s\n", What);
        std::abort();
    }
}

bool WriteInputFile(std::string_view Bytes)
{
    std::ofstream Out(InputFile, std::ios::binary | std::ios::trunc);
    Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    return static_cast<bool>(Out.flush());
}

std::string ReadInputFile()
{
    std::ifstream In(InputFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

/** Splits off up to three trailing fields, each after a zero byte (value last); defaults stand in for missing ones. */
std::string_view SplitFields(std::string_view Input, FString& Section, FString& Key, FString& Value)
{
    FString* const Fields[] = {&Value, &Key, &Section};
    Section = u"Section";
    Key = u"Key";
    Value = u"Value";
    for (FString* Field : Fields)
    {
        const size_t Zero = Input.rfind('\0');
        if (Zero == std::string_view::npos)
        {
            break;
        }
        *Field = StringFromUTF8(Input.substr(Zero + 1));
        Input = Input.substr(0, Zero);
    }
    return Input;
}

void RemoveWork()
{
    ::unlink(InputFile.c_str());
    ::rmdir(WorkDirectory.c_str());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* ArgC, char*** ArgV)
{
    // libFuzzer may leave without running exit handlers, so the folder goes where TMPDIR says (fuzz/run.sh points it
    // into its scratch folder).
    const char* const TempDir = std::getenv("TMPDIR");
    std::string Template = std::string(TempDir && *TempDir ? TempDir : "/tmp") + "/VxIniFuzz-XXXXXX";
    if (!::mkdtemp(Template.data()))
    {
        std::fprintf(stderr, "IniFuzzer: cannot create a temporary folder\n");
        std::abort();
    }
    WorkDirectory = Template;
    InputFile = WorkDirectory + "/input.ini";
    std::atexit(RemoveWork);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FString Section;
    FString Key;
    FString Value;
    const std::string_view Content =
        SplitFields(std::string_view(reinterpret_cast<const char*>(Data), Size), Section, Key, Value);
    if (!WriteInputFile(Content))
    {
        return 0;
    }
    const FString Path = StringFromUTF8(InputFile);

    FString Loaded(u"<untouched>");
    Require(FFileHelper::LoadFileToString(Loaded, *Path), "loader failed on a regular file");
    FString Decoded;
    FFileHelper::BufferToString(Decoded, reinterpret_cast<const uint8*>(Content.data()),
                                static_cast<int64>(Content.size()));
    Require(Loaded.Equals(Decoded), "loader and decoder disagree");

    FConfigFile File;
    File.Read(Path);
    const int32 SectionsBefore = File.NumSections();
    FString Original;
    const bool bHadValue = File.GetString(*Section, *Key, Original);
    const bool bUnchanged = bHadValue && Original.Equals(Value);
    const bool bSet = File.SetString(*Section, *Key, *Value);
    FString Held;
    Require(!bSet || (File.GetString(*Section, *Key, Held) && Held.Equals(Value)), "set value not held");
    Require(File.Dirty == (bSet && !bUnchanged), "changed-marking");
    Require(File.Write(Path), "write failed");

    FConfigFile Reread;
    Reread.Read(Path);
    FString After;
    const bool bFound = Reread.GetString(*Section, *Key, After);
    if (bSet)
    {
        Require(bFound && After.Equals(Value), "set value did not read back");
        Require(Reread.NumSections() >= SectionsBefore && Reread.NumSections() <= SectionsBefore + 1,
                "sections changed");
    }
    if (!bSet || bUnchanged)
    {
        Require(ReadInputFile() == Content, "a set that changed nothing touched the file");
    }
    return 0;
}
