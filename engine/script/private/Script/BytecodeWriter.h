#pragma once

#include "CoreMinimal.h"
#include "UObject/Script.h"

#include <cstring>
#include <string>
#include <vector>

class FProperty;

/** Appends graph bytecode: tokens and their inline operands in the layout FFrame reads. */
class FBytecodeWriter
{
public:
    void Token(const EExprToken Token) { Bytes.push_back(static_cast<uint8>(Token)); }
    void Byte(const uint8 Value) { Bytes.push_back(Value); }

    template<typename T>
    void Raw(const T& Value)
    {
        const size_t At = Bytes.size();
        Bytes.resize(At + sizeof(T));
        std::memcpy(Bytes.data() + At, static_cast<const void*>(&Value), sizeof(T));
    }
    void Int(const int32 Value) { Raw(Value); }
    void Float(const float Value) { Raw(Value); }
    void Double(const double Value) { Raw(Value); }
    void Word(const uint32 Value) { Raw(Value); }
    void Pointer(const void* Value) { Raw(Value); }
    void Name(const FName Value) { Raw(Value); }
    void Utf8(const std::string& Text)
    {
        Bytes.insert(Bytes.end(), Text.begin(), Text.end());
        Bytes.push_back(0);
    }
    void Append(const FBytecodeWriter& Other) { Bytes.insert(Bytes.end(), Other.Bytes.begin(), Other.Bytes.end()); }

    /**
     * Writes EX_Context: Object (an object expression) then Inner (a call or a variable read run on that object),
     * with the skip over Inner that the VM takes when the object is none. Result is what Inner produces, or null.
     */
    void Context(const FBytecodeWriter& Object, const FBytecodeWriter& Inner, const FProperty* Result)
    {
        Token(EX_Context);
        Append(Object);
        Word(Inner.Offset());
        Pointer(Result);
        Append(Inner);
    }

    /** Writes a 32-bit placeholder and returns its position for PatchWord. */
    size_t WordPlaceholder()
    {
        const size_t At = Bytes.size();
        Word(0);
        return At;
    }
    void PatchWord(const size_t At, const uint32 Value) { std::memcpy(Bytes.data() + At, &Value, sizeof(Value)); }

    uint32 Offset() const { return static_cast<uint32>(Bytes.size()); }

    std::vector<uint8> Bytes;
};
