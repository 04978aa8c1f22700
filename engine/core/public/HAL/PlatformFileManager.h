#pragma once

#include "CoreTypes.h"

class IPlatformFile;

/** Owns the chain of file layers; this build has one, the physical file system. */
class FPlatformFileManager
{
public:
    /** The single manager; usable from any thread once made. */
    static FPlatformFileManager& Get();

    /** The topmost file layer, created on first use; lives until the process ends. */
    IPlatformFile& GetPlatformFile();

private:
    FPlatformFileManager() = default;
};
