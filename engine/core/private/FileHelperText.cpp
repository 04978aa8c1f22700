#include "Misc/FileHelper.h"

#include "HAL/PlatformFile.h"
#include "UTFCodec.h"

#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
/** Bytes read per step when decoding UTF-8 from a file: small enough to stay in cache while it is widened. */
constexpr int64 ReadChunkBytes = 256 * 1024;

enum class ETextLayout : uint8
{
    UTF8,
    UTF16LE,
    UTF16BE,
};

/** The layout of a file of Size bytes that starts with HeadLen (at most 3) bytes Head, and the length of its mark. */
ETextLayout DetectLayout(const uint8* Head, int64 HeadLen, int64 Size, int64& OutMarkLen)
{
    OutMarkLen = 0;
    if (Size % 2 == 0 && HeadLen >= 2)
    {
        if (Head[0] == 0xFF && Head[1] == 0xFE)
        {
            OutMarkLen = 2;
            return ETextLayout::UTF16LE;
        }
        if (Head[0] == 0xFE && Head[1] == 0xFF)
        {
            OutMarkLen = 2;
            return ETextLayout::UTF16BE;
        }
    }
    if (HeadLen >= 3 && Head[0] == 0xEF && Head[1] == 0xBB && Head[2] == 0xBF)
    {
        OutMarkLen = 3;
    }
    return ETextLayout::UTF8;
}

/**
 * Decodes UTF-8 from Source[0, Len) into Dest and returns the bytes consumed. Unless bFinal, a sequence that the
 * end of the input cuts short is left unconsumed, so the caller can complete it with the next bytes; the result
 * is then the same as decoding all bytes at once.
 */
int64 DecodeUTF8Block(const uint8* Source, int64 Len, bool bFinal, TCHAR*& Dest)
{
    TCHAR* Write = Dest;
    const auto Emit = [&Write](TCHAR Unit) { *Write++ = Unit; };
    int64 Index = 0;
    while (Index < Len)
    {
#if defined(__SSE2__)
        // Runs of ASCII widen sixteen bytes at a time; most text is mostly ASCII.
        const __m128i Zero = _mm_setzero_si128();
        while (Index + 16 <= Len)
        {
            const __m128i Bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Source + Index));
            if (_mm_movemask_epi8(Bytes) != 0)
            {
                break;
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(Write), _mm_unpacklo_epi8(Bytes, Zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(Write + 8), _mm_unpackhi_epi8(Bytes, Zero));
            Write += 16;
            Index += 16;
        }
        if (Index >= Len)
        {
            break;
        }
#endif
        const int64 Next = UE::String::Private::DecodeUTF8Sequence(Source, Index, Len, bFinal, Emit);
        if (Next < 0)
        {
            break;
        }
        Index = Next;
    }
    Dest = Write;
    return Index;
}

void SwapBytes(TCHAR* Units, int64 Count)
{
    for (int64 Index = 0; Index < Count; ++Index)
    {
        Units[Index] = static_cast<TCHAR>((Units[Index] << 8) | (Units[Index] >> 8));
    }
}

/**
 * A string of at most MaxUnits characters being filled in place: no zeroing, and a character is written only once.
 * False when the text cannot be held by a string.
 */
bool BeginString(TArray<TCHAR>& Chars, int64 MaxUnits)
{
    if (MaxUnits >= MAX_int32)
    {
        return false;
    }
    Chars.AddUninitialized(static_cast<int32>(MaxUnits) + 1);
    return true;
}

void FinishString(FString& Result, TArray<TCHAR>& Chars, const TCHAR* End)
{
    const int32 Units = static_cast<int32>(End - Chars.GetData());
    if (Units == 0)
    {
        Result.Empty();
        return;
    }
    const bool bMostlyUnused = Chars.Num() - Units > Units;
    Chars.SetNum(Units + 1);
    Chars[Units] = u'\0';
    if (bMostlyUnused)
    {
        Chars.Shrink();
    }
    Result.GetCharArray() = std::move(Chars);
}

