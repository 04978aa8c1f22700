#pragma once

#include "CoreTypes.h"

#include <rapidjson/encodings.h>

namespace UE::Json::Private
{
/**
 * UTF-16 as the engine's strings hold it, for RapidJSON: text and strings are sequences of code units, so a lone
 * surrogate written in the text is copied as it is, and a \u escape of a lone low surrogate becomes that code unit
 * (RapidJSON's own UTF-16 asserts on it). Used as both the source and the target encoding, so unescaped text is copied
 * unit for unit.
 */
struct FJsonTextEncoding : rapidjson::UTF16<TCHAR>
{
    template<typename OutputStream>
    static void Encode(OutputStream& Os, unsigned CodePoint)
    {
        if (CodePoint >= 0xD800 && CodePoint <= 0xDFFF)
        {
            Os.Put(static_cast<Ch>(CodePoint));
            return;
        }
        rapidjson::UTF16<TCHAR>::Encode(Os, CodePoint);
    }
};
} // namespace UE::Json::Private
