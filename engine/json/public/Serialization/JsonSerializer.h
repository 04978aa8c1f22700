#pragma once

#include "CoreTypes.h"
#include "Serialization/JsonReader.h"
#include "Templates/SharedPointer.h"

class FJsonObject;

/** Turns JSON text into engine JSON data. */
class FJsonSerializer final
{
public:
    /**
     * Reads the reader's whole text as one JSON document whose root must be an object; whitespace (blank, tab, carriage
     * return, line feed) may surround it. On success OutObject points at a new object and true comes back. When the
     * text is empty, has a syntax error, has any other root or anything but whitespace after the root, the result is
     * false and OutObject is left as it was: nothing read before the error survives. Numbers become doubles (the
     * nearest one to the text); escapes are resolved. Nesting depth is not limited, and the stack use is the same at
     * any depth. Text that is not valid UTF-16 is read as the code units it holds: a lone surrogate, written as it is
     * or as a \u escape of a low surrogate, stays in the string as that code unit, while a \u escape of a high
     * surrogate that no escaped low surrogate follows is a syntax error. A text of at least 2^20 code units is read
     * with the help of GThreadPool's workers when there is a pool; the result is the same, and the call returns once
     * the whole tree is built (it reads on its own whatever the workers have not started).
     */
    static bool Deserialize(const TSharedRef<TJsonReader<TCHAR>>& Reader, TSharedPtr<FJsonObject>& OutObject);
};
