#pragma once

// The whole of a JSON tree as one text, for tests and fuzzers that compare two trees exactly.
#include "Containers/UnrealString.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"

#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/**
 * The whole tree as code units, members by name and order, texts with their lengths, numbers by their bits, so two
 * trees compare exactly. Walked without recursion: a tree here may be a million levels deep.
 */
inline std::u16string DescribeTree(const FJsonObject& Root)
{
    struct FFrame
    {
        std::vector<std::pair<const FString*, const FJsonValue*>> Items;
        size_t Next = 0;
        char16_t Close = u'}';
    };
    std::u16string Out;
    const auto AppendText = [&](const FString& Text)
    {
        const uint32 Length = static_cast<uint32>(Text.Len());
        Out += static_cast<char16_t>(Length);
        Out += static_cast<char16_t>(Length >> 16);
        Out += Text.View();
    };
    std::vector<FFrame> Frames;
    const auto OpenObject = [&](const FJsonObject& Object)
    {
        Out += u'{';
        FFrame& Frame = Frames.emplace_back();
        for (const TPair<FString, TSharedPtr<FJsonValue>>& Member : Object.Values)
        {
            Frame.Items.emplace_back(&Member.Key, Member.Value.Get());
        }
    };
    OpenObject(Root);
    while (!Frames.empty())
    {
        FFrame& Frame = Frames.back();
        if (Frame.Next == Frame.Items.size())
        {
            Out += Frame.Close;
            Frames.pop_back();
            continue;
        }
        const auto [Name, Value] = Frame.Items[Frame.Next++];
        if (Name)
        {
            AppendText(*Name);
        }
        const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
        const TSharedPtr<FJsonObject>* Object = nullptr;
        FString Text;
        double Number = 0;
        bool bFlag = false;
        if (Value->TryGetArray(Elements))
        {
            Out += u'[';
            FFrame& Inner = Frames.emplace_back();
            Inner.Close = u']';
            for (const TSharedPtr<FJsonValue>& Element : *Elements)
            {
                Inner.Items.emplace_back(nullptr, Element.Get());
            }
        }
        else if (Value->TryGetObject(Object))
        {
            OpenObject(**Object);
        }
        else if (Value->TryGetNumber(Number))
        {
            const uint64_t Bits = std::bit_cast<uint64_t>(Number);
            Out += u'#';
            for (int Shift = 0; Shift < 64; Shift += 16)
            {
                Out += static_cast<char16_t>(Bits >> Shift);
            }
        }
        else if (Value->TryGetBool(bFlag))
        {
            Out += bFlag ? u"true" : u"false";
        }
        else if (Value->GetType() == EJson::String && Value->TryGetString(Text))
        {
            Out += u'"';
            AppendText(Text);
        }
        else
        {
            Out += u"null";
        }
        Out += u',';
    }
    return Out;
}
