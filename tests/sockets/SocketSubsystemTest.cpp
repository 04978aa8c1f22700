/*
 * Checks the socket subsystem registry and the numeric address type through their public
 * interface. The registry is state shared by the whole process, so the test that removes the
 * platform entry has to put it back. Address tests go through one helper that parses a host and
 * sets a port, then compare the parse flag, the validity and the text, which are separate results.
 */
#include "SocketSubsystem.h"
#include "SocketSubsystemModule.h"

#include "Containers/StringConv.h"
#include "Misc/OutputDevice.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string Text(const FString& Value)
{
    return StringToUTF8(Value);
}

// The address is returned even when parsing fails, and its port is set either way, so tests can
// look at what a failed parse leaves behind.
TSharedRef<FInternetAddr> AddressOf(const TCHAR* Host, int32 Port, bool& bIsValid)
{
    const TSharedRef<FInternetAddr> Address = FSocketSubsystemModule::GetPlatformSocketSubsystem().CreateInternetAddr();
    Address->SetIp(Host, bIsValid);
    Address->SetPort(Port);
    return Address;
}
} // namespace

TEST(SocketSubsystemTest, PlatformSubsystemIsRegisteredUnderItsNameAndAsDefault)
{
    ISocketSubsystem* const Platform = &FSocketSubsystemModule::GetPlatformSocketSubsystem();
    EXPECT_EQ(ISocketSubsystem::Get(FName(TEXT("WINDOWS"))), Platform);
    EXPECT_EQ(ISocketSubsystem::Get(), Platform);
    EXPECT_EQ(ISocketSubsystem::Get(FName(TEXT("NOSUCHSUBSYSTEM"))), nullptr);
}

TEST(SocketSubsystemTest, UnregisteredNameFindsNothingUntilRegisteredAgain)
{
    FSocketSubsystemModule& Module = FSocketSubsystemModule::Get();
    ISocketSubsystem* const Platform = &FSocketSubsystemModule::GetPlatformSocketSubsystem();
    Module.UnregisterSocketSubsystem(PLATFORM_SOCKETSUBSYSTEM);
    EXPECT_EQ(ISocketSubsystem::Get(FName(TEXT("WINDOWS"))), nullptr);
    // Removing the platform entry leaves the lookup without a name empty as well.
    EXPECT_EQ(ISocketSubsystem::Get(), nullptr);
    // The pointer was taken before the removal, so the same object goes back in for the other
    // tests.
    Module.RegisterSocketSubsystem(PLATFORM_SOCKETSUBSYSTEM, Platform, true);
    EXPECT_EQ(ISocketSubsystem::Get(FName(TEXT("WINDOWS"))), Platform);
}

TEST(SocketSubsystemTest, AddressTextIsNumericWithPortOnlyWhenAsked)
{
    struct FCase
    {
        const TCHAR* Host;
        bool bValid;
        const char* WithoutPort;
        const char* WithPort;
    };
    const FCase Cases[] = {
        {TEXT("192.168.10.7"), true, "192.168.10.7", "192.168.10.7:7777"},
        {TEXT("2001:db8::5"), true, "2001:db8::5", "[2001:db8::5]:7777"},
        {TEXT("fe80::1%lo"), true, "fe80::1", "[fe80::1]:7777"}, // the zone is not part of the host text
        {TEXT("0.0.0.0"), false, "0.0.0.0", "0.0.0.0:7777"},     // the any-address names no host
        {TEXT("::"), false, "::", "[::]:7777"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Text(Case.Host));
        // Starts as the opposite of the expected result, so the check passes only if SetIp writes
        // the flag.
        bool bParsed = false;
        const TSharedRef<FInternetAddr> Address = AddressOf(Case.Host, 7777, bParsed);
        EXPECT_TRUE(bParsed);
        EXPECT_EQ(Address->IsValid(), Case.bValid);
        EXPECT_EQ(Text(Address->ToString(false)), Case.WithoutPort);
        EXPECT_EQ(Text(Address->ToString(true)), Case.WithPort);
    }
}

TEST(SocketSubsystemTest, TextThatIsNotANumericAddressLeavesTheAddressUnset)
{
    // In turn: a name that would need a lookup, empty text, a part above 255, and the brackets
    // that belong only to text with a port.
    for (const TCHAR* Host : {TEXT("localhost"), TEXT(""), TEXT("300.1.1.1"), TEXT("[::1]")})
    {
        SCOPED_TRACE(Text(Host));
        bool bParsed = true;
        const TSharedRef<FInternetAddr> Address = AddressOf(Host, 80, bParsed);
        EXPECT_FALSE(bParsed);
        EXPECT_FALSE(Address->IsValid());
        // The text stays empty although port 80 was set.
        EXPECT_EQ(Text(Address->ToString(false)), "");
    }
}

TEST(SocketSubsystemTest, LocalHostAddressIsAnAddressOfThisMachineWithoutPort)
{
    bool bCanBindAll = false;
    const TSharedRef<FInternetAddr> Address =
        FSocketSubsystemModule::GetPlatformSocketSubsystem().GetLocalHostAddr(*GLog, bCanBindAll);
    // When the flag comes back true there is no address to examine, so the test ends here.
    if (bCanBindAll)
    {
        EXPECT_FALSE(Address->IsValid()); // no interface had an address
        return;
    }
    ASSERT_TRUE(Address->IsValid());
    const FString Host = Address->ToString(false);
    bool bParsed = false;
    // Parsing the text again shows that it is a numeric address and not a host name; only the flag
    // matters, so the new address is dropped.
    AddressOf(*Host, 0, bParsed);
    EXPECT_TRUE(bParsed) << Text(Host);
    EXPECT_EQ(Address->GetPort(), 0);
}
