#include "Serialization/JsonPartJob.h"

#include "Containers/Array.h"
#include "Misc/IQueuedWork.h"
#include "Misc/QueuedThreadPool.h"
#include "Serialization/JsonTextReader.h"

namespace UE::Json::Private
{
/** The pool's handle on a job: reads the part when it is still waiting, then deletes itself. */
class FJsonPartWork final : public IQueuedWork
{
public:
    explicit FJsonPartWork(const TSharedPtr<FJsonPartJob>& InJob) : Job(InJob) {}

    void DoThreadedWork() override
    {
        if (Job->TryStart())
        {
            Job->Run();
        }
        delete this;
    }

    // The job stays queued: whoever needs its result reads it.
    void Abandon() override { delete this; }

private:
    TSharedPtr<FJsonPartJob> Job;
};

namespace
{
/** The largest part buffer a thread keeps for the next part, in code units (parts are cut at about a quarter of it). */
constexpr int32 KeptBufferLength = 1 << 18;

bool IsWhitespace(TCHAR Unit)
{
    return Unit == u' ' || Unit == u'\t' || Unit == u'\r' || Unit == u'\n';
}
} // namespace

FJsonPartJob::FJsonPartJob(const TCHAR* InBegin, const TCHAR* InEnd, EJsonPartKind InKind, bool bInContinues)
    : Begin(InBegin), End(InEnd), Kind(InKind), bContinues(bInContinues)
{
}

void FJsonPartJob::Queue(const TSharedPtr<FJsonPartJob>& Job, FQueuedThreadPool& Pool)
{
    Pool.AddQueuedWork(new FJsonPartWork(Job));
}

void FJsonPartJob::RunUnlessStarted()
{
    if (TryStart())
    {
        Run();
    }
}

bool FJsonPartJob::Finish()
{
    RunUnlessStarted();
    WaitUntilDone();
    return bSucceeded;
}

void FJsonPartJob::Cancel()
{
    EState Expected = EState::Queued;
    if (!State.compare_exchange_strong(Expected, EState::Cancelled, std::memory_order_acq_rel) &&
        Expected == EState::Running)
    {
        WaitUntilDone();
    }
}

bool FJsonPartJob::TryStart()
{
    EState Expected = EState::Queued;
    return State.compare_exchange_strong(Expected, EState::Running, std::memory_order_acq_rel);
}

// The part is read as a text of its own: the container's bracket, the part's text (less the comma that separates it
// from the previous part) and the closing bracket. The whole document has been read once already, so only a number
// that does not convert can make it fail.
void FJsonPartJob::Run()
{
    const TCHAR* First = Begin;
    if (bContinues)
    {
        while (First != End && IsWhitespace(*First))
        {
            ++First;
        }
        if (First != End && *First == u',')
        {
            ++First;
        }
    }
    const bool bMembers = Kind == EJsonPartKind::Members;
    const int32 Length = static_cast<int32>(End - First) + 2;
    // Each thread keeps its buffer for the next part: a new large block for every part would make the heap merge its
    // freed small blocks each time.
    thread_local TArray<TCHAR> Text;
    Text.Reset();
    Text.Reserve(Length + 1);
    Text.Add(bMembers ? u'{' : u'[');
    Text.Append(First, static_cast<int32>(End - First));
    Text.Add(bMembers ? u'}' : u']');
    Text.Add(u'\0');

    FJsonTreeBuilder Builder(EJsonTreeRoot::Fragment);
    bSucceeded = ReadJsonText(Text.GetData(), Length, Builder);
    if (bSucceeded)
    {
        Result = Builder.TakeFragment();
    }
    if (Text.Max() > KeptBufferLength)
    {
        Text.Empty();
    }
    State.store(EState::Done, std::memory_order_release);
    State.notify_all();
}

void FJsonPartJob::WaitUntilDone()
{
    for (EState Seen = State.load(std::memory_order_acquire); Seen == EState::Running;
         Seen = State.load(std::memory_order_acquire))
    {
        State.wait(Seen, std::memory_order_acquire);
    }
}
} // namespace UE::Json::Private
