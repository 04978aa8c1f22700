/*
 * Checks UVX_JsonObject wrappers made by the reflected ParseJson, or by NewObject followed by
 * SetJsonObject, against the FJsonObject that their JsonObjectPtr shares. Parse and Member from
 * the fixture root what they return until TearDown, whereas wrappers from ParseUnkept or a direct
 * GetValue must be passed to Keep to get the same protection. Many cases start the output variable
 * with an earlier wrapper, because a failed lookup or conversion has to leave it as it was.
 * Comparing wrapper pointers and shared pointers separately shows that wrappers are new each time
 * while the JSON data behind them is shared.
 */
#include "VX_JsonObject.h"

#include "JsonWrapperTestSupport.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "VX_JsonValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Adds nothing to the fixture; it gives these tests a suite name of their own.
class VX_JsonObjectTest : public FJsonWrapperTest
{
};
} // namespace

TEST_F(VX_JsonObjectTest, ParseJsonGivesAWrapperOfTheRootWithEveryMember)
{
    // One member of each JSON kind, which is where the count of 6 below comes from.
    const std::string Members = R"("s":"x","n":1,"b":false,"z":null,"a":[],"o":{})";
    // The second text surrounds the same object with space, tab, carriage return and line feed,
    // the four whitespace characters JSON allows.
    for (const std::string& Text : {"{" + Members + "}", " \t\r\n{" + Members + "}\n\r\t "})
    {
        SCOPED_TRACE(Text);
        UVX_JsonObject* const Object = Parse(Text);
        ASSERT_NE(Object, nullptr);
        EXPECT_EQ(Object->GetClass(), UVX_JsonObject::StaticClass());
        EXPECT_EQ(Object->GetOuter(), GetTransientPackage());
        ASSERT_TRUE(Object->JsonObjectPtr.IsValid());
        EXPECT_EQ(Object->JsonObjectPtr->Values.Num(), 6);
        for (const char* Name : {"s", "n", "b", "z", "a", "o"})
        {
            EXPECT_TRUE(Object->HasValue(FString(Name))) << Name;
        }
        // "x" is the value of the member "s", not a name, so it must not be found.
        EXPECT_FALSE(Object->HasValue(TEXT("x")));
    }
}

TEST_F(VX_JsonObjectTest, TextThatFailsGivesANewWrapperOfAnEmptyObject)
{
    // Empty and blank text, roots that are not objects, syntax errors, content after a complete
    // root and a missing closing brace. In several of them "a" is complete before the error, so
    // the lookups below also show that no partly read object gets out.
    const char* const Texts[] = {
        "",
        "   ",
        "[1,2,3]",
        "42",
        R"("s")",
        R"({"a":1 "b":2})",
        R"({"a":1}{"b":2})",
        R"({"a":1} x)",
        R"({"a":1,"b":})",
        R"({"a":1)",
    };
    UVX_JsonObject* const Earlier = Parse(R"({"a":1})");
    for (const char* Text : Texts)
    {
        SCOPED_TRACE(Text);
        // Each text is parsed twice into a variable holding Earlier: the result must replace
        // Earlier, and two failures must not share a wrapper or an empty object.
        UVX_JsonObject* const First = Keep(ParseUnkept(StringFromUTF8(Text), Earlier));
        UVX_JsonObject* const Second = Keep(ParseUnkept(StringFromUTF8(Text), Earlier));
        ASSERT_NE(First, nullptr);
        EXPECT_NE(First, Earlier);
        EXPECT_NE(First, Second);
        ASSERT_TRUE(First->JsonObjectPtr.IsValid());
        EXPECT_NE(First->JsonObjectPtr, Second->JsonObjectPtr);
        EXPECT_TRUE(First->JsonObjectPtr->Values.IsEmpty());
        for (const char* Name : {"a", "b", "s", ""})
        {
            EXPECT_FALSE(First->HasValue(FString(Name))) << Name;
        }
    }
}

