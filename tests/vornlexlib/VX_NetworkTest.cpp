#include "VX_Network.h"

#include "Engine/DemoNetDriver.h"
#include "Engine/Engine.h"
#include "Engine/LocalPlayer.h"
#include "Engine/NetDriver.h"
#include "Misc/OutputDevice.h"
#include "ReflectionCall.h"
#include "SocketSubsystem.h"
#include "SocketSubsystemModule.h"
#include "UObject/Class.h"
#include "UObject/StrongObjectPtr.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstring>
#include <functional>
#include <ifaddrs.h>
#include <netdb.h>
#include <set>
#include <string>

namespace
{
struct FIPAddressParms
{
    FString ReturnValue;
};

std::string IPAddress()
{
    FIPAddressParms Parms;
    CallReflected(UVX_Network::StaticClass(), TEXT("GetIPAddress"), Parms);
    return StringToUTF8(Parms.ReturnValue);
}

/** The numeric hosts of this machine's interfaces, zones dropped. */
std::set<std::string> InterfaceHosts()
{
    std::set<std::string> Hosts;
    ifaddrs* Interfaces = nullptr;
    if (getifaddrs(&Interfaces) != 0)
    {
        return Hosts;
    }
    for (const ifaddrs* Interface = Interfaces; Interface; Interface = Interface->ifa_next)
    {
        const sockaddr* const Address = Interface->ifa_addr;
        if (!Address || (Address->sa_family != AF_INET && Address->sa_family != AF_INET6))
        {
            continue;
        }
        char Host[NI_MAXHOST] = {};
        const socklen_t Length = Address->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        if (getnameinfo(Address, Length, Host, sizeof(Host), nullptr, 0, NI_NUMERICHOST) == 0)
        {
            const std::string Text(Host);
            Hosts.insert(Text.substr(0, Text.find('%')));
        }
    }
    freeifaddrs(Interfaces);
    return Hosts;
}

/** A subsystem that answers with a fixed address, port included. */
class FFixedAddressSubsystem final : public ISocketSubsystem
{
public:
    FFixedAddressSubsystem(const TCHAR* InHost, int32 InPort) : Host(InHost), Port(InPort) {}

    TSharedRef<FInternetAddr> CreateInternetAddr() override
    {
        return FSocketSubsystemModule::GetPlatformSocketSubsystem().CreateInternetAddr();
    }

    TSharedRef<FInternetAddr> GetLocalHostAddr(FOutputDevice& Out, bool& bCanBindAll) override
    {
        ReceivedOut = &Out;
        bReceivedCanBindAll = bCanBindAll;
        bCanBindAll = true; // the caller must not rely on it
        const TSharedRef<FInternetAddr> Address = CreateInternetAddr();
        bool bIsValid = false;
        Address->SetIp(Host, bIsValid);
        Address->SetPort(Port);
        return Address;
    }

    /** What the last lookup was given. */
    const FOutputDevice* ReceivedOut = nullptr;
    bool bReceivedCanBindAll = true;

private:
    const TCHAR* Host;
    int32 Port;
};

/** Puts Subsystem (null: none) under "WINDOWS" for the test's lifetime, then the platform's own again. */
class FScopedWindowsSubsystem
{
public:
    explicit FScopedWindowsSubsystem(ISocketSubsystem* Subsystem)
    {
        FSocketSubsystemModule::Get().UnregisterSocketSubsystem(PLATFORM_SOCKETSUBSYSTEM);
        FSocketSubsystemModule::Get().RegisterSocketSubsystem(PLATFORM_SOCKETSUBSYSTEM, Subsystem, true);
    }
    ~FScopedWindowsSubsystem()
    {
        FSocketSubsystemModule::Get().RegisterSocketSubsystem(
            PLATFORM_SOCKETSUBSYSTEM, &FSocketSubsystemModule::GetPlatformSocketSubsystem(), true);
    }
};

/** Makes World the engine's current world until the end of the scope. */
class FScopedCurrentWorld
{
public:
    explicit FScopedCurrentWorld(UWorld* World) : Saved(GEngine->GetCurrentWorld()) { GEngine->SetCurrentWorld(World); }
    ~FScopedCurrentWorld() { GEngine->SetCurrentWorld(Saved); }

private:
    UWorld* Saved;
};

uint8 NetworkModeByte()
{
    uint8 Block[8];
    std::memset(Block, 0xAB, sizeof(Block));
    CallReflectedOnBlock(UVX_Network::StaticClass(), TEXT("GetNetworkMode"), Block, sizeof(Block));
    for (int32 Index = 1; Index < 8; ++Index)
    {
        EXPECT_EQ(Block[Index], 0xAB) << "byte " << Index;
    }
    return Block[0];
}
} // namespace

TEST(VX_NetworkTest, IPAddressIsEmptyWithoutTheWindowsSocketSubsystem)
{
    FScopedWindowsSubsystem NoSubsystem(nullptr);
    EXPECT_EQ(ISocketSubsystem::Get(FName(TEXT("WINDOWS"))), nullptr);
    EXPECT_EQ(IPAddress(), "");
}

