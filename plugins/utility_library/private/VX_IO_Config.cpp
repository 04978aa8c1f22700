#include "VX_IO.h"

#include "Misc/ConfigFile.h"

// Each call reads the named file afresh into an ini object of its own; the engine's configuration cache is neither
// read nor updated.

void UVX_IO::GetConfigFileValue(const FString& ConfigPath, FString Section, FString Key, FString& Value)
{
    FConfigFile File;
    File.Read(ConfigPath);
    File.GetString(*Section, *Key, Value);
}

void UVX_IO::SetConfigFileValue(const FString& ConfigPath, FString Section, FString Key, FString Value)
{
    FConfigFile File;
    File.Read(ConfigPath);
    File.SetString(*Section, *Key, *Value);
    File.Write(ConfigPath, true, FString());
}
