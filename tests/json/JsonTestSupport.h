#pragma once

// Small helpers shared by the JSON tests: parsing UTF-8 or UTF-16 text and reading members back.
#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Serialization/JsonReaderFactory.h"
#include "Serialization/JsonSerializer.h"

#include <string>
#include <string_view>

/** The object parsed from Text, or null when the text does not parse. */
inline TSharedPtr<FJsonObject> ParseText(const FString& Text)
{
    TSharedPtr<FJsonObject> Object;
    return FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Text), Object) ? Object : nullptr;
}

inline TSharedPtr<FJsonObject> ParseUtf8(std::string_view Text)
{
    return ParseText(StringFromUTF8(Text));
}

/** Text as UTF-8 bytes, so comparisons are exact (FString's own comparison ignores ASCII case). */
inline std::string Utf8(const FString& Text)
{
    return StringToUTF8(Text);
}

/** Brackets opened Depth times inside the member "a" of an object, then closed (or not). */
inline std::string NestedArrays(int32 Depth, bool bClosed = true)
{
    std::string Text = "{\"a\":";
    Text.append(static_cast<size_t>(Depth), '[');
    if (bClosed)
    {
        Text.append(static_cast<size_t>(Depth), ']');
        Text += "}";
    }
    return Text;
}
