#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "HAL/FileManager.h"

/** Loading whole files (bytes or text) and saving whole text files. */
struct FFileHelper
{
    /** How SaveStringToFile encodes the text. */
    enum class EEncodingOptions : uint8
    {
        /** One byte per character when every character is at most 0x7F, else UTF-16 little-endian after FF FE. */
        AutoDetect,
        /** UTF-16 little-endian after FF FE. */
        ForceUnicode,
        /** UTF-8 after EF BB BF. */
        ForceUTF8,
        /** UTF-8 without a byte-order mark. */
        ForceUTF8WithoutBOM,
    };

    /** Checks LoadFileToString may run on what it read; this build has none to run. */
    enum class EHashOptions : uint8
    {
        None,
    };

    /**
     * Replaces Result with every byte of the file Filename (a relative path is taken against FPaths::BaseDir()).
     * Returns false, with Result empty, when the file cannot be opened or read, or holds more than an array can.
     */
    static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename);

    /**
     * Reads the whole file into Result, replacing its content. A file of even length that starts with FF FE is
     * UTF-16 little-endian after those bytes, one that starts with FE FF UTF-16 big-endian; anything else is UTF-8,
     * after EF BB BF when present (invalid sequences become U+FFFD, characters above U+FFFF surrogate pairs).
     * Returns false, leaving Result untouched, when the file is not a regular file or cannot be opened or read.
     * ReadFlags is reserved and must be 0.
     */
    static bool LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags = EHashOptions::None,
                                 uint32 ReadFlags = 0);

    /** Decodes Size bytes of file content by the rules of LoadFileToString into Result, replacing its content. */
    static void BufferToString(FString& Result, const uint8* Buffer, int64 Size);

    /**
     * Writes String to Filename in the chosen encoding (an empty string makes an empty file), through FileManager,
     * which creates missing directories and replaces the file atomically. Returns whether the file now holds the
     * text. WriteFlags is reserved and must be 0.
     */
    static bool SaveStringToFile(const FString& String, const TCHAR* Filename,
                                 EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect,
                                 IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0);
};
