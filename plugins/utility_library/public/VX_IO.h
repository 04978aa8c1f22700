#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VX_IO.generated.h"

class USoundWave;

/**
 * The file system for Blueprint graphs: directories, whole text files, the game's root and configuration
 * directories, single ini values, the platform's open-file and open-directory dialogs, and WAV files loaded into
 * sound waves. Paths go to the engine's
 * platform file layer unchanged: either separator works and a relative path is taken against the engine's base
 * directory. Outputs a function does not write keep what the caller's variable held.
 */
UCLASS()
class VORNLEXLIB_API UVX_IO : public UObject
{
    GENERATED_BODY()

public:
    /**
     * Creates the last directory of DirectoryPath (not its parents). Success: it exists now, or something of that name
     * did already.
     */
    UFUNCTION(BlueprintCallable)
    static void CreateDirectory(const FString& DirectoryPath, bool& Success);

    /** Removes the directory when it is empty, never its contents. Success: no directory is there afterwards. */
    UFUNCTION(BlueprintCallable)
    static void DeleteDirectory(const FString& DirectoryPath, bool& Success);

    /**
     * The installation's root directory (holding the engine and project directories): absolute, '/' separated, ending
     * in '/'.
     */
    UFUNCTION(BlueprintCallable)
    static void GetApplicationPath(FString& ApplicationPath);

    /**
     * The value of Key in Section of the ini file at ConfigPath; Value is left as it was when file, section or key is
     * missing.
     */
    UFUNCTION(BlueprintCallable)
    static void GetConfigFileValue(const FString& ConfigPath, FString Section, FString Key, FString& Value);

    /** The project's configuration directory: absolute, '/' separated, ending in "Config/". */
    UFUNCTION(BlueprintCallable)
    static void GetConfigPath(FString& ConfigPath);

    /**
     * Reads the whole text file (byte-order marks decide UTF-16; otherwise UTF-8). Result is false, FileContents left
     * as it was, when there is no file at FilePath (a directory counts as none; the on-screen message
     * "GetFileContents: <path> does not exist." tells so) or the file cannot be opened or read.
     */
    UFUNCTION(BlueprintCallable)
    static void GetFileContentsAsString(const FString& FilePath, bool& Result, FString& FileContents);

    /**
     * Loads the 16-bit PCM WAV file at FilePath (relative paths are taken against the engine's base directory) into a
     * new sound wave: its raw data is the whole file image, its PCM buffer the samples, with duration, sample rate,
     * channel count and the default sound group set. Returns null with Success false for an empty path, a file that
     * cannot be read or parsed, or samples of any other size. The wave is left to the garbage collector; the caller
     * keeps it alive. Also runs on worker threads (the asynchronous loading node calls it there): a wave made there
     * carries the collector's async mark, which the game thread must clear once it holds the wave.
     */
    UFUNCTION(BlueprintCallable)
    static USoundWave* LoadSoundWaveFromWaveFile(const FString& FilePath, bool& Success);

    /**
     * Opens the platform's directory dialog over the active window; the choice goes into SelectedDirectory. Builds
     * without the "DesktopPlatform" module, as the game's, open nothing and leave SelectedDirectory as it was.
     */
    UFUNCTION(BlueprintCallable)
    static void OpenDirectoryDialog(const FString& WindowTitle, const FString& DefaultPath, FString& SelectedDirectory);

    /**
     * Opens the platform's file dialog over the active window, filtered by FileTypes; the chosen files go into
     * FileNames. The dialog always allows one file: MultipleFiles is not used. Builds without the "DesktopPlatform"
     * module open nothing and leave FileNames as it was.
     */
    UFUNCTION(BlueprintCallable)
    static void OpenFileDialog(const FString& WindowTitle, const FString& DefaultPath, const FString& FileTypes,
                               TArray<FString>& FileNames, int32 MultipleFiles);

    /**
     * Sets Key in Section of the ini file at ConfigPath to Value, creating file, section or key as needed. Only that
     * line changes; the file is not touched when the key already holds Value, when a line break in any of the three
     * (or a key or section that would read back differently) keeps the entry from fitting on one line, or when a file
     * is there that cannot be read.
     */
    UFUNCTION(BlueprintCallable)
    static void SetConfigFileValue(const FString& ConfigPath, FString Section, FString Key, FString Value);

    /**
     * Writes FileContents to FilePath + '\' + FileName, creating the directory FilePath with its parents. All-ASCII
     * text is written one byte per character, other text as UTF-16 after FF FE. The file is replaced atomically.
     * Result tells whether the file now holds the text; it is left as it was when the file exists and OverwriteFile
     * is false, or when the directory cannot be made.
     */
    UFUNCTION(BlueprintCallable)
    static void WriteFileContentAsString(FString FilePath, FString FileName, bool OverwriteFile,
                                         const FString& FileContents, bool& Result);
};