TEST_F(VX_JsonObjectTest, NamesMatchInEitherAsciiCaseAndOtherwiseExactly)
{
    // The bytes C3 89 are a capital E with an acute accent, and C3 A9 its small form.
    UVX_JsonObject* const Object = Parse("{\"Name\":\"n\",\"\xC3\x89lan\":\"e\"}");
    for (const char* Found : {"Name", "name", "NAME", "\xC3\x89lan"})
    {
        SCOPED_TRACE(Found);
        EXPECT_TRUE(Object->HasValue(StringFromUTF8(Found)));
        UVX_JsonValue* Value = nullptr;
        ASSERT_TRUE(Object->GetValue(StringFromUTF8(Found), Value));
        Keep(Value);
    }
    // Case folding stops at ASCII, so the small accented letter misses the capital one even when
    // the rest matches. "Nam" and "Name " show that length and trailing spaces count.
    for (const char* Missing : {"\xC3\xA9lan", "\xC3\xA9LAN", "Nam", "Name "})
    {
        SCOPED_TRACE(Missing);
        EXPECT_FALSE(Object->HasValue(StringFromUTF8(Missing)));
        UVX_JsonValue* Value = nullptr;
        EXPECT_FALSE(Object->GetValue(StringFromUTF8(Missing), Value));
    }
}

TEST_F(VX_JsonObjectTest, NamesDifferingOnlyInAsciiCaseHoldTheLaterMember)
{
    UVX_JsonObject* const Object = Parse(R"({"Key":"first","KEY":"second"})");
    // Both names are one key to the map, so the second member replaces the first value instead of
    // adding an entry.
    ASSERT_EQ(Object->JsonObjectPtr->Values.Num(), 1);
    EXPECT_EQ(TextOf(Member(Object, "key")), "second");
}

TEST_F(VX_JsonObjectTest, NullMemberIsFoundAndConvertsToNothing)
{
    UVX_JsonObject* const Object = Parse(R"({"z":null})");
    EXPECT_TRUE(Object->HasValue(TEXT("z")));
    UVX_JsonValue* const Value = Member(Object, "z");
    ASSERT_NE(Value, nullptr);
    EXPECT_EQ(TextOf(Value), "<false>");
    TArray<UVX_JsonValue*> Values;
    EXPECT_FALSE(Value->ToArray(Values));
    EXPECT_TRUE(Values.IsEmpty());
    // Starts as the outer wrapper, so the comparison below detects a failed ToObject that writes
    // null or a new wrapper.
    UVX_JsonObject* Nested = Object;
    EXPECT_FALSE(Value->ToObject(Nested));
    EXPECT_EQ(Nested, Object);
}

TEST_F(VX_JsonObjectTest, GetValueOfAMissingMemberLeavesTheVariableAsItWas)
{
    UVX_JsonObject* const Object = Parse(R"({"a":1})");
    UVX_JsonValue* const Earlier = Member(Object, "a");
    // Starts non-null, so a failed lookup that cleared the variable would be noticed.
    UVX_JsonValue* Value = Earlier;
    EXPECT_FALSE(Object->GetValue(TEXT("b"), Value));
    EXPECT_EQ(Value, Earlier);
    EXPECT_FALSE(Object->HasValue(TEXT("b")));
}

TEST_F(VX_JsonObjectTest, EachLookupMakesANewWrapperOfTheSameValue)
{
    UVX_JsonObject* const Object = Parse(R"({"a":[1,2]})");
    UVX_JsonValue* const First = Member(Object, "a");
    UVX_JsonValue* const Second = Member(Object, "a");
    EXPECT_NE(First, Second);
    EXPECT_EQ(First->GetOuter(), GetTransientPackage());
    ASSERT_TRUE(First->JsonValuePtr.IsValid());
    // Two wrappers, one value: both shared pointers refer to the entry stored in the parsed
    // object.
    EXPECT_EQ(First->JsonValuePtr, Second->JsonValuePtr);
    EXPECT_EQ(First->JsonValuePtr, Object->JsonObjectPtr->Values.FindChecked(TEXT("a")));
}

