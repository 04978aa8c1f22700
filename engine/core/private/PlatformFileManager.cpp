#include "HAL/PlatformFileManager.h"

#include "HAL/PlatformFile.h"
#include "Misc/Paths.h"
#include "PlatformFilePhysical.h"

FPlatformFileManager& FPlatformFileManager::Get()
{
    static FPlatformFileManager Manager;
    return Manager;
}

IPlatformFile& FPlatformFileManager::GetPlatformFile()
{
    // Never destroyed: file access may still happen from static destructors.
    static IPlatformFile* const PlatformFile = new FPlatformFilePhysical();
    return *PlatformFile;
}

bool IPlatformFile::CreateDirectoryTree(const TCHAR* Directory)
{
    FString Path(Directory);
    FPaths::NormalizeFilename(Path);
    if (DirectoryExists(*Path))
    {
        return true;
    }
    // Each prefix that ends at a separator or at the end names one directory of the chain; existing ones are kept.
    for (int32 End = 1; End <= Path.Len(); ++End)
    {
        if (End < Path.Len() && Path[End] != u'/')
        {
            continue;
        }
        const FString Prefix = Path.Left(End);
        if (Prefix.EndsWith(u"/"))
        {
            continue;
        }
        if (!DirectoryExists(*Prefix) && !CreateDirectory(*Prefix))
        {
            return false;
        }
    }
    return DirectoryExists(*Path);
}
