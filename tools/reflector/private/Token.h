#pragma once

#include <string>

/** Kinds of tokens the reflector distinguishes; everything else in C++ is punctuation. */
enum class ETokenKind
{
    Identifier,
    Number,
    String,
    Punctuation,
    EndOfFile,
};

/** One token of a header, with the 1-based line it starts on. */
struct FToken
{
    ETokenKind Kind = ETokenKind::EndOfFile;
    std::string Text;
    int Line = 0;

    bool Is(const char* Expected) const { return Kind != ETokenKind::String && Text == Expected; }
    bool IsIdentifier() const { return Kind == ETokenKind::Identifier; }
};
