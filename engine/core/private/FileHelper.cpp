#include "Misc/FileHelper.h"

#include "Containers/StringConv.h"
#include "Misc/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace
{
constexpr int64 MaxArrayBytes = std::numeric_limits<int32>::max();
/** Read size for files whose length is not known up front (pipes, files that grow while read). */
constexpr int64 StreamChunkBytes = 64 * 1024;

/** Closes the descriptor when the read ends, on every path. */
class FScopedDescriptor
{
public:
    explicit FScopedDescriptor(const int InDescriptor) : Descriptor(InDescriptor) {}
    ~FScopedDescriptor()
    {
        if (Descriptor >= 0)
        {
            ::close(Descriptor);
        }
    }
    FScopedDescriptor(const FScopedDescriptor&) = delete;
    FScopedDescriptor& operator=(const FScopedDescriptor&) = delete;

    int Get() const { return Descriptor; }

private:
    int Descriptor;
};

/** One read that retries when a signal interrupts it. */
ssize_t ReadSome(const int Descriptor, uint8* const Destination, const int64 Count)
{
    ssize_t Read;
    do
    {
        Read = ::read(Descriptor, Destination, static_cast<size_t>(Count));
    } while (Read < 0 && errno == EINTR);
    return Read;
}

/**
 * Reads until end of file into Result, which starts with room for the size that fstat reported, so a regular file
 * is read in place without copies; false on a read error or a file longer than an array holds.
 */
bool ReadAll(const int Descriptor, const int64 ExpectedSize, TArray<uint8>& Result)
{
    int64 Capacity = ExpectedSize > 0 ? ExpectedSize : StreamChunkBytes;
    Result.AddUninitialized(static_cast<int32>(Capacity));
    int64 Filled = 0;
    for (;;)
    {
        if (Filled == Capacity)
        {
            // Full: one byte more tells the end of a file of the reported size from one that is longer.
            uint8 Probe = 0;
            const ssize_t Extra = ReadSome(Descriptor, &Probe, 1);
            if (Extra <= 0)
            {
                return Extra == 0;
            }
            if (Capacity == MaxArrayBytes)
            {
                return false;
            }
            const int64 NewCapacity = Capacity * 2 < MaxArrayBytes ? Capacity * 2 : MaxArrayBytes;
            Result.AddUninitialized(static_cast<int32>(NewCapacity - Capacity));
            Capacity = NewCapacity;
            Result[static_cast<int32>(Filled++)] = Probe;
            continue;
        }
        const ssize_t Read = ReadSome(Descriptor, Result.GetData() + Filled, Capacity - Filled);
        if (Read < 0)
        {
            return false;
        }
        if (Read == 0)
        {
            Result.SetNum(static_cast<int32>(Filled));
            return true;
        }
        Filled += Read;
    }
}
} // namespace

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* const Filename)
{
    Result.Empty();
    const FString Path = FPaths::ConvertRelativePathToFull(FString(Filename));
    const FScopedDescriptor File(::open(StringToUTF8(Path).c_str(), O_RDONLY | O_CLOEXEC));
    struct stat Status;
    if (File.Get() < 0 || ::fstat(File.Get(), &Status) != 0 || S_ISDIR(Status.st_mode))
    {
        return false;
    }
    const int64 ReportedSize = S_ISREG(Status.st_mode) ? static_cast<int64>(Status.st_size) : 0;
    if (ReportedSize > MaxArrayBytes || !ReadAll(File.Get(), ReportedSize, Result))
    {
        Result.Empty();
        return false;
    }
    return true;
}
