#include "VX_JsonValue.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "VX_JsonObject.h"

UVX_JsonValue* MakeJsonValueWrapper(TSharedPtr<FJsonValue> JsonValue)
{
    UVX_JsonValue* const Wrapper = NewObject<UVX_JsonValue>(GetTransientPackage());
    Wrapper->JsonValuePtr = MoveTemp(JsonValue);
    return Wrapper;
}

bool UVX_JsonValue::ToArray(TArray<UVX_JsonValue*>& Values)
{
    const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
    if (!JsonValuePtr.IsValid() || !JsonValuePtr->TryGetArray(Elements))
    {
        return false;
    }
    Values.Reserve(Values.Num() + Elements->Num());
    for (const TSharedPtr<FJsonValue>& Element : *Elements)
    {
        Values.Add(MakeJsonValueWrapper(Element));
    }
    return true;
}

bool UVX_JsonValue::ToObject(UVX_JsonObject*& Value)
{
    const TSharedPtr<FJsonObject>* Object = nullptr;
    if (!JsonValuePtr.IsValid() || !JsonValuePtr->TryGetObject(Object))
    {
        return false;
    }
    UVX_JsonObject* const Wrapper = NewObject<UVX_JsonObject>(GetTransientPackage());
    Wrapper->SetJsonObject(*Object);
    Value = Wrapper;
    return true;
}

bool UVX_JsonValue::ToString(FString& Value)
{
    return JsonValuePtr.IsValid() && JsonValuePtr->TryGetString(Value);
}
