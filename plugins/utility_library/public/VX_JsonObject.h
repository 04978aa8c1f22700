#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VX_JsonObject.generated.h"

class FJsonObject;
class UVX_JsonValue;

/**
 * A JSON object as Blueprint graphs see it: parsed from text, asked for its members by name. The wrapper shares the
 * engine's object with every other wrapper made from the same document and never changes it.
 */
UCLASS()
class VORNLEXLIB_API UVX_JsonObject : public UObject
{
    GENERATED_BODY()

public:
    /** The object this wrapper stands for; null in wrappers not made by ParseJson or ToObject. */
    TSharedPtr<FJsonObject> JsonObjectPtr;

    /**
     * Writes to Value a new wrapper of the member named Key (ASCII letters match in either case, nothing else does) and
     * returns true; a member holding JSON null counts. False, with Value unchanged, when there is no such member.
     */
    UFUNCTION(BlueprintCallable)
    bool GetValue(FString Key, UVX_JsonValue*& Value);

    /** Whether the object has a member named Key (matched as GetValue does); a member holding JSON null counts. */
    UFUNCTION(BlueprintCallable)
    bool HasValue(FString Key);

    /** Makes this wrapper stand for InJsonObject, releasing the object it stood for. */
    void SetJsonObject(TSharedPtr<FJsonObject> InJsonObject);

private:
    /**
     * Parses JsonString, a JSON document whose root is an object, and writes a new wrapper of it to JsonObject. Text
     * that does not parse (empty, another root, a syntax error, anything but whitespace after the root) gives a new
     * wrapper of an empty object: JsonObject is never null, and nothing of the failed text is kept.
     */
    UFUNCTION(BlueprintCallable)
    static void ParseJson(FString JsonString, UVX_JsonObject*& JsonObject);
};
