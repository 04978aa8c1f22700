/*
 * Checks how UVX_JsonValue wrappers convert to text, arrays and objects, both through direct C++
 * calls and through reflection. Most tests parse a small object, fetch a member with the fixture's
 * Member and convert it. A conversion that fails must return false and leave the caller's variable
 * alone, while ToArray adds to what the array already holds. New wrappers share the JSON data of
 * the one they came from, so a rooted value wrapper stays readable after the object wrappers above
 * it are collected.
 */
#include "VX_JsonValue.h"

#include "JsonWrapperTestSupport.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"
#include "VX_JsonObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class VX_JsonValueTest : public FJsonWrapperTest
{
protected:
    /** ToString of each wrapper in Values, joined by ','. */
    static std::string Texts(const TArray<UVX_JsonValue*>& Values)
    {
        std::string Joined;
        for (UVX_JsonValue* const Value : Values)
        {
            Joined += (Joined.empty() ? "" : ",") + TextOf(Value);
        }
        return Joined;
    }
};

// A member's JSON text and the result TextOf must give for it; "<false>" stands for a conversion
// that fails.
struct FTextCase
{
    const char* Json; // the member's value as JSON text
    const char* Text; // what ToString gives, or "<false>"
};

const std::vector<FTextCase>& TextCases()
{
    static const std::vector<FTextCase> Cases = {
        {R"("plain")", "plain"},
        {R"("say \"hi\"\\ \n\u00e9")", "say \"hi\"\\ \n\xC3\xA9"},
        {R"("")", ""},
        // The whole number rule is the engine's, tested with its values; these show it reaches graphs unchanged.
        {"42", "42"},
        {"0.1234567", "0.123457"},
        {"-0", "0"},
        {"1e21", "1000000000000000000000"},
        {"true", "true"},
        {"false", "false"},
        {"null", "<false>"},
        {"[1]", "<false>"},
        {R"({"a":1})", "<false>"},
    };
    return Cases;
}
} // namespace

TEST_F(VX_JsonValueTest, ToStringGivesTheTextOfStringsNumbersAndBooleansOnly)
{
    for (const FTextCase& Case : TextCases())
    {
        SCOPED_TRACE(Case.Json);
        UVX_JsonObject* const Object = Parse(std::string("{\"v\":") + Case.Json + "}");
        EXPECT_EQ(TextOf(Member(Object, "v")), Case.Text);
    }
}

TEST_F(VX_JsonValueTest, ToArrayAppendsAWrapperPerElementInOrderWithoutEmptying)
{
    UVX_JsonObject* const Object = Parse(R"({"three":["a",2,null],"none":[],"text":"abc"})");
    UVX_JsonValue* const Three = Member(Object, "three");
    TArray<UVX_JsonValue*> Values;
    ASSERT_TRUE(Three->ToArray(Values));
    EXPECT_EQ(Texts(Values), "a,2,<false>");
    // The second call finds three wrappers already there and appends three more, so index 3 is
    // another wrapper of the element behind index 0.
    ASSERT_TRUE(Three->ToArray(Values));
    EXPECT_EQ(Texts(Values), "a,2,<false>,a,2,<false>");
    EXPECT_NE(Values[0], Values[3]);
    EXPECT_EQ(Values[0]->JsonValuePtr, Values[3]->JsonValuePtr);
    for (UVX_JsonValue* const Value : Values)
    {
        ASSERT_NE(Value, nullptr);
        EXPECT_EQ(Value->GetOuter(), GetTransientPackage());
    }

    // A snapshot for the next two calls: an empty array succeeds and adds nothing, a string fails
    // and adds nothing.
    const TArray<UVX_JsonValue*> Before = Values;
    EXPECT_TRUE(Member(Object, "none")->ToArray(Values));
    EXPECT_EQ(Values, Before);
    EXPECT_FALSE(Member(Object, "text")->ToArray(Values));
    EXPECT_EQ(Values, Before);
    // The collector does not see a local TArray, so these wrappers are rooted one by one.
    for (UVX_JsonValue* const Value : Values)
    {
        Keep(Value);
    }
}

TEST_F(VX_JsonValueTest, ToObjectSharesTheNestedObject)
{
    UVX_JsonObject* const Object = Parse(R"({"window":{"Width":1280,"title":"Main"},"list":[{}]})");
    UVX_JsonValue* const Window = Member(Object, "window");
    UVX_JsonObject* Nested = nullptr;
    ASSERT_TRUE(Window->ToObject(Nested));
    Keep(Nested);
    ASSERT_NE(Nested, nullptr);
    EXPECT_NE(Nested, Object);
    EXPECT_EQ(Nested->GetOuter(), GetTransientPackage());
    const TSharedPtr<FJsonObject>* Shared = nullptr;
    ASSERT_TRUE(Window->JsonValuePtr->TryGetObject(Shared));
    // Equal shared pointers mean that the new wrapper stands for the nested object itself, not for
    // a copy of it.
    EXPECT_EQ(Nested->JsonObjectPtr, *Shared);
    // The member is spelled "Width"; nested wrappers ignore ASCII case in names as the root does.
    EXPECT_EQ(TextOf(Member(Nested, "width")), "1280");
    EXPECT_EQ(TextOf(Member(Nested, "title")), "Main");

    UVX_JsonObject* Unchanged = Object;
    // "list" is an array that holds an object; ToObject must not reach inside it.
    EXPECT_FALSE(Member(Object, "list")->ToObject(Unchanged));
    EXPECT_EQ(Unchanged, Object);
}

