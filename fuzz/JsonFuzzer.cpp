// Feeds arbitrary bytes to ParseJson, read both as UTF-8 and as raw UTF-16 code units (so lone surrogates and zero
// units reach the reader), and walks every value of what it read through the wrappers. Nothing may crash, ParseJson
// must always give an object, and each value must answer exactly the conversions of its kind.
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "LaunchEngineLoop.h"
#include "UObject/Class.h"
#include "UObject/GarbageCollection.h"
#include "VX_JsonObject.h"
#include "VX_JsonValue.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace
{
constexpr int32 MaxWrappersPerInput = 4096;
constexpr int32 InputsPerCollection = 16;

void Require(bool bCondition, const char* What)
{
    if (!bCondition)
    {
        std::fprintf(stderr, "JsonFuzzer: broken invariant: %s\n", What);
        std::abort();
    }
}

UVX_JsonObject* ParseThroughReflection(const FString& Text)
{
    static UFunction* const Function = UVX_JsonObject::StaticClass()->FindFunctionByName(FName(TEXT("ParseJson")));
    struct
    {
        FString JsonString;
        UVX_JsonObject* JsonObject;
    } Parms{Text, nullptr};
    UVX_JsonObject::StaticClass()->GetDefaultObject()->ProcessEvent(Function, &Parms);
    return Parms.JsonObject;
}

/** Every member of an object wrapper: found by its name and by that name in other ASCII case, sharing the map's value.
 */
void VisitObject(UVX_JsonObject* Object, TArray<UVX_JsonValue*>& Pending, int32& Budget)
{
    Require(Object && Object->JsonObjectPtr.IsValid(), "object wrapper without an object");
    for (const TPair<FString, TSharedPtr<FJsonValue>>& Member : Object->JsonObjectPtr->Values)
    {
        if (Budget <= 0)
        {
            return;
        }
        --Budget;
        Require(Member.Value.IsValid(), "member without a value");
        Require(Object->HasValue(Member.Key) && Object->HasValue(Member.Key.ToUpper()) &&
                    Object->HasValue(Member.Key.ToLower()),
                "member not found by its name in either ASCII case");
        UVX_JsonValue* Value = nullptr;
        Require(Object->GetValue(Member.Key, Value) && Value, "GetValue of a present member");
        Require(Value->JsonValuePtr == Member.Value, "GetValue copied the value");
        Pending.Add(Value);
    }
}

/** Checks that each value answers exactly the conversions of its kind and queues what lies inside it. */
void Walk(UVX_JsonObject* Root)
{
    TArray<UVX_JsonValue*> Pending;
    int32 Budget = MaxWrappersPerInput;
    VisitObject(Root, Pending, Budget);
    while (!Pending.IsEmpty())
    {
        UVX_JsonValue* const Value = Pending.Pop();
        const EJson Kind = Value->JsonValuePtr->GetType();

        FString Text = TEXT("unchanged");
        const bool bText = Value->ToString(Text);
        Require(bText == (Kind == EJson::String || Kind == EJson::Number || Kind == EJson::Boolean), "ToString kind");
        Require(bText || Text.Equals(TEXT("unchanged")), "failed ToString wrote its output");

        TArray<UVX_JsonValue*> Elements;
        const int32 Before = Pending.Num();
        Require(Value->ToArray(Elements) == (Kind == EJson::Array), "ToArray kind");
        for (UVX_JsonValue* const Element : Elements)
        {
            Require(Element && Element->JsonValuePtr.IsValid(), "array element without a value");
            if (Budget-- > 0)
            {
                Pending.Add(Element);
            }
        }
        Require(Kind == EJson::Array || Pending.Num() == Before, "ToArray of a non-array appended");

        UVX_JsonObject* Object = nullptr;
        Require(Value->ToObject(Object) == (Kind == EJson::Object), "ToObject kind");
        if (Object)
        {
            VisitObject(Object, Pending, Budget);
        }
    }
}

void ParseAndWalk(const FString& Text)
{
    UVX_JsonObject* const Object = ParseThroughReflection(Text);
    Require(Object && Object->JsonObjectPtr.IsValid(), "ParseJson gave no object");
    Walk(Object);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* ArgC, char*** ArgV)
{
    if (GEngineLoop.PreInit(TEXT("-nothreadpool")) != 0)
    {
        std::fprintf(stderr, "JsonFuzzer: engine boot failed\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static int32 Inputs = 0;
    ParseAndWalk(StringFromUTF8(std::string_view(reinterpret_cast<const char*>(Data), Size)));

    TArray<TCHAR> Units;
    for (size_t Index = 0; Index + 1 < Size; Index += 2)
    {
        Units.Add(static_cast<TCHAR>(Data[Index] | (Data[Index + 1] << 8)));
    }
    ParseAndWalk(FString(Units.Num(), Units.GetData()));

    if (++Inputs % InputsPerCollection == 0)
    {
        CollectGarbage();
    }
    return 0;
}
