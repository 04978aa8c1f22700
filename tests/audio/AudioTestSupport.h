#pragma once

// Shared state for the audio tests: a scratch folder of real files, fresh per test, and the sound waves alive.
#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "Sound/SoundWave.h"
#include "UObject/GarbageCollection.h"
#include "WaveFileBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

/** Every live sound wave. */
inline TArray<UObject*> LiveSoundWaves()
{
    TArray<UObject*> Waves;
    GetObjectsOfClass(USoundWave::StaticClass(), Waves);
    return Waves;
}

/** The bytes of Wave's raw data. */
inline std::vector<uint8> RawDataOf(USoundWave& Wave)
{
    const int64 Size = Wave.RawData.GetBulkDataSize();
    const uint8* const Bytes = static_cast<const uint8*>(Wave.RawData.LockReadOnly());
    std::vector<uint8> Copy(Bytes, Bytes + Size);
    Wave.RawData.Unlock();
    return Copy;
}

class FAudioTestBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string Template = (std::filesystem::temp_directory_path() / "VxAudioTests-XXXXXX").string();
        ASSERT_NE(::mkdtemp(Template.data()), nullptr);
        Folder = Template;
    }

    void TearDown() override
    {
        CollectGarbage();
        std::error_code Ignored;
        std::filesystem::remove_all(Folder, Ignored);
    }

    /** Writes Bytes to Name inside the scratch folder and returns its full path. */
    FString WriteFile(const std::string& Name, const std::vector<uint8>& Bytes) const
    {
        const std::filesystem::path Path = Folder / Name;
        std::ofstream(Path, std::ios::binary)
            .write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
        return PathOf(Name);
    }

    /** Full path of Name inside the scratch folder (the file need not exist). */
    FString PathOf(const std::string& Name) const { return StringFromUTF8((Folder / Name).string()); }

    std::filesystem::path Folder;
};