TEST(VX_NetworkTest, IPAddressIsAnInterfaceAddressOfThisMachineWithoutPort)
{
    const std::string Address = IPAddress();
    if (Address.empty())
    {
        GTEST_SKIP() << "this machine has no interface address";
    }
    EXPECT_EQ(InterfaceHosts().count(Address), 1u) << Address;
    EXPECT_EQ(Address.find_first_of("[]%"), std::string::npos) << Address;
    in6_addr Parsed6;
    in_addr Parsed4;
    EXPECT_TRUE(inet_pton(AF_INET, Address.c_str(), &Parsed4) == 1 ||
                inet_pton(AF_INET6, Address.c_str(), &Parsed6) == 1)
        << Address;
}

TEST(VX_NetworkTest, IPAddressDropsThePortAndRejectsInvalidAddresses)
{
    struct FCase
    {
        const TCHAR* Host;
        const char* Expected;
    };
    const FCase Cases[] = {
        {TEXT("10.0.0.12"), "10.0.0.12"}, {TEXT("2001:db8::42"), "2001:db8::42"},
        {TEXT("fe80::7%lo"), "fe80::7"},  {TEXT("0.0.0.0"), ""},
        {TEXT("not an address"), ""},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Expected);
        FFixedAddressSubsystem Subsystem(Case.Host, 7777);
        FScopedWindowsSubsystem Scoped(&Subsystem);
        EXPECT_EQ(IPAddress(), Case.Expected);
        EXPECT_EQ(Subsystem.ReceivedOut, GLog) << "diagnostics go to the engine's global log";
        EXPECT_FALSE(Subsystem.bReceivedCanBindAll);
    }
}

TEST(VX_NetworkTest, NetworkModeFollowsTheCurrentWorld)
{
    TStrongObjectPtr<UWorld> Server(NewObject<UWorld>());
    NewObject<UNetDriver>(Server.Get())->InitListen(Server.Get(), ENetServerKind::Listen);
    TStrongObjectPtr<UWorld> Client(NewObject<UWorld>());
    TStrongObjectPtr<ULocalPlayer> ClientPlayer(NewObject<ULocalPlayer>());
    ASSERT_NE(Server->GetNetDriver()->AcceptInProcessClient(Client.Get(), ClientPlayer.Get()), nullptr);

    struct FCase
    {
        const char* Name;
        std::function<UWorld*()> MakeWorld;
        uint8 Expected;
    };
    const FCase Cases[] = {
        {"no world", [] { return nullptr; }, VXNM_Standalone},
        {"standalone", [] { return NewObject<UWorld>(); }, VXNM_Standalone},
        {"host of a listen server", [&] { return Server.Get(); }, VXNM_ListenServer},
        {"client connected to it", [&] { return Client.Get(); }, VXNM_Client},
        {"dedicated server",
         []
         {
             UWorld* const World = NewObject<UWorld>();
             NewObject<UNetDriver>(World)->InitListen(World, ENetServerKind::Dedicated);
             return World;
         },
         VXNM_DedicatedServer},
        {"replay played back",
         []
         {
             UWorld* const World = NewObject<UWorld>();
             NewObject<UDemoNetDriver>(World)->InitPlayback(World);
             return World;
         },
         VXNM_Client},
        {"derived as dedicated without a driver",
         []
         {
             UWorld* const World = NewObject<UWorld>();
             World->SetNetMode(NM_DedicatedServer);
             return World;
         },
         VXNM_DedicatedServer},
        {"the count of modes",
         []
         {
             UWorld* const World = NewObject<UWorld>();
             World->SetNetMode(NM_MAX);
             return World;
         },
         VXNM_MAX},
        {"a mode beyond the count",
         []
         {
             UWorld* const World = NewObject<UWorld>();
             World->SetNetMode(static_cast<ENetMode>(7));
             return World;
         },
         VXNM_Client},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TStrongObjectPtr<UWorld> World(Case.MakeWorld());
        FScopedCurrentWorld Current(World.Get());
        EXPECT_EQ(NetworkModeByte(), Case.Expected);
    }
}

TEST(VX_NetworkTest, NetModeEnumResolvesItsRecordedNames)
{
    const UEnum* const Enum = StaticEnum<VXNetMode>();
    ASSERT_NE(Enum, nullptr);
    EXPECT_FALSE(Enum->IsEnumClass());
    const char* const Names[] = {"VXNM_Standalone", "VXNM_DedicatedServer", "VXNM_ListenServer", "VXNM_Client",
                                 "VXNM_MAX"};
    for (int64 Value = 0; Value < 5; ++Value)
    {
        EXPECT_EQ(Enum->GetValueByName(FName(Names[Value])), Value) << Names[Value];
        EXPECT_EQ(Enum->GetNameByValue(Value).ToString(), FString(Names[Value]));
    }
    EXPECT_EQ(FindEnumByName(TEXT("VXNetMode")), Enum);
}
