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

FLogSinkOutputDevice GLogDevice;
} // namespace

FOutputDevice* GLog = &GLogDevice;
