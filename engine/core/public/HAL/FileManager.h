#pragma once

#include "CoreTypes.h"
#include "Templates/UniquePtr.h"

class IFileHandle;

/**
 * Whole-file access above the platform file layer, for the engine's loaders and savers. Paths are taken as
 * IPlatformFile takes them.
 */
class IFileManager
{
public:
    virtual ~IFileManager() = default;

    /** The engine's file manager, over the topmost platform file layer. */
    static IFileManager& Get();

    /** Opens a regular file for reading; null when Filename is no such file or cannot be opened. */
    virtual TUniquePtr<IFileHandle> CreateFileReader(const TCHAR* Filename) = 0;

    /**
     * Makes Filename hold exactly Size bytes of Data, creating the missing directories of its path. The file is
     * replaced atomically: until the new content is complete, the old one stays. False, with nothing changed,
     * when the file is read-only or a step fails. WriteFlags is reserved and must be 0.
     */
    virtual bool SaveFile(const TCHAR* Filename, const uint8* Data, int64 Size, uint32 WriteFlags = 0) = 0;
};
