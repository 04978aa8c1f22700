#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/UnrealTemplate.h"

#include <type_traits>

/**
 * JSON text waiting to be read by FJsonSerializer: the reader keeps its own copy of the text and reads its UTF-16 code
 * units, the terminator excluded. Only UTF-16 text is read.
 */
template<typename CharType = TCHAR>
class TJsonReader final
{
    static_assert(std::is_same_v<CharType, TCHAR>, "JSON text is read as UTF-16 code units");

public:
    explicit TJsonReader(FString InText) : Text(MoveTemp(InText)) {}

    /** The text to read; empty when there is no input at all. */
    const FString& GetText() const { return Text; }

private:
    FString Text;
};
