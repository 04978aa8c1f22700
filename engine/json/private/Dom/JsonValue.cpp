/*
 * Creates JSON values of each kind, reads them back, and takes arrays apart without deep
 * recursion. The Make functions store their argument as the payload's active alternative, and the
 * TryGet functions succeed when that alternative fits the type asked for. TryGetString is the
 * lenient one, as it also turns numbers and booleans into text. On failure the output argument is
 * left untouched.
 */
#include "Dom/JsonValue.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonTeardown.h"
#include "Templates/UnrealTemplate.h"

#include <cstdio>
#include <string_view>

namespace
{
/**
 * Fixed-point text with six decimals (the C library's rounding), then without trailing zeros after the point and
 * without the point when nothing follows it. Negative zero prints as 0; a negative value that rounds to zero keeps
 * its sign ("-0").
 */
FString NumberToText(double Number)
{
    // The comparison also holds for -0.0, so the assignment drops the sign that snprintf would
    // print.
    if (Number == 0.0)
    {
        Number = 0.0;
    }
    // The largest double has 309 integer digits; sign, point and six decimals fit in the rest.
    char Buffer[352];
    const int Written = std::snprintf(Buffer, sizeof(Buffer), "%.6f", Number);
    std::string_view Text(Buffer, Written > 0 ? static_cast<size_t>(Written) : 0);
    // Text without a point, such as "inf", is left whole. The point also guarantees that the
    // search below finds a character other than '0'.
    if (Text.find('.') != std::string_view::npos)
    {
        // For "1.500000" the last character that is not '0' is at index 2, so 8 - 1 - 2 = 5
        // characters go and "1.5" is left. For "100.000000" the search stops at the point, giving
        // "100.", and the next step removes the point.
        Text.remove_suffix(Text.size() - 1 - Text.find_last_not_of('0'));
        if (Text.ends_with('.'))
        {
            Text.remove_suffix(1);
        }
    }
    FString Result;
    Result.Reserve(static_cast<int32>(Text.size()));
    for (const char Ch : Text)
    {
        Result.AppendChar(static_cast<TCHAR>(Ch));
    }
    return Result;
}
} // namespace

TSharedRef<FJsonValue> FJsonValue::MakeNull()
{
    return MakeShared<FJsonValue>(FPrivateToken{}, FNull{});
}

TSharedRef<FJsonValue> FJsonValue::MakeString(FString Text)
{
    return MakeShared<FJsonValue>(FPrivateToken{}, MoveTemp(Text));
}

TSharedRef<FJsonValue> FJsonValue::MakeNumber(double Number)
{
    return MakeShared<FJsonValue>(FPrivateToken{}, Number);
}

TSharedRef<FJsonValue> FJsonValue::MakeBoolean(bool bValue)
{
    return MakeShared<FJsonValue>(FPrivateToken{}, bValue);
}

TSharedRef<FJsonValue> FJsonValue::MakeArray(TArray<TSharedPtr<FJsonValue>> Elements)
{
    return MakeShared<FJsonValue>(FPrivateToken{}, MoveTemp(Elements));
}

// The value shares Object instead of copying it, so later changes to the object show through the
// value.
TSharedRef<FJsonValue> FJsonValue::MakeObject(const TSharedRef<FJsonObject>& Object)
{
    return MakeShared<FJsonValue>(FPrivateToken{}, TSharedPtr<FJsonObject>(Object));
}

// Array elements are handed to ReleaseChild, which leaves each pointer null, so destroying the
// payload afterwards has nothing to recurse into. An object payload needs no step here:
// FJsonObject's destructor does the same for its members.
FJsonValue::~FJsonValue()
{
    if (TArray<TSharedPtr<FJsonValue>>* const Elements = std::get_if<TArray<TSharedPtr<FJsonValue>>>(&Payload))
    {
        for (TSharedPtr<FJsonValue>& Element : *Elements)
        {
            UE::Json::Private::ReleaseChild(Element);
        }
    }
}

bool FJsonValue::TryGetString(FString& OutText) const
{
    switch (GetType())
    {
    case EJson::String: OutText = std::get<FString>(Payload); return true;
    // Six decimals limit the precision: 0.1234567 becomes "0.123457".
    case EJson::Number: OutText = NumberToText(std::get<double>(Payload)); return true;
    case EJson::Boolean: OutText = std::get<bool>(Payload) ? TEXT("true") : TEXT("false"); return true;
    default: return false;
    }
}

// There is no conversion from text: a string value "12" gives false.
bool FJsonValue::TryGetNumber(double& OutNumber) const
{
    if (const double* const Number = std::get_if<double>(&Payload))
    {
        OutNumber = *Number;
        return true;
    }
    return false;
}

bool FJsonValue::TryGetBool(bool& bOutValue) const
{
    if (const bool* const Value = std::get_if<bool>(&Payload))
    {
        bOutValue = *Value;
        return true;
    }
    return false;
}

// The result points into this value's payload, so it must not be used after the value is gone.
bool FJsonValue::TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutElements) const
{
    if (const TArray<TSharedPtr<FJsonValue>>* const Elements = std::get_if<TArray<TSharedPtr<FJsonValue>>>(&Payload))
    {
        OutElements = Elements;
        return true;
    }
    return false;
}

// This too points into the payload; a caller that needs the object for longer should copy the
// shared pointer.
bool FJsonValue::TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const
{
    if (const TSharedPtr<FJsonObject>* const Object = std::get_if<TSharedPtr<FJsonObject>>(&Payload))
    {
        OutObject = Object;
        return true;
    }
    return false;
}
