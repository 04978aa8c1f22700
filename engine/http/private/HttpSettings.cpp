/*
 * Builds the HTTP settings from the defaults, the ini file and the command line, in that order.
 * Read passes each field to ReadSetting with a predicate for its range, and ApplyIfInRange writes
 * the field when the parsed number passes. A refused value therefore leaves the result of the
 * earlier sources in place.
 */
#include "HttpSettings.h"

#include "Containers/UnrealString.h"
#include "Misc/CString.h"
#include "Misc/ConfigFile.h"
#include "Misc/Parse.h"

#include <cmath>

namespace
{
const TCHAR* const HttpSection = TEXT("HTTP");

void ReadNumber(const FString& Text, float& OutValue)
{
    OutValue = FCString::Atof(*Text);
}

void ReadNumber(const FString& Text, int32& OutValue)
{
    OutValue = FCString::Atoi(*Text);
}

// The type of the field picks the ReadNumber overload. Parsing goes into a local first, so a
// refused number never touches Value.
template<typename NumberType, typename RangeType>
void ApplyIfInRange(const FString& Text, NumberType& Value, RangeType IsInRange)
{
    NumberType Read{};
    ReadNumber(Text, Read);
    if (IsInRange(Read))
    {
        Value = Read;
    }
}

/** Value from the ini's key Name, then from the command line's -Name=, each only where IsInRange accepts it. */
template<typename NumberType, typename RangeType>
void ReadSetting(const FConfigFile& EngineIni, const TCHAR* CommandLine, const TCHAR* Name, NumberType& Value,
                 RangeType IsInRange)
{
    FString Text;
    if (EngineIni.GetString(HttpSection, Name, Text))
    {
        ApplyIfInRange(Text, Value, IsInRange);
    }
    // The "=" belongs to the name searched for, and a null command line is skipped. With
    // HttpTimeout=10 in the ini and -HttpTimeout=0 here, 0 is refused and 10 stays.
    if (CommandLine && FParse::Value(CommandLine, *(FString(Name) + TEXT("=")), Text))
    {
        ApplyIfInRange(Text, Value, IsInRange);
    }
}
} // namespace

FHttpSettings FHttpSettings::Read(const FConfigFile& EngineIni, const TCHAR* CommandLine)
{
    FHttpSettings Settings;
    // Zero is refused for the time-out but accepted for the count and the delay below. The
    // isfinite test is needed because infinity would pass the comparison alone.
    ReadSetting(EngineIni, CommandLine, TEXT("HttpTimeout"), Settings.TimeoutSeconds,
                [](float Seconds) { return std::isfinite(Seconds) && Seconds > 0.0f; });
    ReadSetting(EngineIni, CommandLine, TEXT("HttpMaxRetries"), Settings.MaxRetries,
                [](int32 Count) { return Count >= 0; });
    ReadSetting(EngineIni, CommandLine, TEXT("HttpRetryDelay"), Settings.RetryDelaySeconds,
                [](float Seconds) { return std::isfinite(Seconds) && Seconds >= 0.0f; });
    return Settings;
}