TEST_F(VX_JsonObjectTest, ObjectWrappersNotMadeByParsingFindNothing)
{
    UVX_JsonObject* const Made = Keep(NewObject<UVX_JsonObject>(GetTransientPackage()));
    UVX_JsonValue* const Earlier = Keep(NewObject<UVX_JsonValue>(GetTransientPackage()));
    // The class default object is checked too, since it also has no JSON object behind it and can
    // still be asked for members.
    for (UVX_JsonObject* const Object : {Made, UVX_JsonObject::StaticClass()->GetDefaultObject<UVX_JsonObject>()})
    {
        EXPECT_FALSE(Object->JsonObjectPtr.IsValid());
        EXPECT_FALSE(Object->HasValue(TEXT("a")));
        EXPECT_FALSE(Object->HasValue(FString()));
        UVX_JsonValue* Value = Earlier;
        EXPECT_FALSE(Object->GetValue(TEXT("a"), Value));
        EXPECT_EQ(Value, Earlier);
    }
}

TEST_F(VX_JsonObjectTest, SetJsonObjectReplacesTheObjectItStoodFor)
{
    UVX_JsonObject* const Object = Parse(R"({"a":1})");
    // A weak pointer watches the parsed object without keeping it alive; its expiry after
    // SetJsonObject proves that the wrapper held the last reference.
    const TWeakPtr<FJsonObject> Parsed = Object->JsonObjectPtr.ToWeakPtr();
    const TSharedPtr<FJsonObject> Replacement = MakeShared<FJsonObject>();
    Replacement->Values.Add(TEXT("b"), FJsonValue::MakeBoolean(true));
    Object->SetJsonObject(Replacement);
    EXPECT_FALSE(Parsed.IsValid());
    EXPECT_FALSE(Object->HasValue(TEXT("a")));
    EXPECT_EQ(TextOf(Member(Object, "b")), "true");
}

TEST_F(VX_JsonObjectTest, MemberEntryWithoutAValueIsNotFound)
{
    // Objects built in code can hold an entry with a null pointer; only JSON null counts as a value.
    const TSharedPtr<FJsonObject> Built = MakeShared<FJsonObject>();
    Built->Values.Add(TEXT("empty"), nullptr);
    // Stored next to the null pointer for contrast: this entry holds a real value whose kind is
    // null, so HasValue must accept it.
    Built->Values.Add(TEXT("null"), FJsonValue::MakeNull());
    UVX_JsonObject* const Object = Keep(NewObject<UVX_JsonObject>(GetTransientPackage()));
    Object->SetJsonObject(Built);

    EXPECT_FALSE(Object->HasValue(TEXT("empty")));
    UVX_JsonValue* const Earlier = Keep(NewObject<UVX_JsonValue>(GetTransientPackage()));
    UVX_JsonValue* Value = Earlier;
    EXPECT_FALSE(Object->GetValue(TEXT("empty"), Value));
    EXPECT_EQ(Value, Earlier);
    EXPECT_TRUE(Object->HasValue(TEXT("null")));
}

TEST_F(VX_JsonObjectTest, WrapperClassesAreNativeClassesOfTheModuleWithoutReflectedProperties)
{
    for (UClass* const Class : {UVX_JsonObject::StaticClass(), UVX_JsonValue::StaticClass()})
    {
        SCOPED_TRACE(Utf8(Class->GetName()));
        EXPECT_EQ(Class->GetOuter(), FindPackage(TEXT("/Script/VornlexLib")));
        EXPECT_EQ(Class->GetSuperClass(), UObject::StaticClass());
        // CLASS_Constructed is masked out and the rest compared exactly, so one extra or missing
        // flag fails the test.
        EXPECT_EQ(Class->ClassFlags & ~CLASS_Constructed, CLASS_Native | CLASS_RequiredAPI | CLASS_MatchedSerializers);
        // JsonObjectPtr and JsonValuePtr are plain C++ members, so reflection must list no
        // property for either class.
        EXPECT_EQ(Class->ChildProperties, nullptr);
    }
    // Reflected names drop the leading U of the C++ class.
    EXPECT_EQ(UVX_JsonObject::StaticClass()->GetName(), FString(TEXT("VX_JsonObject")));
    EXPECT_EQ(UVX_JsonValue::StaticClass()->GetName(), FString(TEXT("VX_JsonValue")));
}
