#include "SocketSubsystemModule.h"

#include "SocketSubsystem.h"
#include "SocketSubsystemBSD.h"

FSocketSubsystemModule::FSocketSubsystemModule()
{
    RegisterSocketSubsystem(PLATFORM_SOCKETSUBSYSTEM, &GetPlatformSocketSubsystem(), true);
}

FSocketSubsystemModule& FSocketSubsystemModule::Get()
{
    static FSocketSubsystemModule Module;
    return Module;
}

ISocketSubsystem& FSocketSubsystemModule::GetPlatformSocketSubsystem()
{
    static FSocketSubsystemBSD Platform;
    return Platform;
}

void FSocketSubsystemModule::RegisterSocketSubsystem(const FName& Name, ISocketSubsystem* Subsystem, bool bMakeDefault)
{
    if (Name.IsNone() || !Subsystem)
    {
        return;
    }
    Subsystems.Add(Name, Subsystem);
    if (bMakeDefault)
    {
        DefaultName = Name;
    }
}

void FSocketSubsystemModule::UnregisterSocketSubsystem(const FName& Name)
{
    Subsystems.Remove(Name);
    if (DefaultName == Name)
    {
        DefaultName = NAME_None;
    }
}

ISocketSubsystem* FSocketSubsystemModule::GetSocketSubsystem(const FName& Name) const
{
    const FName Key = Name.IsNone() ? DefaultName : Name;
    ISocketSubsystem* const* Found = Key.IsNone() ? nullptr : Subsystems.Find(Key);
    return Found ? *Found : nullptr;
}

ISocketSubsystem* ISocketSubsystem::Get(const FName& SubsystemName)
{
    return FSocketSubsystemModule::Get().GetSocketSubsystem(SubsystemName);
}
