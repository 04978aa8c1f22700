#pragma once

/** Identifies a statistic; the engine keeps no statistics, so this only satisfies task interfaces. */
struct TStatId
{
};

/** Body of a task's GetStatId(): returns an empty statistic id. */
#define RETURN_QUICK_DECLARE_CYCLE_STAT(StatId, GroupId) return TStatId()

/** Declares a scoped cycle counter; counts nothing. */
#define QUICK_SCOPE_CYCLE_COUNTER(Stat)
