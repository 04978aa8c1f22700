/*
 * Checks the on-screen debug messages of an engine object and its periodic garbage collection.
 * Each test gets its own UEngine, separate from the booted one, and moves its time forward only by
 * calling Tick with chosen steps. Messages go in through AddOnScreenDebugMessage and are compared
 * as a list of texts whose first entry is the topmost. Shipping builds compile a single message
 * test, which expects nothing to be stored or printed; the collection test runs in both kinds of
 * build.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Engine.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

class FEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine.Reset(NewObject<UEngine>());
        // An interval this long keeps the ticks of the message tests from starting a collection;
        // the collection test sets its own value.
        Engine->GCIntervalSeconds = 1.0e9f;
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> Result;
        for (const FScreenMessage& Message : Engine->GetOnScreenDebugMessages())
        {
            // Converts to UTF-8 so that the lists compare with plain string literals and print
            // readably on failure.
            Result.push_back(StringToUTF8(Message.Text));
        }
        return Result;
    }

    TStrongObjectPtr<UEngine> Engine;
};

#if UE_BUILD_SHIPPING
TEST_F(FEngineTest, ShippingBuildShowsNoMessages)
{
    // Echo is switched on so that the empty output shows the build suppressing it, not the flag.
    Engine->bEchoScreenMessages = true;
    ::testing::internal::CaptureStdout();
    Engine->AddOnScreenDebugMessage(-1, 5.0f, FColor::White, TEXT("hidden"));
    Engine->AddOnScreenDebugMessage(3, 5.0f, FColor::White, TEXT("hidden too"));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(Texts().empty());
}
#else
TEST_F(FEngineTest, KeyedMessagesReplaceTheirKeyAndUnkeyedOnesAlwaysAdd)
{
    Engine->AddOnScreenDebugMessage(-1, 5.0f, FColor::White, TEXT("first"));
    Engine->AddOnScreenDebugMessage(-1, 5.0f, FColor::White, TEXT("second"));
    Engine->AddOnScreenDebugMessage(7, 5.0f, FColor::Red, TEXT("keyed"));
    Engine->AddOnScreenDebugMessage(9, 5.0f, FColor::Blue, TEXT("other key"));
    Engine->AddOnScreenDebugMessage(7, 3.0f, FColor::Green, TEXT("keyed again"), true, FVector2D(2.0, 3.0));

    // Unkeyed messages go on top, so "second" precedes "first", while new keyed ones go to the
    // end. The second message with key 7 takes over the place of the first at index 2 instead of
    // moving.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"second", "first", "keyed again", "other key"}));
    const FScreenMessage& Replaced = Engine->GetOnScreenDebugMessages()[2];
    EXPECT_EQ(Replaced.Key, 7);
    EXPECT_EQ(Replaced.Color, FColor::Green);
    EXPECT_EQ(Replaced.TimeToDisplay, 3.0f);
    EXPECT_EQ(Replaced.TextScale, FVector2D(2.0, 3.0));
}

TEST_F(FEngineTest, UnkeyedMessagesNotNewerOnTopGoBelow)
{
    Engine->AddOnScreenDebugMessage(-1, 5.0f, FColor::White, TEXT("first"), false);
    Engine->AddOnScreenDebugMessage(-1, 5.0f, FColor::White, TEXT("second"), false);
    Engine->AddOnScreenDebugMessage(-1, 5.0f, FColor::White, TEXT("on top"));

    // With the newer-on-top argument false each message goes below the earlier ones, giving
    // "first", "second"; the last call uses the default and lands at index 0.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"on top", "first", "second"}));
    EXPECT_EQ(Engine->GetOnScreenDebugMessages()[0].TextScale, FVector2D::UnitVector);
}

TEST_F(FEngineTest, MessagesExpireAfterTheirTimeOfEngineTicks)
{
    Engine->AddOnScreenDebugMessage(-1, 0.0f, FColor::White, TEXT("one frame"));
    Engine->AddOnScreenDebugMessage(-1, 1.0f, FColor::White, TEXT("one second"));
    Engine->AddOnScreenDebugMessage(4, 2.5f, FColor::White, TEXT("two and a half"));
    struct FStep
    {
        float DeltaSeconds;
        std::vector<std::string> Remaining;
    };
    // The engine time after each step is 0, 0.5, 1, 2 and 2.5. The message with time 0 goes at the
    // first tick even though no time passes, and the others go as soon as their time is reached,
    // at 1 and 2.5. These steps are exact in binary, so rounding cannot shift an expiry.
    const FStep Steps[] = {
        {0.0f, {"one second", "two and a half"}},
        {0.5f, {"one second", "two and a half"}},
        {0.5f, {"two and a half"}},
        {1.0f, {"two and a half"}},
        {0.5f, {}},
    };
    for (const FStep& Step : Steps)
    {
        Engine->Tick(Step.DeltaSeconds);
        EXPECT_EQ(Texts(), Step.Remaining) << "at engine time " << Engine->GetTimeSeconds();
    }
}

TEST_F(FEngineTest, ReplacingAKeyedMessageRestartsItsTime)
{
    Engine->AddOnScreenDebugMessage(3, 2.0f, FColor::White, TEXT("old"));
    Engine->Tick(1.5f);
    Engine->AddOnScreenDebugMessage(3, 2.0f, FColor::White, TEXT("new"));
    // The time is now 3.0. The old message would have ended at 2.0, but the replacement made at
    // 1.5 lasts until 3.5, which the next half second reaches.
    Engine->Tick(1.5f);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"new"}));
    Engine->Tick(0.5f);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(FEngineTest, ClearRemovesEveryMessage)
{
    Engine->AddOnScreenDebugMessage(-1, 5.0f, FColor::White, TEXT("a"));
    Engine->AddOnScreenDebugMessage(2, 5.0f, FColor::White, TEXT("b"));
    Engine->ClearOnScreenDebugMessages();
    EXPECT_TRUE(Texts().empty());
}

TEST_F(FEngineTest, NewMessagesAreEchoedToStandardOutputWhenAsked)
{
    struct FCase
    {
        bool bEcho;
        std::string Expected;
    };
    // Both messages use key 1, so the first case also shows that a replacement is echoed like a
    // new message. The umlaut and sharp s check that the output is UTF-8.
    const FCase Cases[] = {{true, "[screen] Grüße 1\n[screen] Grüße 2\n"}, {false, ""}};
    for (const FCase& Case : Cases)
    {
        Engine->bEchoScreenMessages = Case.bEcho;
        ::testing::internal::CaptureStdout();
        Engine->AddOnScreenDebugMessage(1, 5.0f, FColor::White, FString("Grüße 1"));
        Engine->AddOnScreenDebugMessage(1, 5.0f, FColor::White, FString("Grüße 2"));
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), Case.Expected);
    }
}

#endif

TEST_F(FEngineTest, TickCollectsGarbageEveryInterval)
{
    Engine->GCIntervalSeconds = 10.0f;
    const TWeakObjectPtr<UObject> Garbage(NewObject<UObject>());
    ASSERT_TRUE(Garbage.IsValid());

    // Two steps of 4 add up to 8, short of the interval of 10. The step of 2 reaches exactly 10,
    // and that is already enough to collect.
    Engine->Tick(4.0f);
    Engine->Tick(4.0f);
    EXPECT_TRUE(Garbage.IsValid());
    Engine->Tick(2.0f);
    EXPECT_FALSE(Garbage.IsValid());
}
