/*
 * Declares the disk-backed implementation of the platform file layer, which has no fields and so
 * keeps no state between calls.
 */
#pragma once

#include "HAL/PlatformFile.h"

/** The local file system through POSIX calls. */
class FPlatformFilePhysical final : public IPlatformFile
{
public:
    bool FileExists(const TCHAR* Filename) override;
    bool DirectoryExists(const TCHAR* Directory) override;
    bool CreateDirectory(const TCHAR* Directory) override;
    bool DeleteDirectory(const TCHAR* Directory) override;
    bool IsReadOnly(const TCHAR* Filename) override;
    /* Null unless Filename opens as a regular file; the caller owns the handle. */
    IFileHandle* OpenRead(const TCHAR* Filename) override;
    bool WriteFileAtomically(const TCHAR* Filename, const uint8* Data, int64 Size) override;
};
