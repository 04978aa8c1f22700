#include "HttpSettings.h"

#include "Misc/Parse.h"

FHttpSettings FHttpSettings::FromCommandLine(const TCHAR* CommandLine)
{
	FHttpSettings Settings;
	if (!CommandLine)
	{
		return Settings;
	}
	float Seconds = 0.0f;
	if (FParse::Value(CommandLine, TEXT("HttpTimeout="), Seconds) && Seconds > 0.0f)
	{
		Settings.TimeoutSeconds = Seconds;
	}
	int32 Count = 0;
	if (FParse::Value(CommandLine, TEXT("HttpMaxRetries="), Count) && Count >= 0)
	{
		Settings.MaxRetries = Count;
	}
	if (FParse::Value(CommandLine, TEXT("HttpRetryDelay="), Seconds) && Seconds >= 0.0f)
	{
		Settings.RetryDelaySeconds = Seconds;
	}
	return Settings;
}
