// Bytecode listing for the graph tools and the documentation's walk through one call.

#include "UObject/ScriptDisassembler.h"

#include "UObject/Class.h"
#include "UObject/Script.h"
#include "UObject/UnrealType.h"

#include "Containers/StringConv.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace
{
/** Walks one function's code with bounds checks; every Read* fails once the code is exhausted. */
class FScriptListing
{
public:
    // Keeps a pointer into the array rather than a copy, so the array must outlive the listing and
    // must not be resized while it runs.
    explicit FScriptListing(const TArray<uint8>& InCode) : Code(InCode.GetData()), Size(InCode.Num()) {}

    std::string Run()
    {
        // Each pass either moves Offset past at least the opcode byte or clears bOk, so the loop
        // ends for malformed code too.
        while (bOk && Offset < Size)
        {
            Expression(0);
        }
        std::string Out;
        for (const FLine& Entry : Lines)
        {
            // The offset is padded to four hex digits, so 26 prints as "001A ". Larger offsets
            // widen to at most eight digits, which still fits the buffer.
            char Prefix[16];
            std::snprintf(Prefix, sizeof(Prefix), "%04X ", static_cast<uint32>(Entry.Offset));
            Out += Prefix;
            Out.append(static_cast<size_t>(Entry.Depth) * 2, ' ');
            Out += Entry.Text;
            Out += '\n';
        }
        return Out;
    }

private:
    // expression := token operands, as the token's operand letters give them. Inline operands join the opcode's own
    // line even when they stand after a nested expression in the code (EX_Context's skip and result property).
    void Expression(const int32 Depth)
    {
        // Taken before the token is read, because ReadBytes moves Offset and the line must show
        // where the opcode itself stands.
        const int32 Start = Offset;
        uint8 Token = 0;
        if (!ReadBytes(&Token, 1))
        {
            return;
        }
        // Without a name the operand layout is unknown too, so the next opcode's position can't be
        // found and the listing has to stop here.
        const char* const Name = GetScriptOpcodeName(Token);
        if (!Name)
        {
            AddLine(Start, Depth, "<bad token 0x" + Hex(Token) + "> listing stopped");
            bOk = false;
            bEndReported = true;
            return;
        }
        // An index, not a reference: nested expressions append to Lines, and a reallocation would
        // leave a reference dangling.
        const size_t Head = AddLine(Start, Depth, Name);
        for (const char* Letter = GetScriptOpcodeOperands(Token); *Letter && bOk; ++Letter)
        {
            switch (*Letter)
            {
            case 'e': Expression(Depth + 1); break;
            case 'a': Arguments(Depth + 1); break;
            case 'c': CountedExpressions(Depth + 1); break;
            default: Lines[Head].Text += " " + InlineOperand(*Letter); break;
            }
        }
        // Said once, on the innermost opcode whose operands the code cut short, even when it already listed some.
        if (!bOk && !bEndReported)
        {
            Lines[Head].Text += " <code ends inside an operand>";
            bEndReported = true;
        }
    }

    // arguments := expression* EX_EndFunctionParms
    void Arguments(const int32 Depth)
    {
        // The loop leaves the end marker unread so that the call after it lists the marker as a
        // line of its own. If the code runs out first, that same call fails its read and clears
        // bOk, which makes the calling opcode report the cut.
        while (bOk && Offset < Size && Code[Offset] != EX_EndFunctionParms)
        {
            Expression(Depth);
        }
        Expression(Depth);
    }

    // counted := count:uint8 expression{count}
    void CountedExpressions(const int32 Depth)
    {
        // A failed read yields 0, so the loop below does not run and the caller sees bOk cleared.
        const uint8 Count = Read<uint8>();
        for (uint8 Index = 0; Index < Count && bOk; ++Index)
        {
            Expression(Depth);
        }
    }

    std::string InlineOperand(const char Letter)
    {
        switch (Letter)
        {
        case 'p': return PointerName<FProperty>([](const FProperty* P) { return P->GetName(); });
        case 'f': return PointerName<UFunction>([](const UFunction* F) { return F->GetPathName(); });
        case 'n': return NameOperand();
        case 'w': return "@" + std::to_string(Read<uint32>());
        case 'i': return std::to_string(Read<int32>());
        case 'r': return Number(Read<float>());
        case 'd': return Number(Read<double>());
        case 'b': return std::to_string(Read<uint8>());
        case 's': return StringOperand();
        // An unknown letter has no known size, so nothing after it could be read at the right
        // place.
        default: bOk = false; return "?";
        }
    }

    // Gives a zero value when the read fails; callers that must tell this from a stored zero test
    // bOk. The bytes are copied, so operands need no alignment in the code.
    template<typename T>
    T Read()
    {
        T Value{};
        ReadBytes(&Value, sizeof(T));
        return Value;
    }

    // On failure neither Dest nor Offset changes, and since bOk is never set again every later
    // call fails as well.
    bool ReadBytes(void* Dest, const int32 Count)
    {
        if (!bOk || Size - Offset < Count)
        {
            bOk = false;
            return false;
        }
        std::memcpy(Dest, Code + Offset, static_cast<size_t>(Count));
        Offset += Count;
        return true;
    }

    // The code holds the raw pointer at native width. Describe dereferences it, so the object must
    // still be alive; a stored null is listed as "null" and a failed read as "?".
    template<typename T, typename NameOf>
    std::string PointerName(NameOf Describe)
    {
        const T* const Pointer = Read<const T*>();
        if (!bOk)
        {
            return "?";
        }
        return Pointer ? TCHAR_TO_UTF8(*Describe(Pointer)) : std::string("null");
    }

    std::string NameOperand()
    {
        FName Name;
        if (!ReadBytes(static_cast<void*>(&Name), sizeof(FName)))
        {
            return "?";
        }
        return TCHAR_TO_UTF8(*Name.ToString());
    }

    std::string StringOperand()
    {
        // The terminator is searched within the remaining bytes first, because the string
        // constructor below reads up to a zero with no bound of its own.
        const void* const End = std::memchr(Code + Offset, 0, static_cast<size_t>(Size - Offset));
        if (!End)
        {
            bOk = false;
            return "?";
        }
        const std::string Text(reinterpret_cast<const char*>(Code + Offset));
        // The terminator is skipped too: "Hi" moves Offset by 3.
        Offset += static_cast<int32>(Text.size()) + 1;
        return "\"" + Text + "\"";
    }

    // Nine significant digits are enough to tell two different floats apart, so 0.1f is listed as
    // 0.100000001; a double is rounded to the same length.
    static std::string Number(const double Value)
    {
        char Buffer[64];
        std::snprintf(Buffer, sizeof(Buffer), "%.9g", Value);
        return Buffer;
    }

    static std::string Hex(const uint32 Value)
    {
        char Buffer[16];
        std::snprintf(Buffer, sizeof(Buffer), "%02X", Value);
        return Buffer;
    }

    size_t AddLine(const int32 At, const int32 Depth, std::string Text)
    {
        Lines.push_back(FLine{At, Depth, std::move(Text)});
        return Lines.size() - 1;
    }

    struct FLine
    {
        int32 Offset;
        int32 Depth;
        std::string Text;
    };

    const uint8* Code;
    int32 Size;
    int32 Offset = 0;
    bool bOk = true;
    /** Whether the line that says why the listing stopped is written. */
    bool bEndReported = false;
    std::vector<FLine> Lines;
};
} // namespace

FString DisassembleScript(const UFunction* Function)
{
    // An empty string therefore means there was no bytecode to list, while code that fails to
    // decode still gives a listing that says where it stopped.
    if (!Function || Function->Script.Num() == 0)
    {
        return FString();
    }
    return StringFromUTF8(FScriptListing(Function->Script).Run());
}
