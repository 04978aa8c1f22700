/*
 * Moves each transfer through a chain of lists: StartRequest queues it in Incoming, the transfer
 * thread takes it into Active, a failed attempt with retries left parks it in Waiting, and its
 * outcome travels to the game thread in Events. Mutex guards Incoming, Events and the two flags
 * while both threads run. Active and Waiting need no lock, because the game thread touches them
 * only after joining the transfer thread. Stopping therefore comes before any cleanup of those
 * lists.
 */
#include "CurlHttpManager.h"

#include "Async/Async.h"
#include "CurlHttpRequest.h"
#include "CurlHttpResponse.h"
#include "CurlTransfer.h"

#include <algorithm>
#include <curl/curl.h>

namespace
{
CURLM* AsMulti(void* Multi)
{
    return static_cast<CURLM*>(Multi);
}

/** Longest sleep of the transfer thread when nothing wakes it: bounds how late a retry can start. */
constexpr int MaxPollMs = 1000;
} // namespace

FCurlHttpManager::FCurlHttpManager()
{
    // Must come before any other libcurl use; the destructor's curl_global_cleanup is its
    // counterpart and runs last.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    Multi = curl_multi_init();
}

FCurlHttpManager::~FCurlHttpManager()
{
    // Without a Shutdown (the program is ending without unloading modules) nothing is delivered any more: the
    // handlers may already be gone.
    StopThread();
    for (const std::unique_ptr<FCurlTransfer>& Transfer : Active)
    {
        // libcurl wants easy handles taken out of the multi handle before either is cleaned up.
        // Only Active needs this: transfers in Waiting were already removed and those in Incoming
        // were never added.
        curl_multi_remove_handle(AsMulti(Multi), Transfer->Easy);
    }
    Active.clear();
    Waiting.clear();
    Incoming.clear();
    Events.clear();
    if (Multi)
    {
        curl_multi_cleanup(AsMulti(Multi));
    }
    curl_global_cleanup();
}

void FCurlHttpManager::SetSettings(const FHttpSettings& InSettings)
{
    // Needs no lock, since only StartRequest reads Settings, on this same thread.
    Settings = InSettings;
}

bool FCurlHttpManager::StartRequest(const TSharedRef<FCurlHttpRequest>& Request)
{
    std::unique_ptr<FCurlTransfer> Transfer = std::make_unique<FCurlTransfer>(Request, Settings);
    if (!Transfer->Easy || !Multi)
    {
        return false;
    }
    {
        const std::lock_guard<std::mutex> Lock(Mutex);
        // Tested under the lock that also covers the push, so nothing enters Incoming once the
        // flag is set.
        if (bShutDown)
        {
            return false;
        }
        Incoming.push_back(std::move(Transfer));
        if (!Thread.joinable())
        {
            Thread = std::thread([this] { Run(); });
        }
    }
    // Cuts short a sleep in curl_multi_poll, which could otherwise delay the request by up to
    // MaxPollMs. A wakeup sent just before the poll still counts, as it makes the next poll return
    // at once.
    curl_multi_wakeup(AsMulti(Multi));
    return true;
}

bool FCurlHttpManager::StopThread()
{
    {
        const std::lock_guard<std::mutex> Lock(Mutex);
        if (bShutDown)
        {
            return false;
        }
        bShutDown = true;
    }
    if (Multi)
    {
        curl_multi_wakeup(AsMulti(Multi));
    }
    if (Thread.joinable())
    {
        // The lock has to be released by now: Run takes Mutex to read bShutDown, so joining while
        // holding it would deadlock.
        Thread.join();
    }
    return true;
}

void FCurlHttpManager::Shutdown()
{
    if (!StopThread())
    {
        return;
    }
    // The thread is gone: its transfers are this thread's now.
    for (std::unique_ptr<FCurlTransfer>& Transfer : Active)
    {
        curl_multi_remove_handle(AsMulti(Multi), Transfer->Easy);
        PushFailure(std::move(Transfer));
    }
    Active.clear();
    for (std::vector<std::unique_ptr<FCurlTransfer>>* List : {&Waiting, &Incoming})
    {
        for (std::unique_ptr<FCurlTransfer>& Transfer : *List)
        {
            PushFailure(std::move(Transfer));
        }
        List->clear();
    }
    // Called directly because PushEvent posts no task once bShutDown is set. The failures pushed
    // above sit behind the older events and so go out after them.
    DeliverEvents();
}

