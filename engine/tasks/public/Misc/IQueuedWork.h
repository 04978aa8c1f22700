#pragma once

#include "CoreTypes.h"

/** Order in which a thread pool picks queued work: Blocking first, Lowest last. */
enum class EQueuedWorkPriority : uint8
{
    Blocking,
    Highest,
    High,
    Normal,
    Low,
    Lowest,
    Count
};

/** Hints a work item gives the pool about itself. */
enum class EQueuedWorkFlags : uint8
{
    None = 0,
};

/**
 * A unit of work a FQueuedThreadPool runs. The pool never owns or deletes it. The virtual operations stand in this
 * order on purpose: the destructor comes last, after the two queries that most items leave at their defaults.
 */
class IQueuedWork
{
public:
    /** Does the work on a pool thread. */
    virtual void DoThreadedWork() = 0;

    /** Called instead of DoThreadedWork when the pool shuts down before the work started. */
    virtual void Abandon() = 0;

    /** Hints for the pool; none by default. */
    virtual EQueuedWorkFlags GetQueuedWorkFlags() const { return EQueuedWorkFlags::None; }

    /** Memory the item needs while it runs, in bytes; -1 (the default) when it does not say. */
    virtual int64 GetRequiredMemory() const { return -1; }

    virtual ~IQueuedWork();
};
