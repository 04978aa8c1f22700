#pragma once

#include "CoreTypes.h"
#include "Serialization/JsonTreeBuilder.h"
#include "Templates/SharedPointer.h"

#include <atomic>

class FQueuedThreadPool;

namespace UE::Json::Private
{
/** Which container the text of a part came from, and so what it holds. */
enum class EJsonPartKind : uint8
{
    Members,
    Elements,
};

/**
 * The text of some members or elements of one array or object, read into values by whichever thread gets to it first:
 * a pool worker, or the thread that needs the result. The text is not owned: it must outlive the job's run, which
 * Finish or Cancel wait for.
 */
class FJsonPartJob final
{
public:
    /**
     * Text runs from Begin to End. A part that follows another part of the same container starts after the previous
     * value, so bContinues says that a comma (after optional whitespace) comes first.
     */
    FJsonPartJob(const TCHAR* InBegin, const TCHAR* InEnd, EJsonPartKind InKind, bool bInContinues);

    /** Offers the job to Pool's workers. */
    static void Queue(const TSharedPtr<FJsonPartJob>& Job, FQueuedThreadPool& Pool);

    /** Reads the part on this thread unless a worker has started it already. */
    void RunUnlessStarted();

    /** Waits until the part has been read (reading it here first if nobody has started); false when it did not read. */
    bool Finish();

    /** Keeps workers from starting the part, or waits for the one that has. */
    void Cancel();

    /** What the part read, once Finish returned true. */
    FJsonFragment TakeResult() { return MoveTemp(Result); }

private:
    enum class EState : uint8
    {
        Queued,
        Running,
        Done,
        Cancelled,
    };

    friend class FJsonPartWork;

    /** Moves a queued job on to running; true for the one thread that did. */
    bool TryStart();
    void Run();
    void WaitUntilDone();

    const TCHAR* Begin;
    const TCHAR* End;
    EJsonPartKind Kind;
    bool bContinues;
    bool bSucceeded = false;
    FJsonFragment Result;
    std::atomic<EState> State{EState::Queued};
};
} // namespace UE::Json::Private
