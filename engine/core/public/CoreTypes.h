#pragma once

#include <cstddef>
#include <cstdint>

#ifndef UE_BUILD_SHIPPING
#define UE_BUILD_SHIPPING 0
#endif
#ifndef UE_BUILD_DEVELOPMENT
#define UE_BUILD_DEVELOPMENT 1
#endif
#ifndef UE_BUILD_DEBUG
#define UE_BUILD_DEBUG 0
#endif

/** Checks run in every configuration but shipping. */
#define DO_CHECK (!UE_BUILD_SHIPPING)

using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using SIZE_T = std::size_t;
using SSIZE_T = std::ptrdiff_t;
using PTRINT = std::intptr_t;
using UPTRINT = std::uintptr_t;

/** Engine text is UTF-16. */
using TCHAR = char16_t;
using ANSICHAR = char;
using UTF8CHAR = char;
using UTF16CHAR = char16_t;
using UTF32CHAR = char32_t;
using WIDECHAR = char16_t;

#define TEXT_PASTE_(x) u##x
/** Makes a TCHAR literal; works on macros that expand to string literals too. */
#define TEXT(x) TEXT_PASTE_(x)

inline constexpr int32 INDEX_NONE = -1;

inline constexpr uint8 MAX_uint8 = 0xFF;
inline constexpr uint16 MAX_uint16 = 0xFFFF;
inline constexpr uint32 MAX_uint32 = 0xFFFFFFFFu;
inline constexpr uint64 MAX_uint64 = 0xFFFFFFFFFFFFFFFFull;
inline constexpr int8 MAX_int8 = 0x7F;
inline constexpr int16 MAX_int16 = 0x7FFF;
inline constexpr int32 MAX_int32 = 0x7FFFFFFF;
inline constexpr int64 MAX_int64 = 0x7FFFFFFFFFFFFFFFll;
inline constexpr int8 MIN_int8 = -MAX_int8 - 1;
inline constexpr int16 MIN_int16 = -MAX_int16 - 1;
inline constexpr int32 MIN_int32 = -MAX_int32 - 1;
inline constexpr int64 MIN_int64 = -MAX_int64 - 1;
inline constexpr float MAX_flt = 3.402823466e+38F;
inline constexpr double MAX_dbl = 1.7976931348623158e+308;

/** Number of elements of a C array, as an int32 to sit well with engine loops. */
#define UE_ARRAY_COUNT(Array) (static_cast<int32>(sizeof(Array) / sizeof((Array)[0])))

#define FORCEINLINE inline __attribute__((always_inline))
#define FORCENOINLINE __attribute__((noinline))
#define LIKELY(x) __builtin_expect(!!(x), 1)
#define UNLIKELY(x) __builtin_expect(!!(x), 0)

#define PREPROCESSOR_JOIN_INNER_(A, B) A##B
/** Pastes two tokens after expanding them. */
#define PREPROCESSOR_JOIN(A, B) PREPROCESSOR_JOIN_INNER_(A, B)

#include "Misc/AssertionMacros.h"
