#pragma once

#include "IPAddress.h"
#include "SocketSubsystem.h"

#include <sys/socket.h>

/** An address kept as the socket API's own storage: AF_UNSPEC until something is set. */
class FInternetAddrBSD final : public FInternetAddr
{
public:
    FInternetAddrBSD();

    bool IsValid() const override;
    FString ToString(bool bAppendPort) const override;
    void SetIp(const TCHAR* InAddr, bool& bIsValid) override;
    int32 GetPort() const override;
    void SetPort(int32 InPort) override;

    /** Copies an interface address of family AF_INET or AF_INET6; other families leave the address unset. */
    void SetRawAddress(const sockaddr& Raw);

    /** Makes this the IPv4 any-address 0.0.0.0. */
    void SetAnyAddress();

private:
    sockaddr_storage Storage;
};

/** The platform's socket subsystem over the BSD socket API; reads the machine's interfaces through getifaddrs. */
class FSocketSubsystemBSD final : public ISocketSubsystem
{
public:
    TSharedRef<FInternetAddr> CreateInternetAddr() override;
    TSharedRef<FInternetAddr> GetLocalHostAddr(FOutputDevice& Out, bool& bCanBindAll) override;
};
