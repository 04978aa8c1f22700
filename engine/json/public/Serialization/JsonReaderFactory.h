#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Serialization/JsonReader.h"
#include "Templates/SharedPointer.h"
#include "Templates/UnrealTemplate.h"

/** Makes readers over text. */
template<typename CharType = TCHAR>
class TJsonReaderFactory final
{
public:
    /** A reader over its own copy of JsonString (pass an rvalue to hand the text over instead of copying it). */
    static TSharedRef<TJsonReader<CharType>> Create(FString JsonString)
    {
        return MakeShared<TJsonReader<CharType>>(MoveTemp(JsonString));
    }
};
