#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Templates/SharedPointer.h"
#include "Templates/UnrealTemplate.h"

#include <rapidjson/rapidjson.h>

#include <cstdint>
#include <string>
#include <utility>

namespace UE::Json::Private
{
/** The members or elements of one array or object, read on their own (see EJsonTreeRoot::Fragment). */
struct FJsonFragment
{
    TArray<TPair<FString, TSharedPtr<FJsonValue>>> Members;
    TArray<TSharedPtr<FJsonValue>> Elements;
};

/** What a tree builder accepts as the outermost value of its text. */
enum class EJsonTreeRoot : uint8
{
    /** A document: the root must be an object, which TakeRoot hands out. */
    Object,
    /** Part of a document: the root is an array or an object whose contents TakeFragment hands out. */
    Fragment,
};

/**
 * Receives RapidJSON's reading events and builds the tree from them, with its own stack of open arrays and objects so
 * that no depth costs call stack. Refuses (returns false, which stops the reader) every root that RootKind does not
 * accept.
 */
class FJsonTreeBuilder final
{
public:
    using Ch = TCHAR;
    using FMember = TPair<FString, TSharedPtr<FJsonValue>>;

    explicit FJsonTreeBuilder(EJsonTreeRoot InRootKind = EJsonTreeRoot::Object) : RootKind(InRootKind) {}

    bool Null() { return AddValue(MakeValue(FJsonValue::FNull{})); }
    bool Bool(bool bValue) { return AddValue(MakeValue(bValue)); }
    // Integers come exact from the reader and convert to their nearest double. The reader reports only negative
    // numbers through Int and Int64, so a zero there was written "-0".
    bool Int(int Value) { return AddValue(MakeValue(Value == 0 ? -0.0 : static_cast<double>(Value))); }
    bool Uint(unsigned Value) { return AddValue(MakeValue(static_cast<double>(Value))); }
    bool Int64(int64_t Value) { return AddValue(MakeValue(static_cast<double>(Value))); }
    bool Uint64(uint64_t Value) { return AddValue(MakeValue(static_cast<double>(Value))); }
    // The reader checks a number with a fraction or an exponent against the grammar; its value is then read again
    // from the text (AddNumberFromText).
    bool Double(double) { return AddNumberFromText(); }
    /** Only sent when numbers are kept as text, which the reader is never asked to do. */
    bool RawNumber(const Ch*, rapidjson::SizeType, bool) { return false; }
    bool String(const Ch* Text, rapidjson::SizeType Length, bool)
    {
        return AddValue(MakeValue(FString(static_cast<int32>(Length), Text)));
    }
    bool Key(const Ch* Text, rapidjson::SizeType Length, bool);
    bool StartObject();
    bool EndObject(rapidjson::SizeType);
    bool StartArray();
    bool EndArray(rapidjson::SizeType);

    /**
     * Where the text is being read: while the reader reports a number, Position points at its first code unit (the
     * reader works on a copy of the stream and moves this one on once the number is done). Set before reading.
     */
    void SetReadPosition(const Ch* const* InPosition) { Position = InPosition; }

    /** The root object once the reader has closed it, else null. */
    TSharedPtr<FJsonObject> TakeRoot() { return MoveTemp(Root); }

    /** The contents of the fragment's root once the reader has closed it (EJsonTreeRoot::Fragment). */
    FJsonFragment TakeFragment() { return MoveTemp(Fragment); }

    /**
     * Adds the contents of a fragment read elsewhere to the innermost open container, after what it holds already: the
     * members to an object, the elements to an array.
     */
    void AppendFragment(FJsonFragment&& Part);

    /** How many arrays and objects are open. */
    int32 GetDepth() const { return Depth; }

private:
    /**
     * An array or object not closed yet, gathering its elements or members. The containers open at one depth take
     * turns with the same entry, so its buffers are reused: each finished container is built once, at its final size.
     */
    struct FOpenContainer
    {
        bool bObject = false;
        TArray<TSharedPtr<FJsonValue>> Elements;
        TArray<FMember> Members;
        /** The name of the member whose value comes next. */
        FString Key;
    };

    /** A new value held by the pointer's first reference, so handing it on costs no counting. */
    template<typename PayloadType>
    static TSharedPtr<FJsonValue> MakeValue(PayloadType&& Payload)
    {
        return MakeSharedPtr<FJsonValue>(FJsonValue::FPrivateToken{}, std::forward<PayloadType>(Payload));
    }

    void Open(bool bObject);
    bool AddValue(TSharedPtr<FJsonValue>&& Value);
    /** Adds the number that starts at the read position, as the double nearest to its text. */
    bool AddNumberFromText();

    /** Entries [0, Depth) are open; those beyond keep their buffers for the next container at that depth. */
    TArray<FOpenContainer> Containers;
    int32 Depth = 0;
    EJsonTreeRoot RootKind;
    TSharedPtr<FJsonObject> Root;
    FJsonFragment Fragment;
    const Ch* const* Position = nullptr;
    /** The text of a number too long for the buffer on the stack, as bytes; kept between numbers for its buffer. */
    std::string LongNumberText;
};
} // namespace UE::Json::Private
