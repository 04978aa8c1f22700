#include "Misc/OutputDevice.h"

#include "Containers/UnrealString.h"
#include "Logging/LogMacros.h"

namespace
{
class FLogSinkOutputDevice final : public FOutputDevice
{
public:
    void Serialize(const TCHAR* Text, ELogVerbosity Verbosity, const TCHAR* Category) override
    {
        FLogSinks::Write(Verbosity, FString(Category ? Category : TEXT("")), FString(Text ? Text : TEXT("")));
    }
};

/**
 * Holds the device without ever destroying it: it is made before any dynamic initialiser runs and stays usable by
 * static destructors of other files, which may run after this file's.
 */
union FLogDeviceStorage
{
    constexpr FLogDeviceStorage() : Device() {}
    ~FLogDeviceStorage() {}

    FLogSinkOutputDevice Device;
};

constinit FLogDeviceStorage GLogDeviceStorage;
} // namespace

FOutputDevice* GLog = &GLogDeviceStorage.Device;
