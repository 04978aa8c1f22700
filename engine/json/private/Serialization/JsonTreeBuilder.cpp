#include "Serialization/JsonTreeBuilder.h"

#include "Templates/UnrealTemplate.h"

namespace UE::Json::Private
{
bool FJsonTreeBuilder::Key(const Ch* Text, rapidjson::SizeType Length, bool)
{
    Containers[Depth - 1].Key = FString(static_cast<int32>(Length), Text);
    return true;
}

bool FJsonTreeBuilder::StartObject()
{
    Open(true);
    return true;
}

bool FJsonTreeBuilder::EndObject(rapidjson::SizeType)
{
    FOpenContainer& Container = Containers[--Depth];
    const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
    Object->Values.Reserve(Container.Members.Num());
    for (FMember& Member : Container.Members)
    {
        // A later member of a name already present replaces it, name text and value.
        Object->Values.Add(MoveTemp(Member.Key), MoveTemp(Member.Value));
    }
    Container.Members.Reset();
    if (Depth == 0)
    {
        Root = Object;
        return true;
    }
    return AddValue(FJsonValue::MakeObject(Object));
}

bool FJsonTreeBuilder::StartArray()
{
    if (Depth == 0)
    {
        return false;
    }
    Open(false);
    return true;
}

bool FJsonTreeBuilder::EndArray(rapidjson::SizeType)
{
    FOpenContainer& Container = Containers[--Depth];
    TArray<TSharedPtr<FJsonValue>> Elements;
    Elements.Reserve(Container.Elements.Num());
    for (TSharedPtr<FJsonValue>& Element : Container.Elements)
    {
        Elements.Add(MoveTemp(Element));
    }
    Container.Elements.Reset();
    return AddValue(FJsonValue::MakeArray(MoveTemp(Elements)));
}

void FJsonTreeBuilder::Open(bool bObject)
{
    if (Depth == Containers.Num())
    {
        Containers.Emplace();
    }
    Containers[Depth++].bObject = bObject;
}

bool FJsonTreeBuilder::AddValue(TSharedRef<FJsonValue>&& Value)
{
    if (Depth == 0)
    {
        return false;
    }
    FOpenContainer& Container = Containers[Depth - 1];
    if (Container.bObject)
    {
        Container.Members.Emplace(MoveTemp(Container.Key), TSharedPtr<FJsonValue>(Value));
    }
    else
    {
        Container.Elements.Emplace(Value);
    }
    return true;
}
} // namespace UE::Json::Private