TEST_F(VX_JsonValueTest, ValueWrappersOutliveTheirObjectWrappersAcrossCollections)
{
    // The weak pointers observe the two object wrappers, while the strong ones root the two value
    // wrappers that have to survive.
    TWeakObjectPtr<UVX_JsonObject> Root;
    TWeakObjectPtr<UVX_JsonObject> Inner;
    TStrongObjectPtr<UVX_JsonValue> Title;
    TStrongObjectPtr<UVX_JsonValue> List;
    {
        // ParseUnkept is used because Parse would root the wrapper and the collection below could
        // not remove it.
        UVX_JsonObject* const Object = ParseUnkept(StringFromUTF8(R"({"inner":{"title":"kept","list":["x","y"]}})"));
        UVX_JsonValue* InnerValue = nullptr;
        ASSERT_TRUE(Object->GetValue(TEXT("inner"), InnerValue));
        UVX_JsonObject* InnerObject = nullptr;
        ASSERT_TRUE(InnerValue->ToObject(InnerObject));
        UVX_JsonValue* Value = nullptr;
        ASSERT_TRUE(InnerObject->GetValue(TEXT("title"), Value));
        Title.Reset(Value);
        ASSERT_TRUE(InnerObject->GetValue(TEXT("list"), Value));
        List.Reset(Value);
        Root = Object;
        Inner = InnerObject;
    }
    CollectGarbage();
    // Both object wrappers are gone, yet Title still reads its text because it shares ownership of
    // the JSON value.
    EXPECT_FALSE(Root.IsValid());
    EXPECT_FALSE(Inner.IsValid());
    EXPECT_EQ(TextOf(Title.Get()), "kept");

    TArray<UVX_JsonValue*> Elements;
    ASSERT_TRUE(List->ToArray(Elements));
    // Roots the second element before List is released and the array emptied; after that nothing
    // else here holds its wrapper.
    TStrongObjectPtr<UVX_JsonValue> Second(Elements[1]);
    List.Reset();
    Elements.Empty();
    CollectGarbage();
    EXPECT_EQ(TextOf(Second.Get()), "y");
}

TEST_F(VX_JsonValueTest, ValueWrappersNotMadeFromAValueConvertToNothing)
{
    UVX_JsonValue* const Made = Keep(NewObject<UVX_JsonValue>(GetTransientPackage()));
    UVX_JsonObject* const Earlier = Parse("{}");
    UVX_JsonValue* const Element = Keep(NewObject<UVX_JsonValue>(GetTransientPackage()));
    // The class default object has no JSON value either, so it must behave like the wrapper made
    // with NewObject.
    for (UVX_JsonValue* const Value : {Made, UVX_JsonValue::StaticClass()->GetDefaultObject<UVX_JsonValue>()})
    {
        EXPECT_FALSE(Value->JsonValuePtr.IsValid());
        FString Text = TEXT("unchanged");
        EXPECT_FALSE(Value->ToString(Text));
        EXPECT_EQ(Utf8(Text), "unchanged");
        // Starts with one element, so a failing ToArray that emptied the array would be caught.
        TArray<UVX_JsonValue*> Values{Element};
        EXPECT_FALSE(Value->ToArray(Values));
        EXPECT_EQ(Values, TArray<UVX_JsonValue*>{Element});
        UVX_JsonObject* Object = Earlier;
        EXPECT_FALSE(Value->ToObject(Object));
        EXPECT_EQ(Object, Earlier);
    }
}

TEST_F(VX_JsonValueTest, ReflectedCallsWriteIntoTheCallersVariables)
{
    UVX_JsonObject* const Object = Parse(R"({"list":["p","q"]})");
    // Mirrors the parameters of GetValue in order, the return value last. The reflected call works
    // on this block by position, so order and types must follow the function's signature.
    struct
    {
        // Upper case on purpose: matching that ignores ASCII case must also hold on the reflected
        // path.
        FString Key;
        UVX_JsonValue* Value;
        bool ReturnValue;
    } GetValueParms{TEXT("LIST"), nullptr, false};
    CallReflected(UVX_JsonObject::StaticClass(), TEXT("GetValue"), GetValueParms, Object);
    ASSERT_TRUE(GetValueParms.ReturnValue);
    UVX_JsonValue* const List = Keep(GetValueParms.Value);
    ASSERT_NE(List, nullptr);

    UVX_JsonValue* const Earlier = Member(Object, "list");
    struct
    {
        // Already holds Earlier when the call is made, so 1 + 2 elements give 3: Earlier, then
        // "p", then "q".
        TArray<UVX_JsonValue*> Values;
        bool ReturnValue;
    } ToArrayParms{{Earlier}, false};
    CallReflected(UVX_JsonValue::StaticClass(), TEXT("ToArray"), ToArrayParms, List);
    ASSERT_TRUE(ToArrayParms.ReturnValue);
    ASSERT_EQ(ToArrayParms.Values.Num(), 3);
    EXPECT_EQ(ToArrayParms.Values[0], Earlier);
    EXPECT_EQ(TextOf(Keep(ToArrayParms.Values[2])), "q");
    Keep(ToArrayParms.Values[1]);
}
