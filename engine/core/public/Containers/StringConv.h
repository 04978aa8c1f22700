#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

#include <memory>
#include <string>
#include <string_view>

/**
 * UTF-16 to UTF-8. Lone surrogates become U+FFFD; with an explicit length embedded zeros are kept.
 * The converted text lives as long as the converter.
 */
class FTCHARToUTF8
{
public:
    explicit FTCHARToUTF8(const TCHAR* Src);
    FTCHARToUTF8(const TCHAR* Src, int32 Len);
    FTCHARToUTF8(const FTCHARToUTF8&) = delete;
    FTCHARToUTF8& operator=(const FTCHARToUTF8&) = delete;

    /** Zero-terminated UTF-8. */
    const char* Get() const { return Buffer ? Buffer.get() : ""; }
    /** Bytes without the terminator. */
    int32 Length() const { return BufferLength; }

private:
    std::unique_ptr<char[]> Buffer;
    int32 BufferLength = 0;
};

/**
 * UTF-8 to UTF-16. Invalid, overlong, surrogate-encoding, out-of-range and truncated sequences become U+FFFD (one per
 * maximal invalid subsequence); with an explicit length embedded zeros are kept.
 */
class FUTF8ToTCHAR
{
public:
    explicit FUTF8ToTCHAR(const char* Src);
    FUTF8ToTCHAR(const char* Src, int32 Len);
    FUTF8ToTCHAR(const FUTF8ToTCHAR&) = delete;
    FUTF8ToTCHAR& operator=(const FUTF8ToTCHAR&) = delete;

    /** Zero-terminated UTF-16. */
    const TCHAR* Get() const { return Buffer.c_str(); }
    /** UTF-16 code units without the terminator. */
    int32 Length() const { return static_cast<int32>(Buffer.size()); }

private:
    std::u16string Buffer;
};

/** UTF-8 view of TCHAR text, valid until the end of the full expression. */
#define TCHAR_TO_UTF8(Str) ((ANSICHAR*)FTCHARToUTF8((const TCHAR*)(Str)).Get())
/** TCHAR view of UTF-8 text, valid until the end of the full expression. */
#define UTF8_TO_TCHAR(Str) ((TCHAR*)FUTF8ToTCHAR((const ANSICHAR*)(Str)).Get())
#define TCHAR_TO_ANSI(Str) TCHAR_TO_UTF8(Str)
#define ANSI_TO_TCHAR(Str) UTF8_TO_TCHAR(Str)

namespace UE::String
{
/** Appends the UTF-8 form of Len UTF-16 units to Out. */
void AppendUTF16AsUTF8(std::string& Out, const TCHAR* Src, int32 Len);
/** Appends the UTF-16 form of Len UTF-8 bytes to Out. */
void AppendUTF8AsUTF16(std::u16string& Out, const char* Src, int32 Len);
} // namespace UE::String

/** The string as UTF-8, for the edges with std-based libraries. */
std::string StringToUTF8(const FString& Str);
/** Decodes UTF-8 into an FString. */
FString StringFromUTF8(std::string_view Utf8);
