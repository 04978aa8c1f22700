#include "Serialization/JsonTreeBuilder.h"

#include "Templates/UnrealTemplate.h"

namespace UE::Json::Private
{
bool FJsonTreeBuilder::Key(const Ch* Text, rapidjson::SizeType Length, bool)
{
    Open.Last().Key = FString(static_cast<int32>(Length), Text);
    return true;
}

bool FJsonTreeBuilder::StartObject()
{
    Open.Emplace();
    Open.Last().Object = MakeShared<FJsonObject>();
    return true;
}

bool FJsonTreeBuilder::EndObject(rapidjson::SizeType)
{
    TSharedPtr<FJsonObject> Object = MoveTemp(Open.Last().Object);
    Open.Pop();
    if (Open.IsEmpty())
    {
        Root = MoveTemp(Object);
        return true;
    }
    return AddValue(FJsonValue::MakeObject(Object.ToSharedRef()));
}

bool FJsonTreeBuilder::StartArray()
{
    if (Open.IsEmpty())
    {
        return false;
    }
    Open.Emplace();
    return true;
}

bool FJsonTreeBuilder::EndArray(rapidjson::SizeType)
{
    TArray<TSharedPtr<FJsonValue>> Elements = MoveTemp(Open.Last().Elements);
    Open.Pop();
    return AddValue(FJsonValue::MakeArray(MoveTemp(Elements)));
}

bool FJsonTreeBuilder::AddValue(TSharedRef<FJsonValue>&& Value)
{
    if (Open.IsEmpty())
    {
        return false;
    }
    FOpenContainer& Container = Open.Last();
    if (Container.Object.IsValid())
    {
        Container.Object->Values.Add(MoveTemp(Container.Key), TSharedPtr<FJsonValue>(MoveTemp(Value)));
    }
    else
    {
        Container.Elements.Add(TSharedPtr<FJsonValue>(MoveTemp(Value)));
    }
    return true;
}
} // namespace UE::Json::Private
