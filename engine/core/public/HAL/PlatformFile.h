#pragma once

#include "CoreTypes.h"

/** An open file, read from the start to the end. Deleting the handle closes the file. */
class IFileHandle
{
public:
    virtual ~IFileHandle() = default;

    /** The file's size in bytes when it was opened. */
    virtual int64 Size() const = 0;

    /** Reads exactly BytesToRead bytes into Destination; false on an error or when the file ends first. */
    virtual bool Read(uint8* Destination, int64 BytesToRead) = 0;
};

/**
 * The lowest of the engine's file layers: existence, directories and whole-file writes on the local file system.
 * Paths may use '/' or '\\' as separators; a relative path is taken against the engine's base directory
 * (FPaths::BaseDir()), never against the process's current directory, and the empty path names the base directory.
 */
class IPlatformFile
{
public:
    virtual ~IPlatformFile() = default;

    /** True for anything that exists at Filename and is not a directory. */
    virtual bool FileExists(const TCHAR* Filename) = 0;

    /** True when a directory exists at Directory. */
    virtual bool DirectoryExists(const TCHAR* Directory) = 0;

    /**
     * Creates the last component of Directory (never its parents). True when it was created or something of that
     * name already exists; false when a parent is missing or the creation fails.
     */
    virtual bool CreateDirectory(const TCHAR* Directory) = 0;

    /**
     * Removes Directory when it is empty, never its contents. True when no directory is there afterwards; false for
     * the empty path, whose base directory is never removed.
     */
    virtual bool DeleteDirectory(const TCHAR* Directory) = 0;

    /** True when the file at Filename may not be written by this process. */
    virtual bool IsReadOnly(const TCHAR* Filename) = 0;

    /** Opens a regular file for reading; null for anything else (a directory, a pipe) or when it cannot be opened. */
    virtual IFileHandle* OpenRead(const TCHAR* Filename) = 0;

    /**
     * Makes Filename hold exactly Size bytes of Data, atomically: the bytes go into a new file beside it, which then
     * takes Filename's place. A failed or interrupted write leaves whatever was at Filename as it was. A replaced
     * file's permissions carry over. The directory must exist.
     */
    virtual bool WriteFileAtomically(const TCHAR* Filename, const uint8* Data, int64 Size) = 0;

    /**
     * Creates Directory and every missing parent. True when the directory exists afterwards (also when it already
     * did); false when a component cannot be made, for instance because a file of that name is in the way.
     */
    bool CreateDirectoryTree(const TCHAR* Directory);
};