void FCurlHttpManager::DeliverEvents()
{
    // Events leave the queue one at a time, oldest first: a handler that pumps the engine (a graph waiting inside
    // it) delivers the next ones from here too, so nothing is handed out ahead of an older event. The count taken
    // now bounds this call; events that arrive meanwhile have a delivery posted for them.
    size_t Budget = 0;
    {
        const std::lock_guard<std::mutex> Lock(Mutex);
        // Cleared under the same lock as the count, so an event is either counted here or finds
        // the flag down and posts its own delivery.
        bDeliveryPosted = false;
        Budget = Events.size();
    }
    for (; Budget > 0; --Budget)
    {
        FEvent Event;
        {
            const std::lock_guard<std::mutex> Lock(Mutex);
            // A nested call from a handler may have drained events that this call counted.
            if (Events.empty())
            {
                return;
            }
            Event = std::move(Events.front());
            Events.pop_front();
        }
        // Handlers run with Mutex released, since one that starts another request takes it again
        // in StartRequest. The transfer is destroyed with Event at the end of the pass, on this
        // thread.
        if (Event.Transfer)
        {
            Event.Request->FinishRequest(Event.Response, Event.bSucceeded);
        }
        else
        {
            Event.Request->AnnounceRetry(Event.RetryDelaySeconds);
        }
    }
}

void FCurlHttpManager::Run()
{
    for (;;)
    {
        std::vector<std::unique_ptr<FCurlTransfer>> Started;
        {
            const std::lock_guard<std::mutex> Lock(Mutex);
            if (bShutDown)
            {
                return;
            }
            // Empties the queue in one step, so the lock is not held during AddToMulti, which may
            // itself need it through PushFailure.
            Started.swap(Incoming);
        }
        for (std::unique_ptr<FCurlTransfer>& Transfer : Started)
        {
            AddToMulti(std::move(Transfer));
        }
        RestartDueRetries();
        int Running = 0;
        curl_multi_perform(AsMulti(Multi), &Running);
        CollectFinishedTransfers();
        // The timeout is computed after finished transfers are collected, so a retry parked a
        // moment ago already shortens this sleep.
        curl_multi_poll(AsMulti(Multi), nullptr, 0, PollTimeoutMs(), nullptr);
    }
}

void FCurlHttpManager::AddToMulti(std::unique_ptr<FCurlTransfer> Transfer)
{
    // A transfer that libcurl refuses fails at once, without using its remaining retries.
    if (curl_multi_add_handle(AsMulti(Multi), Transfer->Easy) != CURLM_OK)
    {
        PushFailure(std::move(Transfer));
        return;
    }
    Active.push_back(std::move(Transfer));
}

void FCurlHttpManager::RestartDueRetries()
{
    const std::chrono::steady_clock::time_point Now = std::chrono::steady_clock::now();
    // Moves the due transfers to the back, keeping their order. With Now at 10 and retry times 12,
    // 9, 15, 10, the result is 12, 15, then 9, 10 from Due on.
    const auto Due = std::stable_partition(Waiting.begin(), Waiting.end(),
                                           [Now](const std::unique_ptr<FCurlTransfer>& Transfer)
                                           { return Transfer->RetryAt > Now; });
    std::vector<std::unique_ptr<FCurlTransfer>> Restarted(std::make_move_iterator(Due),
                                                          std::make_move_iterator(Waiting.end()));
    Waiting.erase(Due, Waiting.end());
    for (std::unique_ptr<FCurlTransfer>& Transfer : Restarted)
    {
        Transfer->ResetResponse();
        AddToMulti(std::move(Transfer));
    }
}

void FCurlHttpManager::CollectFinishedTransfers()
{
    int Remaining = 0;
    while (CURLMsg* const Message = curl_multi_info_read(AsMulti(Multi), &Remaining))
    {
        if (Message->msg != CURLMSG_DONE)
        {
            continue;
        }
        FCurlTransfer* Transfer = nullptr;
        curl_easy_getinfo(Message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&Transfer));
        // Read before the handle is removed, because libcurl does not keep the message valid after
        // that.
        const CURLcode Result = Message->data.result;
        curl_multi_remove_handle(AsMulti(Multi), Message->easy_handle);
        FinishTransfer(Transfer, Result);
    }
}

