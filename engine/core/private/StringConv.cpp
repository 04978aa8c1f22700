#include "Containers/StringConv.h"

#include "Misc/CString.h"
#include "UTFCodec.h"

#include <cstring>

namespace UE::String
{
void AppendUTF16AsUTF8(std::string& Out, const TCHAR* Src, int32 Len)
{
    if (!Src || Len <= 0)
    {
        return;
    }
    // One UTF-16 unit never needs more than three UTF-8 bytes (a surrogate pair needs four for two units), so the
    // output is sized once and written through a pointer: no per-byte capacity checks on this hot path.
    const SIZE_T Start = Out.size();
    Out.resize(Start + Private::MaxUTF8Bytes(Len));
    Out.resize(Start + Private::EncodeUTF8ToBuffer(Src, Len, Out.data() + Start));
}

void AppendUTF8AsUTF16(std::u16string& Out, const char* Src, int32 Len)
{
    if (!Src || Len <= 0)
    {
        return;
    }
    // Every UTF-16 unit consumes at least one byte.
    const SIZE_T Start = Out.size();
    Out.resize(Start + static_cast<SIZE_T>(Len));
    TCHAR* Write = Out.data() + Start;
    Private::DecodeUTF8(Src, Len, [&Write](TCHAR Unit) { *Write++ = Unit; });
    Out.resize(static_cast<SIZE_T>(Write - Out.data()));
}
} // namespace UE::String

FTCHARToUTF8::FTCHARToUTF8(const TCHAR* Src) : FTCHARToUTF8(Src, Src ? FCString::Strlen(Src) : 0) {}

FTCHARToUTF8::FTCHARToUTF8(const TCHAR* Src, int32 Len)
{
    if (!Src || Len <= 0)
    {
        return;
    }
    // Left uninitialised: the encoder writes every byte that is read back.
    Buffer.reset(new char[UE::String::Private::MaxUTF8Bytes(Len) + 1]);
    BufferLength = static_cast<int32>(UE::String::Private::EncodeUTF8ToBuffer(Src, Len, Buffer.get()));
    Buffer[BufferLength] = '\0';
}

FUTF8ToTCHAR::FUTF8ToTCHAR(const char* Src)
{
    if (Src)
    {
        UE::String::AppendUTF8AsUTF16(Buffer, Src, static_cast<int32>(std::strlen(Src)));
    }
}

FUTF8ToTCHAR::FUTF8ToTCHAR(const char* Src, int32 Len)
{
    UE::String::AppendUTF8AsUTF16(Buffer, Src, Len);
}

std::string StringToUTF8(const FString& Str)
{
    std::string Result;
    UE::String::AppendUTF16AsUTF8(Result, *Str, Str.Len());
    return Result;
}

FString StringFromUTF8(std::string_view Utf8)
{
    FString Result;
    if (Utf8.empty())
    {
        return Result;
    }
    TArray<TCHAR>& Chars = Result.GetCharArray();
    const int32 MaxUnits = static_cast<int32>(Utf8.size());
    Chars.AddUninitialized(MaxUnits + 1);
    TCHAR* Write = Chars.GetData();
    UE::String::Private::DecodeUTF8(Utf8.data(), MaxUnits, [&Write](TCHAR Unit) { *Write++ = Unit; });
    *Write++ = 0;
    Chars.SetNum(static_cast<int32>(Write - Chars.GetData()));
    return Result;
}
