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
    Out.reserve(Out.size() + static_cast<SIZE_T>(Len));
    Private::EncodeUTF8(Src, Len, [&Out](char Byte) { Out.push_back(Byte); });
}

void AppendUTF8AsUTF16(std::u16string& Out, const char* Src, int32 Len)
{
    if (!Src || Len <= 0)
    {
        return;
    }
    Out.reserve(Out.size() + static_cast<SIZE_T>(Len));
    Private::DecodeUTF8(Src, Len, [&Out](TCHAR Unit) { Out.push_back(Unit); });
}
}

FTCHARToUTF8::FTCHARToUTF8(const TCHAR* Src)
{
    if (Src)
    {
        UE::String::AppendUTF16AsUTF8(Buffer, Src, FCString::Strlen(Src));
    }
}

FTCHARToUTF8::FTCHARToUTF8(const TCHAR* Src, int32 Len)
{
    UE::String::AppendUTF16AsUTF8(Buffer, Src, Len);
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
    TArray<TCHAR>& Chars = Result.GetCharArray();
    Chars.Reserve(static_cast<int32>(Utf8.size()) + 1);
    UE::String::Private::DecodeUTF8(Utf8.data(), static_cast<int32>(Utf8.size()), [&Chars](TCHAR Unit) { Chars.Add(Unit); });
    if (Chars.Num() > 0)
    {
        Chars.Add(0);
    }
    return Result;
}
