#include "VX_JsonObject.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Serialization/JsonReaderFactory.h"
#include "Serialization/JsonSerializer.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "VX_JsonValue.h"

namespace
{
/** The member named Key when it holds a value, else null. */
const TSharedPtr<FJsonValue>* FindMember(const TSharedPtr<FJsonObject>& Object, const FString& Key)
{
    if (!Object.IsValid())
    {
        return nullptr;
    }
    const TSharedPtr<FJsonValue>* const Member = Object->Values.Find(Key);
    return Member && Member->IsValid() ? Member : nullptr;
}
} // namespace

void UVX_JsonObject::ParseJson(FString JsonString, UVX_JsonObject*& JsonObject)
{
    // A text that fails leaves this empty object in place: the caller always gets an object to ask.
    TSharedPtr<FJsonObject> Parsed = MakeShared<FJsonObject>();
    // The parameter is this call's own copy of the text, so the reader can take it over.
    const TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<TCHAR>::Create(MoveTemp(JsonString));
    FJsonSerializer::Deserialize(Reader, Parsed);

    UVX_JsonObject* const Wrapper = NewObject<UVX_JsonObject>(GetTransientPackage());
    Wrapper->SetJsonObject(MoveTemp(Parsed));
    JsonObject = Wrapper;
}

bool UVX_JsonObject::GetValue(FString Key, UVX_JsonValue*& Value)
{
    const TSharedPtr<FJsonValue>* const Member = FindMember(JsonObjectPtr, Key);
    if (!Member)
    {
        return false;
    }
    Value = MakeJsonValueWrapper(*Member);
    return true;
}

bool UVX_JsonObject::HasValue(FString Key)
{
    return FindMember(JsonObjectPtr, Key) != nullptr;
}

void UVX_JsonObject::SetJsonObject(TSharedPtr<FJsonObject> InJsonObject)
{
    JsonObjectPtr = MoveTemp(InJsonObject);
}
