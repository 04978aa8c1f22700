/*
 * Loads files as raw bytes into an array and compares them with what was written, each test
 * working in a temporary folder made before it and removed after it. The helper that loads hands
 * the bytes back as a std::string, which keeps zero bytes and compares by full length.
 */
#include "Containers/StringConv.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
class FFileHelperBytesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the X characters in place, so the path needs a writable buffer, and
        // Folder is set only once that has worked.
        std::string Template = (std::filesystem::temp_directory_path() / "VxFileHelperTests-XXXXXX").string();
        ASSERT_NE(::mkdtemp(Template.data()), nullptr);
        Folder = Template;
    }

    void TearDown() override
    {
        std::error_code Ignored;
        std::filesystem::remove_all(Folder, Ignored);
    }

    std::string Write(const std::string& Name, const std::string& Bytes) const
    {
        const std::string Path = (Folder / Name).string();
        std::ofstream(Path, std::ios::binary).write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
        return Path;
    }

    static std::string Load(const std::string& Path, bool& bLoaded)
    {
        TArray<uint8> Bytes;
        Bytes.Add(42); // replaced, whatever the outcome
        bLoaded = FFileHelper::LoadFileToArray(Bytes, *StringFromUTF8(Path));
        return std::string(reinterpret_cast<const char*>(Bytes.GetData()), static_cast<size_t>(Bytes.Num()));
    }

    std::filesystem::path Folder;
};
} // namespace

TEST_F(FFileHelperBytesTest, LoadsEveryByteOfAFile)
{
    // The length is given because the first byte is zero and would end a plain C string.
    std::string Bytes("\0\x01\xff\r\n\x1a", 6);
    for (int Index = 0; Index < 100000; ++Index)
    {
        Bytes.push_back(static_cast<char>(Index * 7));
    }
    bool bLoaded = false;
    EXPECT_EQ(Load(Write("bytes.bin", Bytes), bLoaded), Bytes);
    EXPECT_TRUE(bLoaded);
    EXPECT_EQ(Load(Write("empty.bin", ""), bLoaded), "");
    EXPECT_TRUE(bLoaded);
}

TEST_F(FFileHelperBytesTest, MissingFileOrDirectoryGivesFalseAndAnEmptyArray)
{
    for (const std::filesystem::path& Path : {Folder / "missing.bin", Folder})
    {
        bool bLoaded = true;
        EXPECT_EQ(Load(Path.string(), bLoaded), "");
        EXPECT_FALSE(bLoaded);
    }
}

TEST_F(FFileHelperBytesTest, RelativePathIsTakenAgainstTheBaseDirectory)
{
    const std::string Full = Write("relative.bin", "relative");
    // The path is made relative to BaseDir(), which need not be the working directory.
    const std::filesystem::path Relative = std::filesystem::relative(Full, StringToUTF8(FPaths::BaseDir()));
    bool bLoaded = false;
    EXPECT_EQ(Load(Relative.string(), bLoaded), "relative");
    EXPECT_TRUE(bLoaded);
}

TEST_F(FFileHelperBytesTest, StreamWithoutAKnownSizeIsReadToItsEnd)
{
    const std::string Pipe = (Folder / "pipe").string();
    ASSERT_EQ(::mkfifo(Pipe.c_str(), 0600), 0);
    const std::string Bytes(300000, 'p');
    // Opening a pipe waits for its other end, and 300000 bytes exceed the usual pipe capacity, so
    // writing needs a thread that runs alongside the load.
    std::thread Writer([&] { std::ofstream(Pipe, std::ios::binary) << Bytes; });
    bool bLoaded = false;
    const std::string Loaded = Load(Pipe, bLoaded);
    Writer.join();
    EXPECT_TRUE(bLoaded);
    EXPECT_EQ(Loaded, Bytes);
}
