#include "Serialization/JsonTreeBuilder.h"

#include "Templates/UnrealTemplate.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace UE::Json::Private
{
namespace
{
bool IsNumberUnit(TCHAR Unit)
{
    return (Unit >= u'0' && Unit <= u'9') || Unit == u'-' || Unit == u'+' || Unit == u'.' || Unit == u'e' ||
           Unit == u'E';
}
} // namespace

// The library's own precise conversion turns a zero with an exponent ("0e42") into a huge number, and its fast one can
// miss the nearest double; the standard library's conversion is exact.
bool FJsonTreeBuilder::AddNumberFromText()
{
    const Ch* const Start = *Position;
    const Ch* End = Start;
    while (IsNumberUnit(*End))
    {
        ++End;
    }
    const size_t Length = static_cast<size_t>(End - Start);
    // Real numbers are short; the terminator is for strtod.
    char ShortText[64];
    char* Text = ShortText;
    if (Length >= sizeof(ShortText))
    {
        LongNumberText.resize(Length + 1);
        Text = LongNumberText.data();
    }
    for (size_t Index = 0; Index < Length; ++Index)
    {
        Text[Index] = static_cast<char>(Start[Index]);
    }
    Text[Length] = '\0';
    double Value = 0.0;
    const std::from_chars_result Result = std::from_chars(Text, Text + Length, Value);
    if (Result.ec == std::errc::result_out_of_range)
    {
        // Too small for a double (the reader refuses numbers too large for one): strtod gives the zero or the
        // smallest value it rounds to.
        Value = std::strtod(Text, nullptr);
        if (std::isinf(Value))
        {
            return false;
        }
    }
    else if (Result.ec != std::errc() || Result.ptr != Text + Length)
    {
        return false;
    }
    return AddValue(MakeValue(Value));
}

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
    if (Depth == 0 && RootKind == EJsonTreeRoot::Fragment)
    {
        Fragment.Members = MoveTemp(Container.Members);
        return true;
    }
    TSharedPtr<FJsonObject> Object = MakeSharedPtr<FJsonObject>();
    Object->Values.Reserve(Container.Members.Num());
    for (FMember& Member : Container.Members)
    {
        // A later member of a name already present replaces it, name text and value.
        Object->Values.Add(MoveTemp(Member.Key), MoveTemp(Member.Value));
    }
    Container.Members.Reset();
    if (Depth == 0)
    {
        Root = MoveTemp(Object);
        return true;
    }
    return AddValue(MakeValue(MoveTemp(Object)));
}

bool FJsonTreeBuilder::StartArray()
{
    if (Depth == 0 && RootKind == EJsonTreeRoot::Object)
    {
        return false;
    }
    Open(false);
    return true;
}

bool FJsonTreeBuilder::EndArray(rapidjson::SizeType)
{
    FOpenContainer& Container = Containers[--Depth];
    if (Depth == 0)
    {
        Fragment.Elements = MoveTemp(Container.Elements);
        return true;
    }
    TArray<TSharedPtr<FJsonValue>> Elements;
    Elements.Reserve(Container.Elements.Num());
    for (TSharedPtr<FJsonValue>& Element : Container.Elements)
    {
        Elements.Add(MoveTemp(Element));
    }
    Container.Elements.Reset();
    return AddValue(MakeValue(MoveTemp(Elements)));
}

void FJsonTreeBuilder::AppendFragment(FJsonFragment&& Part)
{
    FOpenContainer& Container = Containers[Depth - 1];
    Container.Members.Append(MoveTemp(Part.Members));
    Container.Elements.Append(MoveTemp(Part.Elements));
}

void FJsonTreeBuilder::Open(bool bObject)
{
    if (Depth == Containers.Num())
    {
        Containers.Emplace();
    }
    Containers[Depth++].bObject = bObject;
}

bool FJsonTreeBuilder::AddValue(TSharedPtr<FJsonValue>&& Value)
{
    if (Depth == 0)
    {
        return false;
    }
    FOpenContainer& Container = Containers[Depth - 1];
    if (Container.bObject)
    {
        Container.Members.Emplace(MoveTemp(Container.Key), MoveTemp(Value));
    }
    else
    {
        Container.Elements.Emplace(MoveTemp(Value));
    }
    return true;
}
} // namespace UE::Json::Private
