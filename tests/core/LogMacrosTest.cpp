/*
 * Checks where UE_LOG, ensure and checkf send their messages. The fixture registers a sink that
 * copies each message into Captured, and its tests then compare verbosity, category and text. The
 * death tests use no fixture, so no sink of theirs stands in the way of stderr, and they run the
 * logging in a child process whose exit and output are matched.
 */
#include "Logging/LogMacros.h"
#include "Containers/StringConv.h"
#include "Misc/OutputDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct FCapturedMessage
{
    ELogVerbosity Verbosity;
    std::string Category;
    std::string Message;
};

class LogMacrosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sink captures this, so it must be removed before the fixture is destroyed;
        // SinkHandle is what TearDown needs for that.
        SinkHandle = FLogSinks::Add(
            [this](ELogVerbosity Verbosity, const FString& Category, const FString& Message) {
                Captured.push_back({Verbosity, StringToUTF8(Category), StringToUTF8(Message)});
            });
    }

    void TearDown() override { FLogSinks::Remove(SinkHandle); }

    int32 SinkHandle = 0;
    std::vector<FCapturedMessage> Captured;
};

TEST_F(LogMacrosTest, SinksReceiveFormattedMessagesWithCategoryAndVerbosity)
{
    UE_LOG(LogScript, Warning, "Accessed None reading %s", "Target");
    UE_LOG(LogTemp, Verbose, "n=%d", 3);
    ASSERT_EQ(Captured.size(), 2u);
    EXPECT_EQ(Captured[0].Verbosity, ELogVerbosity::Warning);
    EXPECT_EQ(Captured[0].Category, "LogScript");
    EXPECT_EQ(Captured[0].Message, "Accessed None reading Target");
    EXPECT_EQ(Captured[1].Message, "n=3");
}

TEST_F(LogMacrosTest, RemovedSinkNoLongerReceives)
{
    std::vector<std::string> Second;
    const int32 Handle = FLogSinks::Add([&Second](ELogVerbosity, const FString&, const FString& Message)
                                        { Second.push_back(StringToUTF8(Message)); });
    UE_LOG(LogTemp, Log, "one");
    FLogSinks::Remove(Handle);
    UE_LOG(LogTemp, Log, "two");
    EXPECT_EQ(Second, (std::vector<std::string>{"one"}));
    // The fixture's own sink stays registered throughout, so it receives both "one" and "two"
    // while Second stops after "one".
    EXPECT_EQ(Captured.size(), 2u);
}

TEST_F(LogMacrosTest, FailedEnsureLogsOncePerSiteAndReturnsFalse)
{
    // The once-per-site flag lives as long as the process, so a repeated run of this test sees the site fired.
    static bool bSiteFiredInEarlierRun = false;
    const bool bFirstRun = !bSiteFiredInEarlierRun;
    bSiteFiredInEarlierRun = true;
    int32 Failures = 0;
    for (int32 Round = 0; Round < 3; ++Round)
    {
        // Round is never below 0, so ensure fails in all three rounds and returns false each time,
        // yet only the first failure at this site is logged.
        if (!ensure(Round < 0))
        {
            ++Failures;
        }
    }
    EXPECT_EQ(Failures, 3);
    if (!bFirstRun)
    {
        EXPECT_TRUE(Captured.empty());
        return;
    }
    ASSERT_EQ(Captured.size(), 1u);
    EXPECT_EQ(Captured[0].Verbosity, ELogVerbosity::Error);
    EXPECT_NE(Captured[0].Message.find("Round < 0"), std::string::npos);
}

TEST(LogMacrosDeathTest, WithoutSinksMessagesGoToStderr)
{
    EXPECT_EXIT(
        {
            UE_LOG(LogGame, Error, "broken %d", 7);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "LogGame: Error: broken 7");
}

/** Writes to GLog from its destructor once armed: a static of this file, torn down after the engine's own. */
struct FLogsWhenTornDown
{
    // Set only inside the death test's child process, so the copy in the parent stays silent when
    // the test program itself ends.
    bool bArmed = false;
    ~FLogsWhenTornDown()
    {
        if (bArmed)
        {
            GLog->Log(TEXT("written while the program ends"));
        }
    }
};
FLogsWhenTornDown GLogsWhenTornDown;

TEST(LogMacrosDeathTest, GlobalLogStaysUsableWhileTheProgramEnds)
{
    // std::exit runs the destructors of statics, which is what makes GLogsWhenTornDown write;
    // ending the child without them would print nothing.
    EXPECT_EXIT(
        {
            GLogsWhenTornDown.bArmed = true;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "LogTemp: Log: written while the program ends");
}

#if DO_CHECK
TEST(AssertionDeathTest, FailedCheckAbortsWithTheExpression)
{
    const int32 Value = 1;
    // The pattern needs the failed expression first and the formatted text after it.
    EXPECT_DEATH(checkf(Value == 2, "value was %d", Value), "Value == 2.*value was 1");
}
#endif
} // namespace
