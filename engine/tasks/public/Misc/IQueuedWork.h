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

/** A unit of work a FQueuedThreadPool runs. The pool never owns or deletes it. */
class IQueuedWork
{
public:
	/** Does the work on a pool thread. */
	virtual void DoThreadedWork() = 0;

	/** Called instead of DoThreadedWork when the pool shuts down before the work started. */
	virtual void Abandon() = 0;

	virtual ~IQueuedWork();
};
