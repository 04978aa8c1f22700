/*
 * Bodies for the test object types: the native reference is reported to the collector, and pings
 * are tallied before an optional unbind.
 */
#include "ObjectTestTypes.h"

#include "UObject/GCObject.h"

int32 UObjTestLeaf::DestroyedCount = 0;

void UObjTestNode::AddReferencedObjects(FReferenceCollector& Collector)
{
    Super::AddReferencedObjects(Collector);
    Collector.AddReferencedObject(NativeRef);
}

void UObjTestNode::OnPinged(int32 Count)
{
    PingTotal += Count;
    ++PingCalls;
    if (UnbindFrom)
    {
        // Can run in the middle of a Pinged broadcast, changing the binding list under it.
        UnbindFrom->Pinged.RemoveAll(this);
    }
}

int32 UObjTestNode::Add(int32 A, int32 B)
{
    return A + B;
}

bool UObjTestNode::Describe(const FString& Prefix, bool bLoud, FString& OutText, EObjTestColor Color)
{
    OutText = Prefix + FString::FromInt(static_cast<int32>(Color));
    return bLoud;
}
