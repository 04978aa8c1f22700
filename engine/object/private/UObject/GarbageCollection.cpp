#include "UObject/GarbageCollection.h"

#include "Logging/LogMacros.h"
#include "ObjectInternals.h"
#include "UObject/Class.h"
#include "UObject/GCObject.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectThreadContext.h"
#include "UObject/UnrealType.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <unordered_set>
#include <vector>

using namespace UE::CoreUObject::Private;

namespace
{
// Registered non-object referencers. Never destroyed: FGCObjects with static storage unregister at exit.
struct FGCObjectRegistry
{
    std::recursive_mutex Lock;
    std::unordered_set<FGCObject*> Objects;
    std::map<int32, TFunction<void(FReferenceCollector&)>> Hooks;
    int32 NextHookHandle = 1;
};

FGCObjectRegistry& GetGCObjectRegistry()
{
    static FGCObjectRegistry* Registry = new FGCObjectRegistry();
    return *Registry;
}

std::atomic<bool> GIsGarbageCollecting{false};

// Marks what it is told about and queues it for tracing.
class FMarkingCollector final : public FReferenceCollector
{
public:
    FMarkingCollector(std::vector<uint8>& InMarks, std::vector<UObject*>& InQueue) : Marks(InMarks), Queue(InQueue) {}

    using FReferenceCollector::AddReferencedObject;
    void AddReferencedObject(UObject*& Object) override { Mark(Object); }

    void Mark(UObject* Object)
    {
        if (!Object)
        {
            return;
        }
        const int32 Index = static_cast<int32>(Object->GetUniqueID());
        if (Index < 0 || Index >= static_cast<int32>(Marks.size()) || Marks[Index])
        {
            return;
        }
        // Only live objects of this collection are traced; anything else is not an object reference.
        const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
        if (!Item || Item->GetObject() != Object)
        {
            return;
        }
        Marks[Index] = 1;
        Queue.push_back(Object);
    }

private:
    std::vector<uint8>& Marks;
    std::vector<UObject*>& Queue;
};

void TraceObject(UObject* Object, FMarkingCollector& Collector)
{
    Collector.Mark(Object->GetOuter());
    UClass* Class = Object->GetClass();
    Collector.Mark(Class);
    for (TFieldIterator<FProperty> It(Class); It; ++It)
    {
        if (It->ContainsObjectReference())
        {
            It->CollectReferences(It->ContainerPtrToValuePtr<void>(Object), Collector);
        }
    }
    Object->AddReferencedObjects(Collector);
}
} // namespace

// FGCCSyncObject

namespace
{
struct FGCSyncState
{
    std::mutex Lock;
    std::condition_variable Changed;
    int32 AsyncUsers = 0;
    bool bCollecting = false;
};

FGCSyncState& GetGCSyncState()
{
    static FGCSyncState* State = new FGCSyncState();
    return *State;
}

// How many LockAsync calls of this thread are not undone yet; only the outermost one waits and counts.
thread_local int32 GAsyncLockDepth = 0;
} // namespace

FGCCSyncObject& FGCCSyncObject::Get()
{
    static FGCCSyncObject Instance;
    return Instance;
}

void FGCCSyncObject::LockAsync()
{
    // A thread already inside must not wait: the collection it would wait for is waiting for this thread.
    if (GAsyncLockDepth++ > 0)
    {
        return;
    }
    FGCSyncState& State = GetGCSyncState();
    std::unique_lock<std::mutex> Lock(State.Lock);
    State.Changed.wait(Lock, [&State] { return !State.bCollecting; });
    ++State.AsyncUsers;
}

void FGCCSyncObject::UnlockAsync()
{
    if (--GAsyncLockDepth > 0)
    {
        return;
    }
    FGCSyncState& State = GetGCSyncState();
    {
        std::lock_guard<std::mutex> Lock(State.Lock);
        --State.AsyncUsers;
    }
    State.Changed.notify_all();
}

void FGCCSyncObject::GCLock()
{
    FGCSyncState& State = GetGCSyncState();
    std::unique_lock<std::mutex> Lock(State.Lock);
    // Shut new users out before waiting, or threads taking turns inside would keep the collection waiting forever.
    State.bCollecting = true;
    State.Changed.wait(Lock, [&State] { return State.AsyncUsers == 0; });
}

void FGCCSyncObject::GCUnlock()
{
    FGCSyncState& State = GetGCSyncState();
    {
        std::lock_guard<std::mutex> Lock(State.Lock);
        State.bCollecting = false;
    }
    State.Changed.notify_all();
}

