#pragma once

#include "CoreTypes.h"
#include "UObject/ObjectMacros.h"

/**
 * Destroys every object that cannot be reached. Roots: objects in the root set, objects carrying
 * EInternalObjectFlags::Async or Native, objects with any of KeepFlags, class default objects, the
 * references of FGCObject owners and root hooks. From each reached object the collector follows its
 * outer, its class, every reflected property (also inside arrays, maps and structs) and
 * AddReferencedObjects. Unreachable objects get BeginDestroy and FinishDestroy, weak pointers to them
 * resolve to null, then they are destructed and freed.
 * Game thread only (elsewhere it logs an error and does nothing); waits while any FGCScopeGuard is held on
 * another thread. bPerformFullPurge is accepted for compatibility: every collection purges fully.
 */
COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags, bool bPerformFullPurge = true);

/** True while a collection runs. */
COREUOBJECT_API bool IsGarbageCollecting();

/**
 * The lock between garbage collection and other threads: worker threads hold it (shared) while they use
 * objects, a collection takes it exclusively.
 */
class COREUOBJECT_API FGCCSyncObject
{
public:
    static FGCCSyncObject& Get();

    /**
     * Blocks while a collection runs or waits to run, then counts the caller as an async user. A thread that is
     * already an async user passes at once (nested guards).
     */
    void LockAsync();
    /** Undoes LockAsync; on the thread that called it. */
    void UnlockAsync();
    /** Keeps new async users out until GCUnlock, then waits for every async user to leave. Game thread. */
    void GCLock();
    /** Lets async users in again. */
    void GCUnlock();
};

/**
 * While alive, no garbage collection starts: a collection requested meanwhile waits until every guard held
 * on other threads is released. Any thread; on the game thread it does nothing (the collection runs there).
 */
class COREUOBJECT_API FGCScopeGuard
{
public:
    FGCScopeGuard();
    ~FGCScopeGuard();
    FGCScopeGuard(const FGCScopeGuard&) = delete;
    FGCScopeGuard& operator=(const FGCScopeGuard&) = delete;

private:
    bool bLocked;
};
