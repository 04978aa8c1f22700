#include "Dom/JsonTeardown.h"

#include "Containers/Array.h"
#include "Dom/JsonValue.h"
#include "Templates/UnrealTemplate.h"

namespace UE::Json::Private
{
namespace
{
/** The queue of the release running on this thread, or null when none is. */
thread_local TArray<TSharedPtr<FJsonValue>>* PendingReleases = nullptr;

bool IsContainer(const FJsonValue& Value)
{
    return Value.GetType() == EJson::Array || Value.GetType() == EJson::Object;
}
} // namespace

void ReleaseChild(TSharedPtr<FJsonValue>& Child)
{
    if (!Child.IsValid() || !IsContainer(*Child))
    {
        Child.Reset();
        return;
    }
    if (PendingReleases)
    {
        PendingReleases->Add(MoveTemp(Child));
        return;
    }
    TArray<TSharedPtr<FJsonValue>> Pending;
    PendingReleases = &Pending;
    Child.Reset();
    while (!Pending.IsEmpty())
    {
        // Popped before it is dropped: its own children are queued while it goes.
        TSharedPtr<FJsonValue> Next = Pending.Pop();
        Next.Reset();
    }
    PendingReleases = nullptr;
}
} // namespace UE::Json::Private
