#include "Serialization/JsonSplitTreeBuilder.h"

#include "Misc/QueuedThreadPool.h"

namespace UE::Json::Private
{
FJsonSplitTreeBuilder::FJsonSplitTreeBuilder(FQueuedThreadPool& InPool, int32 InPartLength)
    : Pool(InPool), PartLength(InPartLength)
{
}

FJsonSplitTreeBuilder::~FJsonSplitTreeBuilder()
{
    for (const TSharedPtr<FJsonPartJob>& Part : Parts)
    {
        Part->Cancel();
    }
}

// The reader calls the handler for an opening or closing bracket before it moves past it, so the read position is
// the bracket itself.
bool FJsonSplitTreeBuilder::Start(EJsonPartKind Kind)
{
    if (IsSplitting())
    {
        ++InnerDepth;
        return NoteContent();
    }
    const bool bStarted = Kind == EJsonPartKind::Members ? Builder.StartObject() : Builder.StartArray();
    if (bStarted && IsSplitting())
    {
        SplitKind = Kind;
        PartBegin = *Position + 1;
        bPartHasContent = false;
    }
    return bStarted;
}

bool FJsonSplitTreeBuilder::End()
{
    if (InnerDepth > 0)
    {
        // A value of the split container is complete once its own bracket closes: a place to cut.
        if (--InnerDepth == 0 && *Position + 1 - PartBegin >= PartLength)
        {
            QueuePart(*Position + 1);
        }
        return true;
    }
    if (bPartHasContent)
    {
        QueuePart(*Position);
    }
    if (!GatherParts())
    {
        return false;
    }
    return SplitKind == EJsonPartKind::Members ? Builder.EndObject(0) : Builder.EndArray(0);
}

void FJsonSplitTreeBuilder::QueuePart(const Ch* PartEnd)
{
    const TSharedPtr<FJsonPartJob> Part = MakeSharedPtr<FJsonPartJob>(PartBegin, PartEnd, SplitKind, !Parts.IsEmpty());
    FJsonPartJob::Queue(Part, Pool);
    Parts.Add(Part);
    PartBegin = PartEnd;
    bPartHasContent = false;
}

bool FJsonSplitTreeBuilder::GatherParts()
{
    // The workers take parts from the front; this thread reads those still waiting from the back.
    for (int32 Index = Parts.Num() - 1; Index >= 0; --Index)
    {
        Parts[Index]->RunUnlessStarted();
    }
    bool bSucceeded = true;
    for (const TSharedPtr<FJsonPartJob>& Part : Parts)
    {
        if (!Part->Finish())
        {
            bSucceeded = false;
            break;
        }
        Builder.AppendFragment(Part->TakeResult());
    }
    if (bSucceeded)
    {
        Parts.Reset();
    }
    return bSucceeded;
}
} // namespace UE::Json::Private
