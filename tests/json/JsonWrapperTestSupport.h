#pragma once

// A fixture for the JSON wrapper tests: parses through the reflected ParseJson (its C++ declaration is private) and
// keeps every wrapper it hands out rooted until the test ends.
#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "ReflectionCall.h"
#include "UObject/GarbageCollection.h"
#include "UObject/StrongObjectPtr.h"
#include "VX_JsonObject.h"
#include "VX_JsonValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/** Text as UTF-8 bytes, so comparisons are exact (FString's own comparison ignores ASCII case). */
inline std::string Utf8(const FString& Text)
{
    return StringToUTF8(Text);
}

class FJsonWrapperTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Kept.clear();
        CollectGarbage();
    }

    /** Keeps Object from being collected until the test ends. */
    template<typename T>
    T* Keep(T* Object)
    {
        Kept.emplace_back(Object);
        return Object;
    }

    /** The wrapper ParseJson writes for Text (UTF-8), kept. */
    UVX_JsonObject* Parse(const std::string& Text) { return Keep(ParseUnkept(StringFromUTF8(Text))); }

    /** The wrapper ParseJson writes for Text, into a variable that held Previous; not kept. */
    static UVX_JsonObject* ParseUnkept(const FString& Text, UVX_JsonObject* Previous = nullptr)
    {
        struct
        {
            FString JsonString;
            UVX_JsonObject* JsonObject;
        } Parms{Text, Previous};
        CallReflected(UVX_JsonObject::StaticClass(), TEXT("ParseJson"), Parms);
        return Parms.JsonObject;
    }

    /** The wrapper of the member Key of Object, kept; fails the test when there is none. */
    UVX_JsonValue* Member(UVX_JsonObject* Object, const char* Key)
    {
        UVX_JsonValue* Value = nullptr;
        EXPECT_TRUE(Object->GetValue(StringFromUTF8(Key), Value)) << Key;
        return Keep(Value);
    }

    /** What ToString gives for Value, or "<false>" when it fails. */
    static std::string TextOf(UVX_JsonValue* Value)
    {
        FString Text = TEXT("<false>");
        const bool bText = Value->ToString(Text);
        EXPECT_EQ(bText, Text != TEXT("<false>"));
        return Utf8(Text);
    }

    std::vector<TStrongObjectPtr<UObject>> Kept;
};
