#pragma once

#include "CoreTypes.h"

#include <cstring>

namespace UE::String::Private
{
inline constexpr char32_t ReplacementChar = 0xFFFD;

/**
 * Decodes the one UTF-8 sequence that starts at Bytes[Index] (of Len bytes), calling Emit(TCHAR) per UTF-16 unit, and
 * returns the index after it. A maximal invalid subsequence (bad lead byte, overlong form, encoded surrogate, value
 * above U+10FFFF, missing or truncated continuation) yields one U+FFFD. Unless bFinal, a sequence that the end of the
 * bytes cuts short emits nothing and returns -1, so a caller reading in pieces can decode it once it has the rest.
 */
template<typename EmitType>
int64 DecodeUTF8Sequence(const unsigned char* Bytes, int64 Index, int64 Len, bool bFinal, EmitType&& Emit)
{
    const unsigned char Lead = Bytes[Index];
    if (Lead < 0x80)
    {
        Emit(static_cast<TCHAR>(Lead));
        return Index + 1;
    }
    int32 Needed;
    char32_t CodePoint;
    unsigned char Low = 0x80;
    unsigned char High = 0xBF;
    if (Lead >= 0xC2 && Lead <= 0xDF)
    {
        Needed = 1;
        CodePoint = Lead & 0x1F;
    }
    else if (Lead >= 0xE0 && Lead <= 0xEF)
    {
        Needed = 2;
        CodePoint = Lead & 0x0F;
        // E0 would be overlong below A0; ED above 9F would encode a surrogate.
        if (Lead == 0xE0)
        {
            Low = 0xA0;
        }
        else if (Lead == 0xED)
        {
            High = 0x9F;
        }
    }
    else if (Lead >= 0xF0 && Lead <= 0xF4)
    {
        Needed = 3;
        CodePoint = Lead & 0x07;
        // F0 would be overlong below 90; F4 above 8F would pass U+10FFFF.
        if (Lead == 0xF0)
        {
            Low = 0x90;
        }
        else if (Lead == 0xF4)
        {
            High = 0x8F;
        }
    }
    else
    {
        Emit(static_cast<TCHAR>(ReplacementChar));
        return Index + 1;
    }
    int64 Next = Index + 1;
    for (int32 Continuation = 0; Continuation < Needed; ++Continuation)
    {
        if (Next >= Len && !bFinal)
        {
            return -1;
        }
        if (Next >= Len || Bytes[Next] < Low || Bytes[Next] > High)
        {
            // The offending byte is not consumed: it may start the next sequence.
            Emit(static_cast<TCHAR>(ReplacementChar));
            return Next;
        }
        CodePoint = (CodePoint << 6) | (Bytes[Next] & 0x3F);
        ++Next;
        Low = 0x80;
        High = 0xBF;
    }
    if (CodePoint >= 0x10000)
    {
        const char32_t Offset = CodePoint - 0x10000;
        Emit(static_cast<TCHAR>(0xD800 + (Offset >> 10)));
        Emit(static_cast<TCHAR>(0xDC00 + (Offset & 0x3FF)));
    }
    else
    {
        Emit(static_cast<TCHAR>(CodePoint));
    }
    return Next;
}

/** Decodes Len bytes of UTF-8, calling Emit(TCHAR) per UTF-16 unit, as DecodeUTF8Sequence decodes each sequence. */
template<typename EmitType>
void DecodeUTF8(const char* Source, int32 Len, EmitType&& Emit)
{
    const unsigned char* Bytes = reinterpret_cast<const unsigned char*>(Source);
    int64 Index = 0;
    while (Index < Len)
    {
        Index = DecodeUTF8Sequence(Bytes, Index, Len, true, Emit);
    }
}

/** Encodes Len UTF-16 units as UTF-8, calling Emit(char) per byte. Lone surrogates become U+FFFD. */
template<typename EmitType>
void EncodeUTF8(const TCHAR* Source, int32 Len, EmitType&& Emit)
{
    for (int32 Index = 0; Index < Len; ++Index)
    {
        char32_t CodePoint = Source[Index];
        if (CodePoint < 0x80)
        {
            Emit(static_cast<char>(CodePoint));
            continue;
        }
        if (CodePoint >= 0xD800 && CodePoint <= 0xDFFF)
        {
            if (CodePoint <= 0xDBFF && Index + 1 < Len && Source[Index + 1] >= 0xDC00 && Source[Index + 1] <= 0xDFFF)
            {
                CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (Source[Index + 1] - 0xDC00);
                ++Index;
            }
            else
            {
                CodePoint = ReplacementChar;
            }
        }
        if (CodePoint < 0x800)
        {
            Emit(static_cast<char>(0xC0 | (CodePoint >> 6)));
            Emit(static_cast<char>(0x80 | (CodePoint & 0x3F)));
        }
        else if (CodePoint < 0x10000)
        {
            Emit(static_cast<char>(0xE0 | (CodePoint >> 12)));
            Emit(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
            Emit(static_cast<char>(0x80 | (CodePoint & 0x3F)));
        }
        else
        {
            Emit(static_cast<char>(0xF0 | (CodePoint >> 18)));
            Emit(static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F)));
            Emit(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
            Emit(static_cast<char>(0x80 | (CodePoint & 0x3F)));
        }
    }
}

/** The most UTF-8 bytes Len UTF-16 units can need (three per unit; a surrogate pair needs four for two). */
inline SIZE_T MaxUTF8Bytes(int32 Len)
{
    return static_cast<SIZE_T>(Len) * 3;
}

/**
 * Encodes Len UTF-16 units into Dest, which has room for MaxUTF8Bytes(Len) bytes, and returns the bytes written.
 * Runs of ASCII are copied four units at a time: most text crossing to libraries is ASCII markup.
 */
inline SIZE_T EncodeUTF8ToBuffer(const TCHAR* Source, int32 Len, char* Dest)
{
    char* Write = Dest;
    int32 Index = 0;
    while (Index < Len)
    {
        while (Index + 4 <= Len)
        {
            uint64 Block;
            std::memcpy(&Block, Source + Index, sizeof(Block));
            if (Block & 0xFF80FF80FF80FF80ull)
            {
                break;
            }
            Write[0] = static_cast<char>(Source[Index]);
            Write[1] = static_cast<char>(Source[Index + 1]);
            Write[2] = static_cast<char>(Source[Index + 2]);
            Write[3] = static_cast<char>(Source[Index + 3]);
            Write += 4;
            Index += 4;
        }
        if (Index >= Len)
        {
            break;
        }
        // One unit (or surrogate pair) the slow way, then back to the block loop.
        const bool bPair = Source[Index] >= 0xD800 && Source[Index] <= 0xDBFF && Index + 1 < Len &&
                           Source[Index + 1] >= 0xDC00 && Source[Index + 1] <= 0xDFFF;
        const int32 Units = bPair ? 2 : 1;
        EncodeUTF8(Source + Index, Units, [&Write](char Byte) { *Write++ = Byte; });
        Index += Units;
    }
    return static_cast<SIZE_T>(Write - Dest);
}
} // namespace UE::String::Private
