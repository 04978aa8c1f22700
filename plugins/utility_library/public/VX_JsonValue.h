#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VX_JsonValue.generated.h"

class FJsonValue;
class UVX_JsonObject;

/**
 * One JSON value as Blueprint graphs see it. The wrapper keeps its value, and everything inside it, alive after the
 * object wrapper it came from is gone.
 */
UCLASS()
class VORNLEXLIB_API UVX_JsonValue : public UObject
{
    GENERATED_BODY()

public:
    /** The value this wrapper stands for; null in wrappers not made by MakeJsonValueWrapper. */
    TSharedPtr<FJsonValue> JsonValuePtr;

    /**
     * For an array, appends a new wrapper of each element, in order, to Values (which is not emptied first) and returns
     * true; an empty array appends nothing. False, with Values unchanged, for the other kinds.
     */
    UFUNCTION(BlueprintCallable)
    bool ToArray(TArray<UVX_JsonValue*>& Values);

    /** For an object, writes a new wrapper of it to Value and returns true; false, with Value unchanged, otherwise. */
    UFUNCTION(BlueprintCallable)
    bool ToObject(UVX_JsonObject*& Value);

    /**
     * Writes the value as text to Value and returns true: a string's text, "true" or "false", or a number rounded to
     * six decimals without trailing zeros (42, 2.5, 0.123457; a negative zero is 0). False, with Value unchanged, for
     * null, arrays and objects.
     */
    UFUNCTION(BlueprintCallable)
    bool ToString(FString& Value);
};

/** A new wrapper of JsonValue in the transient package. */
VORNLEXLIB_API UVX_JsonValue* MakeJsonValueWrapper(TSharedPtr<FJsonValue> JsonValue);
