#include "SocketSubsystemBSD.h"

#include "Containers/StringConv.h"
#include "Misc/OutputDevice.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>

namespace
{
/**
 * How well an interface address answers "this machine's address": routable IPv4 first, then routable IPv6,
 * link-local IPv6, and the loopback addresses last. Zero means unusable.
 */
int32 RankInterfaceAddress(const ifaddrs& Interface)
{
    if (!Interface.ifa_addr || !(Interface.ifa_flags & IFF_UP))
    {
        return 0;
    }
    const bool bLoopback = (Interface.ifa_flags & IFF_LOOPBACK) != 0;
    if (Interface.ifa_addr->sa_family == AF_INET)
    {
        return bLoopback ? 2 : 5;
    }
    if (Interface.ifa_addr->sa_family == AF_INET6)
    {
        const in6_addr& Address = reinterpret_cast<const sockaddr_in6*>(Interface.ifa_addr)->sin6_addr;
        if (bLoopback || IN6_IS_ADDR_LOOPBACK(&Address))
        {
            return 1;
        }
        return IN6_IS_ADDR_LINKLOCAL(&Address) ? 3 : 4;
    }
    return 0;
}
} // namespace

FInternetAddrBSD::FInternetAddrBSD()
{
    std::memset(&Storage, 0, sizeof(Storage));
    Storage.ss_family = AF_UNSPEC;
}

bool FInternetAddrBSD::IsValid() const
{
    if (Storage.ss_family == AF_INET)
    {
        return reinterpret_cast<const sockaddr_in&>(Storage).sin_addr.s_addr != htonl(INADDR_ANY);
    }
    if (Storage.ss_family == AF_INET6)
    {
        const in6_addr& Address = reinterpret_cast<const sockaddr_in6&>(Storage).sin6_addr;
        return !IN6_IS_ADDR_UNSPECIFIED(&Address);
    }
    return false;
}

FString FInternetAddrBSD::ToString(bool bAppendPort) const
{
    if (Storage.ss_family != AF_INET && Storage.ss_family != AF_INET6)
    {
        return FString();
    }
    const socklen_t Length = Storage.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    char Host[NI_MAXHOST] = {};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&Storage), Length, Host, sizeof(Host), nullptr, 0,
                    NI_NUMERICHOST) != 0)
    {
        return FString();
    }
    // A link-local IPv6 host comes back with its zone ("fe80::1%eth0"); the host text is the address alone.
    if (char* const Zone = std::strchr(Host, '%'))
    {
        *Zone = '\0';
    }
    FString Text = UTF8_TO_TCHAR(Host);
    if (!bAppendPort)
    {
        return Text;
    }
    const FString Port = FString::FromInt(GetPort());
    return Storage.ss_family == AF_INET6 ? FString(TEXT("[")) + Text + FString(TEXT("]:")) + Port
                                         : Text + FString(TEXT(":")) + Port;
}

void FInternetAddrBSD::SetIp(const TCHAR* InAddr, bool& bIsValid)
{
    const int32 Port = GetPort();
    addrinfo Hints = {};
    Hints.ai_family = AF_UNSPEC;
    Hints.ai_flags = AI_NUMERICHOST;
    addrinfo* Found = nullptr;
    const FTCHARToUTF8 Text(InAddr ? InAddr : TEXT(""));
    bIsValid = getaddrinfo(Text.Get(), nullptr, &Hints, &Found) == 0 && Found && Found->ai_addr;
    if (bIsValid)
    {
        SetRawAddress(*Found->ai_addr);
        SetPort(Port);
    }
    else
    {
        SetRawAddress(sockaddr{});
    }
    if (Found)
    {
        freeaddrinfo(Found);
    }
}

int32 FInternetAddrBSD::GetPort() const
{
    if (Storage.ss_family == AF_INET)
    {
        return ntohs(reinterpret_cast<const sockaddr_in&>(Storage).sin_port);
    }
    if (Storage.ss_family == AF_INET6)
    {
        return ntohs(reinterpret_cast<const sockaddr_in6&>(Storage).sin6_port);
    }
    return 0;
}

void FInternetAddrBSD::SetPort(int32 InPort)
{
    const uint16 NetworkPort = htons(static_cast<uint16>(InPort));
    if (Storage.ss_family == AF_INET)
    {
        reinterpret_cast<sockaddr_in&>(Storage).sin_port = NetworkPort;
    }
    else if (Storage.ss_family == AF_INET6)
    {
        reinterpret_cast<sockaddr_in6&>(Storage).sin6_port = NetworkPort;
    }
}

void FInternetAddrBSD::SetRawAddress(const sockaddr& Raw)
{
    std::memset(&Storage, 0, sizeof(Storage));
    Storage.ss_family = AF_UNSPEC;
    if (Raw.sa_family == AF_INET)
    {
        std::memcpy(&Storage, &Raw, sizeof(sockaddr_in));
    }
    else if (Raw.sa_family == AF_INET6)
    {
        std::memcpy(&Storage, &Raw, sizeof(sockaddr_in6));
    }
}

void FInternetAddrBSD::SetAnyAddress()
{
    std::memset(&Storage, 0, sizeof(Storage));
    sockaddr_in& Address = reinterpret_cast<sockaddr_in&>(Storage);
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_ANY);
}

TSharedRef<FInternetAddr> FSocketSubsystemBSD::CreateInternetAddr()
{
    return MakeShared<FInternetAddrBSD>();
}

TSharedRef<FInternetAddr> FSocketSubsystemBSD::GetLocalHostAddr(FOutputDevice& Out, bool& bCanBindAll)
{
    const TSharedRef<FInternetAddrBSD> Address = MakeShared<FInternetAddrBSD>();
    ifaddrs* Interfaces = nullptr;
    if (getifaddrs(&Interfaces) != 0)
    {
        const FString Message =
            FString(TEXT("GetLocalHostAddr: getifaddrs failed: ")) + FString(UTF8_TO_TCHAR(std::strerror(errno)));
        Out.Serialize(*Message, ELogVerbosity::Warning, TEXT("LogSockets"));
        Interfaces = nullptr;
    }

    const ifaddrs* Best = nullptr;
    int32 BestRank = 0;
    for (const ifaddrs* Interface = Interfaces; Interface; Interface = Interface->ifa_next)
    {
        const int32 Rank = RankInterfaceAddress(*Interface);
        if (Rank > BestRank)
        {
            Best = Interface;
            BestRank = Rank;
        }
    }
    if (Best)
    {
        Address->SetRawAddress(*Best->ifa_addr);
    }
    else
    {
        bCanBindAll = true;
        Address->SetAnyAddress();
    }
    if (Interfaces)
    {
        freeifaddrs(Interfaces);
    }
    return Address;
}
