#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Dom/JsonObject.h"
#include "Serialization/JsonPartJob.h"
#include "Serialization/JsonTreeBuilder.h"
#include "Templates/SharedPointer.h"

#include <rapidjson/rapidjson.h>

#include <cstdint>

class FQueuedThreadPool;

namespace UE::Json::Private
{
/**
 * Receives the reading events of a whole document like FJsonTreeBuilder, but builds only the root and the arrays and
 * objects directly inside it. What those containers hold is handed out as parts of about PartLength code units of
 * text, cut after a complete array or object, which the pool's workers read into values while this thread reads on;
 * when a container closes, its parts are gathered in order (this thread reads those no worker has started). The tree
 * is the same as FJsonTreeBuilder's for the same text.
 */
class FJsonSplitTreeBuilder final
{
public:
    using Ch = TCHAR;

    FJsonSplitTreeBuilder(FQueuedThreadPool& InPool, int32 InPartLength);
    /** Keeps the parts not started yet from being read and waits for those being read. */
    ~FJsonSplitTreeBuilder();
    FJsonSplitTreeBuilder(const FJsonSplitTreeBuilder&) = delete;
    FJsonSplitTreeBuilder& operator=(const FJsonSplitTreeBuilder&) = delete;

    bool Null() { return IsSplitting() ? NoteContent() : Builder.Null(); }
    bool Bool(bool bValue) { return IsSplitting() ? NoteContent() : Builder.Bool(bValue); }
    bool Int(int Value) { return IsSplitting() ? NoteContent() : Builder.Int(Value); }
    bool Uint(unsigned Value) { return IsSplitting() ? NoteContent() : Builder.Uint(Value); }
    bool Int64(int64_t Value) { return IsSplitting() ? NoteContent() : Builder.Int64(Value); }
    bool Uint64(uint64_t Value) { return IsSplitting() ? NoteContent() : Builder.Uint64(Value); }
    bool Double(double Value) { return IsSplitting() ? NoteContent() : Builder.Double(Value); }
    bool RawNumber(const Ch*, rapidjson::SizeType, bool) { return false; }
    bool String(const Ch* Text, rapidjson::SizeType Length, bool bCopy)
    {
        return IsSplitting() ? NoteContent() : Builder.String(Text, Length, bCopy);
    }
    bool Key(const Ch* Text, rapidjson::SizeType Length, bool bCopy)
    {
        return IsSplitting() ? NoteContent() : Builder.Key(Text, Length, bCopy);
    }
    bool StartObject() { return Start(EJsonPartKind::Members); }
    bool EndObject(rapidjson::SizeType Count) { return IsSplitting() ? End() : Builder.EndObject(Count); }
    bool StartArray() { return Start(EJsonPartKind::Elements); }
    bool EndArray(rapidjson::SizeType Count) { return IsSplitting() ? End() : Builder.EndArray(Count); }

    /** Where the text is being read (see FJsonTreeBuilder::SetReadPosition). Set before reading. */
    void SetReadPosition(const Ch* const* InPosition)
    {
        Position = InPosition;
        Builder.SetReadPosition(InPosition);
    }

    /** The root object once the reader has closed it, else null. */
    TSharedPtr<FJsonObject> TakeRoot() { return Builder.TakeRoot(); }

private:
    /** Depth of the containers whose contents are split into parts: those directly inside the root. */
    static constexpr int32 SplitDepth = 2;

    /** True while the events belong to the contents of a split container. */
    bool IsSplitting() const { return Builder.GetDepth() == SplitDepth; }
    bool NoteContent()
    {
        bPartHasContent = true;
        return true;
    }
    bool Start(EJsonPartKind Kind);
    bool End();
    /** Hands the text from PartBegin to PartEnd on as the next part of the split container. */
    void QueuePart(const Ch* PartEnd);
    /** Reads the split container's parts to their end and adds what they hold to it, in order. */
    bool GatherParts();

    FQueuedThreadPool& Pool;
    int32 PartLength;
    FJsonTreeBuilder Builder;
    const Ch* const* Position = nullptr;

    /** Arrays and objects open inside the split container. */
    int32 InnerDepth = 0;
    EJsonPartKind SplitKind = EJsonPartKind::Elements;
    const Ch* PartBegin = nullptr;
    bool bPartHasContent = false;
    TArray<TSharedPtr<FJsonPartJob>> Parts;
};
} // namespace UE::Json::Private
