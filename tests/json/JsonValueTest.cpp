/*
 * Feeds short JSON texts through ParseUtf8, or builds values with the FJsonValue factories, and
 * checks what the typed accessors then report. Number cases wrap their text as the member "n" of
 * an object, look it up in Values and read it back either as text or as a double. Output variables
 * start with a marker such as "unchanged", 1 or -1.0, so an accessor that fails must leave it and
 * one that succeeds must replace it. The last test drops the parsed root and goes on reading
 * through one value taken from it.
 */
#include "JsonTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// One number as JSON text, paired with the exact string TryGetString must give for it.
struct FNumberCase
{
    const char* Text;
    const char* Expected;
};

const std::vector<FNumberCase>& NumberCases()
{
    // The rows expect the text of the parsed double with at most six decimals and no trailing
    // zeros: 0.1234567 gives 0.123457 and 0.0000015 rounds up to 0.000002. A tiny negative keeps
    // its sign as "-0", while an exact negative zero prints "0". 18446744073709551616 is 2^64,
    // which a double holds exactly, so its digits survive.
    static const std::vector<FNumberCase> Cases = {
        {"42", "42"},
        {"100", "100"},
        {"2.5", "2.5"},
        {"1e3", "1000"},
        {"0.1234567", "0.123457"},
        {"0.0000001", "0"},
        {"-0.0000001", "-0"},
        {"-0", "0"},
        {"-0.0", "0"},
        {"0.0000015", "0.000002"},
        {"-12.5", "-12.5"},
        {"1e21", "1000000000000000000000"},
        {"9007199254740993", "9007199254740992"},
        {"18446744073709551616", "18446744073709551616"},
        {"0e42", "0"},
        {"-0e5", "0"},
        {"0.0e100", "0"},
        {"1e-400", "0"},
        {"123456789012345678901234567890e-20", "1234567890.123457"},
    };
    return Cases;
}
} // namespace

TEST(JsonValueTest, NumbersPrintInFixedPointWithoutTrailingZeros)
{
    for (const FNumberCase& Case : NumberCases())
    {
        SCOPED_TRACE(Case.Text);
        const TSharedPtr<FJsonObject> Object = ParseUtf8(std::string("{\"n\":") + Case.Text + "}");
        ASSERT_TRUE(Object.IsValid());
        FString Text = TEXT("unchanged");
        ASSERT_TRUE(Object->Values.FindChecked(TEXT("n"))->TryGetString(Text));
        EXPECT_EQ(Utf8(Text), Case.Expected);
    }
}

TEST(JsonValueTest, IntegersBeyondTwoToTheFiftyThirdBecomeTheNearestDouble)
{
    // The value of "n" is 2^53 + 1, halfway between the doubles 2^53 and 2^53 + 2, and the tie
    // goes to the even one, 9007199254740992.
    const TSharedPtr<FJsonObject> Object =
        ParseUtf8(R"({"n":9007199254740993,"m":1.00000000000000011102230246251565404236316680908203125})");
    ASSERT_TRUE(Object.IsValid());
    double Number = 0;
    ASSERT_TRUE(Object->Values.FindChecked(TEXT("n"))->TryGetNumber(Number));
    EXPECT_EQ(Number, 9007199254740992.0);
    // Exactly halfway between 1 and the next double: rounds to even.
    ASSERT_TRUE(Object->Values.FindChecked(TEXT("m"))->TryGetNumber(Number));
    EXPECT_EQ(Number, 1.0);
}

