#pragma once

#include "CoreTypes.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>

namespace UE::Core::Private
{
/**
 * Formats Format printf-style with Args and returns Use(std::string_view) of the text, which is empty when the
 * format fails. Short texts are formatted on the stack, so they cost no heap allocation. Args is consumed: the
 * caller only va_ends it afterwards.
 */
template<typename UseType>
decltype(auto) FormatVarArgs(const char* Format, va_list Args, UseType&& Use)
{
    char Stack[1024];
    va_list Copy;
    va_copy(Copy, Args);
    const int Needed = std::vsnprintf(Stack, sizeof(Stack), Format, Args);
    std::string Heap;
    std::string_view Text;
    if (Needed > 0 && static_cast<SIZE_T>(Needed) < sizeof(Stack))
    {
        Text = std::string_view(Stack, static_cast<SIZE_T>(Needed));
    }
    else if (Needed > 0)
    {
        // Too long for the stack: the copy of the arguments formats it again into a buffer of the measured size.
        Heap.resize(static_cast<SIZE_T>(Needed));
        std::vsnprintf(Heap.data(), Heap.size() + 1, Format, Copy);
        Text = Heap;
    }
    va_end(Copy);
    return Use(Text);
}
} // namespace UE::Core::Private
