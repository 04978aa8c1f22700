#pragma once

#include "CoreTypes.h"
#include "Misc/IQueuedWork.h"

/** A fixed set of worker threads that run queued IQueuedWork items, highest priority first. */
class FQueuedThreadPool
{
public:
    /** Creates a pool without threads; call Create before adding work. The caller owns the result. */
    static FQueuedThreadPool* Allocate();

    virtual ~FQueuedThreadPool();

    /** Starts NumThreads workers (at least one). Name labels the threads. False when already created. */
    virtual bool Create(uint32 NumThreads, const TCHAR* Name = TEXT("Pool")) = 0;

    /** Abandons the work still queued (calls Abandon on it), waits for running work and joins the threads. */
    virtual void Destroy() = 0;

    /** Queues work for a worker. Work added to a pool that is not running is abandoned at once. */
    virtual void AddQueuedWork(IQueuedWork* Work, EQueuedWorkPriority Priority = EQueuedWorkPriority::Normal) = 0;

    /** Takes work back out of the queue before a worker starts it. True when it was still queued. */
    virtual bool RetractQueuedWork(IQueuedWork* Work) = 0;

    /** Number of worker threads; 0 before Create and after Destroy. */
    virtual int32 GetNumThreads() const = 0;
};

/** The engine's shared pool, created at boot unless the command line holds -nothreadpool (then null). */
extern FQueuedThreadPool* GThreadPool;