/** Decodes the UTF-8 rest of a file (after its mark) chunk by chunk into Chars; false when a read fails. */
bool ReadUTF8(IFileHandle& Reader, int64 Remaining, const uint8* Pending, int64 PendingLen, TCHAR*& Write)
{
    TArray<uint8> Chunk;
    Chunk.AddUninitialized(static_cast<int32>(ReadChunkBytes + 4));
    if (PendingLen > 0)
    {
        std::memcpy(Chunk.GetData(), Pending, static_cast<SIZE_T>(PendingLen));
    }
    int64 Held = PendingLen;
    do
    {
        const int64 ToRead = Remaining < ReadChunkBytes ? Remaining : ReadChunkBytes;
        if (ToRead > 0 && !Reader.Read(Chunk.GetData() + Held, ToRead))
        {
            return false;
        }
        Remaining -= ToRead;
        Held += ToRead;
        const int64 Used = DecodeUTF8Block(Chunk.GetData(), Held, Remaining == 0, Write);
        // At most the three leading bytes of one cut sequence stay behind for the next chunk.
        std::memmove(Chunk.GetData(), Chunk.GetData() + Used, static_cast<SIZE_T>(Held - Used));
        Held -= Used;
    } while (Remaining > 0);
    return true;
}
} // namespace

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags, uint32 ReadFlags)
{
    TUniquePtr<IFileHandle> Reader = IFileManager::Get().CreateFileReader(Filename);
    if (!Reader)
    {
        return false;
    }
    const int64 Size = Reader->Size();
    uint8 Head[3] = {};
    const int64 HeadLen = Size < 3 ? Size : 3;
    if (!Reader->Read(Head, HeadLen))
    {
        return false;
    }
    int64 MarkLen = 0;
    const ETextLayout Layout = DetectLayout(Head, HeadLen, Size, MarkLen);

    TArray<TCHAR> Chars;
    TCHAR* Write = nullptr;
    if (Layout == ETextLayout::UTF8)
    {
        if (!BeginString(Chars, Size - MarkLen))
        {
            return false;
        }
        Write = Chars.GetData();
        if (!ReadUTF8(*Reader, Size - HeadLen, Head + MarkLen, HeadLen - MarkLen, Write))
        {
            return false;
        }
    }
    else
    {
        // UTF-16 goes straight from the file into the string: the byte after the mark was read with the head.
        const int64 Units = (Size - MarkLen) / 2;
        if (!BeginString(Chars, Units))
        {
            return false;
        }
        uint8* const Bytes = reinterpret_cast<uint8*>(Chars.GetData());
        if (HeadLen > MarkLen)
        {
            Bytes[0] = Head[MarkLen];
        }
        const int64 Rest = Size - HeadLen;
        if (Rest > 0 && !Reader->Read(Bytes + (HeadLen - MarkLen), Rest))
        {
            return false;
        }
        if (Layout == ETextLayout::UTF16BE)
        {
            SwapBytes(Chars.GetData(), Units);
        }
        Write = Chars.GetData() + Units;
    }
    FinishString(Result, Chars, Write);
    return true;
}

void FFileHelper::BufferToString(FString& Result, const uint8* Buffer, int64 Size)
{
    int64 MarkLen = 0;
    const ETextLayout Layout = DetectLayout(Buffer, Size < 3 ? Size : 3, Size, MarkLen);
    const uint8* const Text = Buffer + MarkLen;
    const int64 TextLen = Size - MarkLen;
    TArray<TCHAR> Chars;
    if (!BeginString(Chars, Layout == ETextLayout::UTF8 ? TextLen : TextLen / 2))
    {
        Result.Empty();
        return;
    }
    TCHAR* Write = Chars.GetData();
    if (Layout == ETextLayout::UTF8)
    {
        DecodeUTF8Block(Text, TextLen, true, Write);
    }
    else
    {
        if (TextLen > 0)
        {
            std::memcpy(Write, Text, static_cast<SIZE_T>(TextLen));
        }
        if (Layout == ETextLayout::UTF16BE)
        {
            SwapBytes(Write, TextLen / 2);
        }
        Write += TextLen / 2;
    }
    FinishString(Result, Chars, Write);
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions,
                                   IFileManager* FileManager, uint32 WriteFlags)
{
    if (!FileManager)
    {
        return false;
    }
    const TCHAR* const Text = *String;
    const int32 Len = String.Len();
    if (EncodingOptions == EEncodingOptions::AutoDetect)
    {
        bool bAllAscii = true;
        for (int32 Index = 0; Index < Len && bAllAscii; ++Index)
        {
            bAllAscii = Text[Index] <= 0x7F;
        }
        EncodingOptions = bAllAscii ? EEncodingOptions::ForceUTF8WithoutBOM : EEncodingOptions::ForceUnicode;
    }

    std::string Bytes;
    if (Len > 0)
    {
        if (EncodingOptions == EEncodingOptions::ForceUnicode)
        {
            Bytes.resize(2 + static_cast<SIZE_T>(Len) * 2);
            Bytes[0] = static_cast<char>(0xFF);
            Bytes[1] = static_cast<char>(0xFE);
            for (int32 Index = 0; Index < Len; ++Index)
            {
                Bytes[2 + Index * 2] = static_cast<char>(Text[Index] & 0xFF);
                Bytes[3 + Index * 2] = static_cast<char>(Text[Index] >> 8);
            }
        }
        else
        {
            if (EncodingOptions == EEncodingOptions::ForceUTF8)
            {
                Bytes = "\xEF\xBB\xBF";
            }
            const SIZE_T Start = Bytes.size();
            Bytes.resize(Start + UE::String::Private::MaxUTF8Bytes(Len));
            Bytes.resize(Start + UE::String::Private::EncodeUTF8ToBuffer(Text, Len, Bytes.data() + Start));
        }
    }
    const uint8* const Data = reinterpret_cast<const uint8*>(Bytes.data());
    return FileManager->SaveFile(Filename, Data, static_cast<int64>(Bytes.size()), WriteFlags);
}
