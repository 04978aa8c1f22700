#include "PlatformFilePhysical.h"

#include "Containers/StringConv.h"
#include "Misc/Paths.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
/** The path the operating system is given: separators made '/', a relative path placed under the base directory. */
std::string NativePath(const TCHAR* Path)
{
    FString Full(Path);
    FPaths::NormalizeFilename(Full);
    if (Full.IsEmpty() || Full[0] != u'/')
    {
        Full = FPaths::BaseDir() + Full;
    }
    return StringToUTF8(Full);
}

bool StatPath(const TCHAR* Path, struct stat& OutInfo)
{
    return ::stat(NativePath(Path).c_str(), &OutInfo) == 0;
}

class FFileHandlePhysical final : public IFileHandle
{
public:
    FFileHandlePhysical(int InDescriptor, int64 InSize) : Descriptor(InDescriptor), FileSize(InSize) {}
    ~FFileHandlePhysical() override { ::close(Descriptor); }

    int64 Size() const override { return FileSize; }

    bool Read(uint8* Destination, int64 BytesToRead) override
    {
        while (BytesToRead > 0)
        {
            const ssize_t Got = ::read(Descriptor, Destination, static_cast<SIZE_T>(BytesToRead));
            if (Got < 0 && errno == EINTR)
            {
                continue;
            }
            if (Got <= 0)
            {
                return false;
            }
            Destination += Got;
            BytesToRead -= Got;
        }
        return true;
    }

private:
    int Descriptor;
    int64 FileSize;
};

bool WriteAll(int Descriptor, const uint8* Data, int64 Size)
{
    while (Size > 0)
    {
        const ssize_t Written = ::write(Descriptor, Data, static_cast<SIZE_T>(Size));
        if (Written < 0 && errno == EINTR)
        {
            continue;
        }
        if (Written <= 0)
        {
            return false;
        }
        Data += Written;
        Size -= Written;
    }
    return true;
}

/**
 * The file a save really replaces: a symbolic link is followed, so the link stays and its target gets the text, also
 * when that target does not exist yet. False for a chain of links that never ends in something else.
 */
bool ResolveSaveTarget(const std::string& Native, std::string& OutTarget)
{
    OutTarget = Native;
    // As many links as the system follows when it opens a path.
    for (int32 Hop = 0; Hop < 40; ++Hop)
    {
        struct stat Info;
        if (::lstat(OutTarget.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode))
        {
            return true;
        }
        if (char* const Resolved = ::realpath(OutTarget.c_str(), nullptr))
        {
            OutTarget = Resolved;
            std::free(Resolved);
            return true;
        }
        // A link to nothing yet (or to a loop): follow it one step by hand; a relative target is beside the link.
        std::string Link(static_cast<SIZE_T>(Info.st_size > 0 ? Info.st_size : 255) + 1, '\0');
        const ssize_t Length = ::readlink(OutTarget.c_str(), Link.data(), Link.size());
        if (Length <= 0 || static_cast<SIZE_T>(Length) >= Link.size())
        {
            return false;
        }
        Link.resize(static_cast<SIZE_T>(Length));
        OutTarget = Link.front() == '/' ? Link : OutTarget.substr(0, OutTarget.rfind('/') + 1) + Link;
    }
    return false;
}

/** Creates a new, uniquely named file in Directory (which ends with '/'); -1 when none can be made. */
int CreateSiblingFile(const std::string& Directory, std::string& OutPath)
{
    static std::atomic<uint32> Counter{0};
    for (int32 Attempt = 0; Attempt < 16; ++Attempt)
    {
        OutPath =
            Directory + ".vxsave-" + std::to_string(::getpid()) + "-" + std::to_string(Counter.fetch_add(1)) + ".tmp";
        // Mode 0666 lets the process's umask decide, as for any newly created file.
        const int Descriptor = ::open(OutPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (Descriptor >= 0 || errno != EEXIST)
        {
            return Descriptor;
        }
    }
    return -1;
}
} // namespace

bool FPlatformFilePhysical::FileExists(const TCHAR* Filename)
{
    struct stat Info;
    return StatPath(Filename, Info) && !S_ISDIR(Info.st_mode);
}

bool FPlatformFilePhysical::DirectoryExists(const TCHAR* Directory)
{
    struct stat Info;
    return StatPath(Directory, Info) && S_ISDIR(Info.st_mode);
}

bool FPlatformFilePhysical::CreateDirectory(const TCHAR* Directory)
{
    return ::mkdir(NativePath(Directory).c_str(), 0777) == 0 || errno == EEXIST;
}

bool FPlatformFilePhysical::DeleteDirectory(const TCHAR* Directory)
{
    // The empty path counts as a directory, but it names none that a caller chose to remove: it only stands for the
    // base directory, which is never removed through it, even when empty.
    if (!Directory || !*Directory)
    {
        return false;
    }
    return ::rmdir(NativePath(Directory).c_str()) == 0 || !DirectoryExists(Directory);
}

bool FPlatformFilePhysical::IsReadOnly(const TCHAR* Filename)
{
    return ::access(NativePath(Filename).c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

IFileHandle* FPlatformFilePhysical::OpenRead(const TCHAR* Filename)
{
    // Non-blocking, so opening a pipe that has no writer returns at once; it is then refused below.
    const int Descriptor = ::open(NativePath(Filename).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (Descriptor < 0)
    {
        return nullptr;
    }
    struct stat Info;
    if (::fstat(Descriptor, &Info) != 0 || !S_ISREG(Info.st_mode))
    {
        ::close(Descriptor);
        return nullptr;
    }
    return new FFileHandlePhysical(Descriptor, static_cast<int64>(Info.st_size));
}

bool FPlatformFilePhysical::WriteFileAtomically(const TCHAR* Filename, const uint8* Data, int64 Size)
{
    if (Size < 0)
    {
        return false;
    }
    std::string Target;
    if (!ResolveSaveTarget(NativePath(Filename), Target))
    {
        return false;
    }
    const SIZE_T Slash = Target.rfind('/');
    std::string SiblingPath;
    const int Descriptor = CreateSiblingFile(Target.substr(0, Slash + 1), SiblingPath);
    if (Descriptor < 0)
    {
        return false;
    }
    struct stat Existing;
    bool bWritten = WriteAll(Descriptor, Data, Size);
    if (bWritten && ::stat(Target.c_str(), &Existing) == 0 && S_ISREG(Existing.st_mode))
    {
        bWritten = ::fchmod(Descriptor, Existing.st_mode & 07777) == 0;
    }
    bWritten = (::close(Descriptor) == 0) && bWritten;
    if (!bWritten || ::rename(SiblingPath.c_str(), Target.c_str()) != 0)
    {
        ::unlink(SiblingPath.c_str());
        return false;
    }
    return true;
}
