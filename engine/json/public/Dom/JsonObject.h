#pragma once

#include "CoreTypes.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Templates/SharedPointer.h"

class FJsonValue;

/**
 * A JSON object: members by name. Two names are the same member when they are equal after folding the ASCII capitals
 * A-Z to a-z (FString's own comparison and hash); every other code unit must match exactly. Adding a member under a
 * name already present replaces that entry's name text and value. Releasing the last reference to a deep tree takes a
 * bounded amount of stack.
 */
class FJsonObject final
{
public:
    FJsonObject() = default;
    ~FJsonObject();
    FJsonObject(const FJsonObject&) = default;
    FJsonObject& operator=(const FJsonObject&) = default;

    /** The members in the order they were first added; values are never null in objects the reader builds. */
    TMap<FString, TSharedPtr<FJsonValue>> Values;
};
