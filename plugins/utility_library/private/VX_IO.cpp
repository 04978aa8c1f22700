#include "VX_IO.h"

#include "Engine/Engine.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformFile.h"
#include "HAL/PlatformFileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

void UVX_IO::CreateDirectory(const FString& DirectoryPath, bool& Success)
{
    IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
    Success = PlatformFile.DirectoryExists(*DirectoryPath) || PlatformFile.CreateDirectory(*DirectoryPath);
}

void UVX_IO::DeleteDirectory(const FString& DirectoryPath, bool& Success)
{
    IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
    Success = !PlatformFile.DirectoryExists(*DirectoryPath) || PlatformFile.DeleteDirectory(*DirectoryPath);
}

void UVX_IO::GetApplicationPath(FString& ApplicationPath)
{
    ApplicationPath = FPaths::ConvertRelativePathToFull(FPaths::RootDir());
}

void UVX_IO::GetConfigPath(FString& ConfigPath)
{
    ConfigPath = FPaths::ConvertRelativePathToFull(FPaths::ProjectConfigDir());
}

void UVX_IO::GetFileContentsAsString(const FString& FilePath, bool& Result, FString& FileContents)
{
    IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
    Result = PlatformFile.FileExists(*FilePath);
    if (Result)
    {
        // A file that is there but cannot be read is a failure too; the loader leaves FileContents alone then.
        Result = FFileHelper::LoadFileToString(FileContents, *FilePath);
        return;
    }
    if (GEngine)
    {
        GEngine->AddOnScreenDebugMessage(0, 10.0f, FColor(255, 0, 0, 255),
                                         FString(TEXT("GetFileContents: ")) + FilePath + TEXT(" does not exist."), true,
                                         FVector2D(1.0, 1.0));
    }
}

void UVX_IO::WriteFileContentAsString(FString FilePath, FString FileName, bool OverwriteFile,
                                      const FString& FileContents, bool& Result)
{
    const FString Target = FilePath + TEXT("\\") + FileName;
    IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
    if (PlatformFile.FileExists(*Target) && !OverwriteFile)
    {
        return;
    }
    if (!PlatformFile.CreateDirectoryTree(*FilePath))
    {
        return;
    }
    Result = FFileHelper::SaveStringToFile(FileContents, *Target, FFileHelper::EEncodingOptions::AutoDetect,
                                           &IFileManager::Get(), 0);
}