TEST(JsonValueTest, IntegersOfEveryWidthBecomeTheDoubleNearestToTheirText)
{
    // Both signs at the edges of 32 and 64 bits, past them, and a negative zero, which keeps its sign.
    for (const char* Text :
         {"0", "-0", "-1", "4294967295", "4294967296", "-2147483648", "-2147483649", "9223372036854775807",
          "-9223372036854775808", "-9223372036854775809", "18446744073709551615", "-18446744073709551617"})
    {
        SCOPED_TRACE(Text);
        const TSharedPtr<FJsonObject> Object = ParseUtf8(std::string("{\"n\":") + Text + "}");
        ASSERT_TRUE(Object.IsValid());
        // Starts at 1, which is not among the texts, so a call that writes nothing cannot pass for
        // a parsed zero.
        double Number = 1;
        ASSERT_TRUE(Object->Values.FindChecked(TEXT("n"))->TryGetNumber(Number));
        const double Expected = std::strtod(Text, nullptr);
        EXPECT_EQ(Number, Expected);
        // 0.0 and -0.0 compare equal, so the sign bit needs its own check to tell "-0" from "0".
        EXPECT_EQ(std::signbit(Number), std::signbit(Expected));
    }
}

TEST(JsonValueTest, EachKindAnswersOnlyItsOwnAccessors)
{
    // Held by name so that the object case can compare addresses and prove it gets this very
    // object back.
    const TSharedRef<FJsonObject> Inner = MakeShared<FJsonObject>();
    struct FKindCase
    {
        const char* Label;
        TSharedRef<FJsonValue> Value;
        const char* Text; // what TryGetString gives, or null when it fails
    };
    const FKindCase Cases[] = {
        {"null", FJsonValue::MakeNull(), nullptr},
        {"string", FJsonValue::MakeString(TEXT("Text")), "Text"},
        {"number", FJsonValue::MakeNumber(2.5), "2.5"},
        {"true", FJsonValue::MakeBoolean(true), "true"},
        {"false", FJsonValue::MakeBoolean(false), "false"},
        {"array", FJsonValue::MakeArray({FJsonValue::MakeNull()}), nullptr},
        {"object", FJsonValue::MakeObject(Inner), nullptr},
    };
    for (const FKindCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        const FJsonValue& Value = *Case.Value;
        FString Text = TEXT("unchanged");
        // TryGetString crosses kinds: numbers and booleans convert as well as strings, while null,
        // arrays and objects fail and leave the marker.
        EXPECT_EQ(Value.TryGetString(Text), Case.Text != nullptr);
        EXPECT_EQ(Utf8(Text), Case.Text ? Case.Text : "unchanged");

        double Number = -1.0;
        EXPECT_EQ(Value.TryGetNumber(Number), Value.GetType() == EJson::Number);
        // 2.5 is the value of the single number row; a second number row with another value would
        // break this line.
        EXPECT_EQ(Number, Value.GetType() == EJson::Number ? 2.5 : -1.0);

        bool bFlag = false;
        EXPECT_EQ(Value.TryGetBool(bFlag), Value.GetType() == EJson::Boolean);

        const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
        EXPECT_EQ(Value.TryGetArray(Elements), Value.GetType() == EJson::Array);
        EXPECT_EQ(Elements != nullptr, Value.GetType() == EJson::Array);

        const TSharedPtr<FJsonObject>* Object = nullptr;
        EXPECT_EQ(Value.TryGetObject(Object), Value.GetType() == EJson::Object);
        EXPECT_EQ(Object ? Object->Get() : nullptr, Value.GetType() == EJson::Object ? &Inner.Get() : nullptr);
    }
}

TEST(JsonValueTest, ValuesOutliveTheTreeTheyCameFrom)
{
    TSharedPtr<FJsonObject> Object = ParseUtf8(R"({"a":{"b":["kept"]}})");
    ASSERT_TRUE(Object.IsValid());
    // Copying the shared pointer keeps the value "a" and what it holds alive once Object lets go
    // of the root.
    const TSharedPtr<FJsonValue> Kept = Object->Values.FindChecked(TEXT("a"));
    Object.Reset();

    const TSharedPtr<FJsonObject>* Inner = nullptr;
    ASSERT_TRUE(Kept->TryGetObject(Inner));
    const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
    ASSERT_TRUE((*Inner)->Values.FindChecked(TEXT("b"))->TryGetArray(Elements));
    FString Text;
    ASSERT_TRUE((*Elements)[0]->TryGetString(Text));
    EXPECT_EQ(Utf8(Text), "kept");
}