FGCScopeGuard::FGCScopeGuard() : bLocked(!IsInGameThreadForObjects())
{
    if (bLocked)
    {
        FGCCSyncObject::Get().LockAsync();
    }
}

FGCScopeGuard::~FGCScopeGuard()
{
    if (bLocked)
    {
        FGCCSyncObject::Get().UnlockAsync();
    }
}

// FGCObject and root hooks

FGCObject::FGCObject()
{
    FGCObjectRegistry& Registry = GetGCObjectRegistry();
    std::lock_guard<std::recursive_mutex> Guard(Registry.Lock);
    Registry.Objects.insert(this);
}

FGCObject::FGCObject(const FGCObject&) : FGCObject() {}

FGCObject::~FGCObject()
{
    FGCObjectRegistry& Registry = GetGCObjectRegistry();
    std::lock_guard<std::recursive_mutex> Guard(Registry.Lock);
    Registry.Objects.erase(this);
}

int32 FGCRootHooks::Add(TFunction<void(FReferenceCollector&)> Hook)
{
    FGCObjectRegistry& Registry = GetGCObjectRegistry();
    std::lock_guard<std::recursive_mutex> Guard(Registry.Lock);
    const int32 Handle = Registry.NextHookHandle++;
    Registry.Hooks.emplace(Handle, std::move(Hook));
    return Handle;
}

void FGCRootHooks::Remove(int32 Handle)
{
    FGCObjectRegistry& Registry = GetGCObjectRegistry();
    std::lock_guard<std::recursive_mutex> Guard(Registry.Lock);
    Registry.Hooks.erase(Handle);
}

FString UE::CoreUObject::Private::FStrongObjectReferencer::GetReferencerName() const
{
    return FString(TEXT("TStrongObjectPtr"));
}

// Collection

bool IsGarbageCollecting()
{
    return GIsGarbageCollecting.load(std::memory_order_acquire);
}

void CollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge)
{
    if (!IsInGameThreadForObjects())
    {
        UE_LOG(LogGarbage, Error, "CollectGarbage called off the game thread; ignored");
        return;
    }
    if (IsObjectSystemShutDown() || GIsGarbageCollecting.exchange(true))
    {
        return;
    }
    FGCCSyncObject::Get().GCLock();

    const int32 NumSlots = GUObjectArray.GetObjectArrayNum();
    std::vector<uint8> Marks(static_cast<size_t>(NumSlots), 0);
    std::vector<UObject*> Queue;
    FMarkingCollector Collector(Marks, Queue);

    // A class default object lives as long as its class, which reports it; it is no root of its own, so a class
    // made at run time and dropped is collected with its default object.
    const EObjectFlags RootObjectFlags = KeepFlags;
    constexpr EInternalObjectFlags RootInternalFlags =
        EInternalObjectFlags::RootSet | EInternalObjectFlags::Async | EInternalObjectFlags::Native;
    for (int32 Index = 0; Index < NumSlots; ++Index)
    {
        const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
        UObject* Object = Item ? Item->GetObject() : nullptr;
        if (Object && (Item->HasAnyFlags(RootInternalFlags) || Object->HasAnyFlags(RootObjectFlags)))
        {
            Collector.Mark(Object);
        }
    }
    {
        FGCObjectRegistry& Registry = GetGCObjectRegistry();
        std::lock_guard<std::recursive_mutex> Guard(Registry.Lock);
        // A referencer may register others while reporting; report from a copy of the set.
        const std::vector<FGCObject*> Referencers(Registry.Objects.begin(), Registry.Objects.end());
        for (FGCObject* Referencer : Referencers)
        {
            if (Registry.Objects.count(Referencer))
            {
                Referencer->AddReferencedObjects(Collector);
            }
        }
        for (auto& Hook : Registry.Hooks)
        {
            Hook.second(Collector);
        }
    }
    while (!Queue.empty())
    {
        UObject* Object = Queue.back();
        Queue.pop_back();
        TraceObject(Object, Collector);
    }

    TArray<UObject*> Unreachable;
    {
        // Under the array lock, so a weak pointer resolved on another thread sees the object either alive or gone.
        std::lock_guard<std::mutex> ArrayGuard(GUObjectArray.GetLock());
        for (int32 Index = 0; Index < NumSlots; ++Index)
        {
            FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
            UObject* Object = Item ? Item->GetObject() : nullptr;
            if (Object && !Marks[Index])
            {
                Item->SetFlags(EInternalObjectFlags::Unreachable);
                Unreachable.Add(Object);
            }
        }
    }
    DestroyObjects(Unreachable);

    FGCCSyncObject::Get().GCUnlock();
    GIsGarbageCollecting.store(false, std::memory_order_release);
}