void FCurlHttpManager::FinishTransfer(FCurlTransfer* Finished, int Result)
{
    std::unique_ptr<FCurlTransfer> Transfer = TakeActive(Finished);
    if (!Transfer)
    {
        return;
    }
    // Success means that libcurl completed the transfer; the response code is passed on unchecked,
    // so bSucceeded is true whatever its value.
    if (Result == CURLE_OK)
    {
        long ResponseCode = 0;
        curl_easy_getinfo(Transfer->Easy, CURLINFO_RESPONSE_CODE, &ResponseCode);
        FEvent Event;
        Event.Request = Transfer->Request;
        Event.Response =
            MakeShared<FCurlHttpResponse>(static_cast<int32>(ResponseCode), Transfer->ResponseHeaders, Transfer->Body);
        Event.bSucceeded = true;
        Transfer->ResetResponse();
        // Swapping with a temporary frees the buffer, which would otherwise live until the event
        // is delivered. The response has to be built before this.
        std::string().swap(Transfer->Body);
        Event.Transfer = std::move(Transfer);
        PushEvent(std::move(Event));
        return;
    }
    // With RetriesLeft at 2, up to three attempts are made: two failures bring it to 0 and the
    // third ends in PushFailure.
    if (Transfer->RetriesLeft > 0)
    {
        --Transfer->RetriesLeft;
        // Past about thirty years a wait is for ever; the bound keeps the clock's arithmetic from overflowing.
        Transfer->RetryAt =
            std::chrono::steady_clock::now() +
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(std::min(static_cast<double>(Transfer->RetryDelaySeconds), 1e9)));
        FEvent Announcement;
        Announcement.Request = Transfer->Request;
        Announcement.RetryDelaySeconds = Transfer->RetryDelaySeconds;
        PushEvent(std::move(Announcement));
        Waiting.push_back(std::move(Transfer));
        return;
    }
    PushFailure(std::move(Transfer));
}

int FCurlHttpManager::PollTimeoutMs() const
{
    int TimeoutMs = MaxPollMs;
    const std::chrono::steady_clock::time_point Now = std::chrono::steady_clock::now();
    for (const std::unique_ptr<FCurlTransfer>& Transfer : Waiting)
    {
        // The cast drops fractions, so one millisecond is added to avoid waking just too early:
        // 250.7 ms left gives 251. An overdue retry clamps to 0, and the running TimeoutMs as
        // upper bound keeps the shortest wait.
        const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Transfer->RetryAt - Now).count();
        TimeoutMs = static_cast<int>(std::clamp<int64>(Left + 1, 0, TimeoutMs));
    }
    return TimeoutMs;
}

// Uses the pointer only to find the owning entry; null when Active does not hold it.
std::unique_ptr<FCurlTransfer> FCurlHttpManager::TakeActive(FCurlTransfer* Transfer)
{
    const auto Found = std::find_if(Active.begin(), Active.end(),
                                    [Transfer](const std::unique_ptr<FCurlTransfer>& Candidate)
                                    { return Candidate.get() == Transfer; });
    if (Found == Active.end())
    {
        return nullptr;
    }
    std::unique_ptr<FCurlTransfer> Taken = std::move(*Found);
    Active.erase(Found);
    return Taken;
}

void FCurlHttpManager::PushEvent(FEvent&& Event)
{
    bool bPostDelivery = false;
    {
        const std::lock_guard<std::mutex> Lock(Mutex);
        Events.push_back(std::move(Event));
        // Keeps at most one delivery outstanding: three events pushed before the game thread gets
        // to run share one task.
        bPostDelivery = !bDeliveryPosted && !bShutDown;
        bDeliveryPosted = bDeliveryPosted || bPostDelivery;
    }
    if (bPostDelivery)
    {
        // Holds the manager weakly, so a task that runs after its destruction does nothing.
        AsyncTask(ENamedThreads::GameThread,
                  [WeakManager = AsWeak()]
                  {
                      if (const TSharedPtr<FCurlHttpManager> Manager = WeakManager.Pin())
                      {
                          Manager->DeliverEvents();
                      }
                  });
    }
}

void FCurlHttpManager::PushFailure(std::unique_ptr<FCurlTransfer> Transfer)
{
    FEvent Event;
    // Copied before the transfer is moved away. A set Transfer with the default bSucceeded and no
    // Response is what marks a failed completion.
    Event.Request = Transfer->Request;
    Event.Transfer = std::move(Transfer);
    PushEvent(std::move(Event));
}
