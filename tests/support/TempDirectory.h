#pragma once

// A fresh folder per test from mkdtemp, removed with everything in it when the fixture goes, and byte-exact file
// helpers for setting up and checking what the file code wrote.
#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class FTempDirectory
{
public:
    FTempDirectory()
    {
        const char* const Base = std::getenv("TMPDIR");
        std::string Template = std::string(Base && *Base ? Base : "/tmp") + "/vx-test-XXXXXX";
        if (::mkdtemp(Template.data()))
        {
            Root = Template;
        }
        EXPECT_FALSE(Root.empty()) << "mkdtemp failed";
    }

    ~FTempDirectory()
    {
        std::error_code Ignored;
        std::filesystem::remove_all(Root, Ignored);
    }

    FTempDirectory(const FTempDirectory&) = delete;
    FTempDirectory& operator=(const FTempDirectory&) = delete;

    /** Root/Relative as a native path. */
    std::string Native(const std::string& Relative = std::string()) const
    {
        return Relative.empty() ? Root.string() : (Root / Relative).string();
    }

    /** Root/Relative as an engine string. */
    FString Path(const std::string& Relative = std::string()) const { return StringFromUTF8(Native(Relative)); }

    /** Writes Bytes to Root/Relative exactly, making its parent folders. */
    void Write(const std::string& Relative, const std::string& Bytes) const
    {
        const std::filesystem::path File = Root / Relative;
        std::filesystem::create_directories(File.parent_path());
        std::ofstream(File, std::ios::binary) << Bytes;
    }

    /** The bytes of Root/Relative; empty when it cannot be read. */
    std::string Read(const std::string& Relative) const
    {
        std::ifstream In(Root / Relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }

    bool Exists(const std::string& Relative) const { return std::filesystem::exists(Root / Relative); }

    /** Names in the root folder, so tests can see that no temporary file was left behind. */
    int CountEntries(const std::string& Relative = std::string()) const
    {
        int Count = 0;
        for ([[maybe_unused]] const auto& Entry : std::filesystem::directory_iterator(Root / Relative))
        {
            ++Count;
        }
        return Count;
    }

private:
    std::filesystem::path Root;
};
