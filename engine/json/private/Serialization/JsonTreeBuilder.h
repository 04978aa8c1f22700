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
    bool Int(int Value) { return AddValue(FJsonValue::MakeNumber(static_cast<double>(Value))); }
    bool Uint(unsigned Value) { return AddValue(FJsonValue::MakeNumber(static_cast<double>(Value))); }
    bool Int64(int64_t Value) { return AddValue(FJsonValue::MakeNumber(static_cast<double>(Value))); }
    bool Uint64(uint64_t Value) { return AddValue(FJsonValue::MakeNumber(static_cast<double>(Value))); }
    bool Double(double Value) { return AddValue(FJsonValue::MakeNumber(Value)); }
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

    /** Entries [0, Depth) are open; those beyond keep their buffers for the next container at that depth. */
    TArray<FOpenContainer> Containers;
    int32 Depth = 0;
    TSharedPtr<FJsonObject> Root;
};
} // namespace UE::Json::Private
