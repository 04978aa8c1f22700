#include <gtest/gtest.h>

#include "Containers/StringConv.h"
#include "ProcessNodeTestSupport.h"
#include "ProcessTestSupport.h"

using namespace ProcessTest;

TEST(VX_SystemCreateProcessTest, ReturnsAtOnceWithTheRealIdWhileTheProcessRuns)
{
    const FHoldingPipe Pipe;
    FCreateProcessParms Parms;
    Parms.URL = TEXT("/bin/cat");
    Parms.Params = StringFromUTF8(Pipe.Path);
    CallCreateProcess(Parms);

    ASSERT_TRUE(Parms.Result);
    ASSERT_GT(Parms.ProcessID, 0);
    const FProcStat Stat = ReadProcStat(Parms.ProcessID);
    EXPECT_TRUE(Stat.Exists);
    EXPECT_EQ(Stat.Parent, getpid());
    EXPECT_NE(Stat.State, 'Z');

    Pipe.Release();
    WaitUntilNoChildren();
}

TEST(VX_SystemCreateProcessTest, PathThatCannotStartGivesResultFalseAndIdZero)
{
    for (const TCHAR* URL : {TEXT("/nonexistent/program"), TEXT(""), TEXT("/")})
    {
        SCOPED_TRACE(StringToUTF8(FString(URL)));
        FCreateProcessParms Parms;
        Parms.Result = true;
        Parms.URL = URL;
        CallCreateProcess(Parms);
        EXPECT_FALSE(Parms.Result);
        EXPECT_EQ(Parms.ProcessID, 0);
    }
}

TEST(VX_SystemCreateProcessTest, FlagsAndValuesReachThePlatformUnchangedAndNoZombieStays)
{
    struct FCase
    {
        bool bDetached, bHidden, bReallyHidden;
        int32 Priority;
        const TCHAR* Params;
        const TCHAR* WorkingDir;
    };
    const FCase Cases[] = {
        {false, false, false, 0, TEXT(""), TEXT("")},
        {true, false, true, -2, TEXT("\"a b\" c"), TEXT("/")},
        {false, true, false, -9, TEXT(""), TEXT("/tmp")},
        {true, true, true, 3, TEXT("x"), TEXT("")},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Priority);
        FCreateProcessParms Parms;
        Parms.URL = TEXT("/bin/true");
        Parms.Params = Case.Params;
        Parms.LaunchDetached = Case.bDetached;
        Parms.LaunchHidden = Case.bHidden;
        Parms.LaunchReallyHidden = Case.bReallyHidden;
        Parms.Priority = Case.Priority;
        Parms.OptionalWorkingDir = Case.WorkingDir;
        CallCreateProcess(Parms);
        EXPECT_TRUE(Parms.Result);

        ExpectLastProcessCreation({FString(TEXT("/bin/true")), FString(Case.Params), Case.bDetached, Case.bHidden,
                                   Case.bReallyHidden, Case.Priority, FString(Case.WorkingDir)});
    }
    WaitUntilNoChildren();
}
