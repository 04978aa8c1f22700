#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Dom/JsonType.h"
#include "Templates/SharedPointer.h"

#include <type_traits>
#include <utility>
#include <variant>

class FJsonObject;

namespace UE::Json::Private
{
class FJsonTreeBuilder;
}

/**
 * One JSON value of any of the six kinds, always held by shared pointers. Values never change once made; arrays and
 * objects share their elements and members with whoever else holds them. Releasing the last reference to a deep
 * tree takes a bounded amount of stack, however deep the tree is.
 */
class FJsonValue final
{
    struct FPrivateToken
    {
        explicit FPrivateToken() = default;
    };

public:
    static TSharedRef<FJsonValue> MakeNull();
    static TSharedRef<FJsonValue> MakeString(FString Text);
    static TSharedRef<FJsonValue> MakeNumber(double Number);
    static TSharedRef<FJsonValue> MakeBoolean(bool bValue);
    /** An array holding Elements in order; none of them may be null. */
    static TSharedRef<FJsonValue> MakeArray(TArray<TSharedPtr<FJsonValue>> Elements);
    static TSharedRef<FJsonValue> MakeObject(const TSharedRef<FJsonObject>& Object);

    /** Use the Make functions; the token keeps construction to them. */
    template<typename PayloadType>
    FJsonValue(FPrivateToken, PayloadType&& InPayload)
        : Payload(std::in_place_type<std::decay_t<PayloadType>>, std::forward<PayloadType>(InPayload))
    {
    }
    ~FJsonValue();
    FJsonValue(const FJsonValue&) = delete;
    FJsonValue& operator=(const FJsonValue&) = delete;

    EJson GetType() const { return static_cast<EJson>(Payload.index()); }

    /**
     * The value as text: a string's own text, "true" or "false", or a number in fixed-point notation rounded to six
     * decimals with the trailing zeros and a bare point dropped (negative zero prints as 0). False for null, arrays and
     * objects, which leave OutText unchanged.
     */
    bool TryGetString(FString& OutText) const;
    /** A number's value; false (OutNumber unchanged) for the other kinds. */
    bool TryGetNumber(double& OutNumber) const;
    /** A boolean's value; false (bOutValue unchanged) for the other kinds. */
    bool TryGetBool(bool& bOutValue) const;
    /** Points OutElements at an array's elements; false (OutElements unchanged) for the other kinds. */
    bool TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutElements) const;
    /** Points OutObject at an object value's object pointer (never null); false (OutObject unchanged) otherwise. */
    bool TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const;

private:
    // The reader's tree builder makes its values straight into shared pointers.
    friend class UE::Json::Private::FJsonTreeBuilder;

    struct FNull
    {
    };

    // Alternatives in the order of EJson, so the index is the kind.
    std::variant<FNull, FString, double, bool, TArray<TSharedPtr<FJsonValue>>, TSharedPtr<FJsonObject>> Payload;
};
