#pragma once

#include "CoreMinimal.h"

/** An internet address (IPv4 or IPv6) with a port, as a socket subsystem hands it out. */
class FInternetAddr
{
public:
    virtual ~FInternetAddr() = default;

    /** True when the address names a host: set, and not the any-address. */
    virtual bool IsValid() const = 0;

    /**
     * The address as numeric text: "a.b.c.d" or an IPv6 host without brackets or scope; with bAppendPort,
     * "a.b.c.d:port" or "[v6]:port". Empty when the address cannot be written as numeric text.
     */
    virtual FString ToString(bool bAppendPort) const = 0;

    /**
     * Sets the host from numeric text ("a.b.c.d", or an IPv6 host, optionally with a "%zone"); the port is kept.
     * bIsValid tells whether the text was a numeric address; when it was not, the address is left unset.
     */
    virtual void SetIp(const TCHAR* InAddr, bool& bIsValid) = 0;

    /** The port, 0 when none is set. */
    virtual int32 GetPort() const = 0;

    /** Sets the port. */
    virtual void SetPort(int32 InPort) = 0;
};
