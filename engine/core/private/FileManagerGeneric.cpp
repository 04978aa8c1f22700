/*
 * Opens files for reading and saves whole files on top of the platform file layer, which does the
 * actual work. A save checks for a read-only target, then makes the missing directories, then
 * replaces the file in one step.
 */
#include "HAL/FileManager.h"

#include "HAL/PlatformFile.h"
#include "HAL/PlatformFileManager.h"
#include "Misc/Paths.h"

namespace
{
class FFileManagerGeneric final : public IFileManager
{
public:
    TUniquePtr<IFileHandle> CreateFileReader(const TCHAR* Filename) override
    {
        return TUniquePtr<IFileHandle>(FPlatformFileManager::Get().GetPlatformFile().OpenRead(Filename));
    }

    bool SaveFile(const TCHAR* Filename, const uint8* Data, int64 Size, uint32 WriteFlags) override
    {
        IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
        // The replacement would take the place of a read-only file without ever opening it; refuse as a write would.
        if (PlatformFile.IsReadOnly(Filename))
        {
            return false;
        }
        // Empty for both "a.txt" and "/a.txt", where there is no directory to make.
        const FString Directory = FPaths::GetPath(FString(Filename));
        if (!Directory.IsEmpty() && !PlatformFile.CreateDirectoryTree(*Directory))
        {
            return false;
        }
        return PlatformFile.WriteFileAtomically(Filename, Data, Size);
    }
};
} // namespace

IFileManager& IFileManager::Get()
{
    // Never deleted, so static destructors may still use it.
    static IFileManager* const Manager = new FFileManagerGeneric();
    return *Manager;
}
