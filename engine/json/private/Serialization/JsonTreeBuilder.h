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

namespace UE::Json::Private
{
/**
 * Receives RapidJSON's reading events and builds the tree from them, with its own stack of open arrays and objects so
 * that no depth costs call stack. Refuses (returns false, which stops the reader) every root but an object.
 */
class FJsonTreeBuilder final
{
public:
    using Ch = TCHAR;

    bool Null() { return AddValue(FJsonValue::MakeNull()); }
    bool Bool(bool bValue) { return AddValue(FJsonValue::MakeBoolean(bValue)); }
    // The reader checks a number against the grammar; its value is then read again from the text (AddNumber).
    bool Int(int) { return AddNumber(); }
    bool Uint(unsigned) { return AddNumber(); }
    bool Int64(int64_t) { return AddNumber(); }
    bool Uint64(uint64_t) { return AddNumber(); }
    bool Double(double) { return AddNumber(); }
    /** Only sent when numbers are kept as text, which the reader is never asked to do. */
    bool RawNumber(const Ch*, rapidjson::SizeType, bool) { return false; }
    bool String(const Ch* Text, rapidjson::SizeType Length, bool)
    {
        return AddValue(FJsonValue::MakeString(FString(static_cast<int32>(Length), Text)));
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

private:
    using FMember = TPair<FString, TSharedPtr<FJsonValue>>;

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

    void Open(bool bObject);
    bool AddValue(TSharedRef<FJsonValue>&& Value);
    /** Adds the number that starts at the read position, as the double nearest to its text. */
    bool AddNumber();

    /** Entries [0, Depth) are open; those beyond keep their buffers for the next container at that depth. */
    TArray<FOpenContainer> Containers;
    int32 Depth = 0;
    TSharedPtr<FJsonObject> Root;
    const Ch* const* Position = nullptr;
    /** The current number's text as bytes, kept between numbers for its buffer. */
    std::string NumberText;
};
} // namespace UE::Json::Private
