#pragma once

#include "HttpSettings.h"
#include "Templates/SharedPointer.h"

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class FCurlHttpRequest;
class FCurlHttpResponse;
struct FCurlTransfer;

/**
 * Runs the module's transfers on libcurl's multi interface on a thread of its own (started with the first request)
 * and hands their outcomes to the game thread through a task that the engine loop's tick runs.
 */
class FCurlHttpManager final : public TSharedFromThis<FCurlHttpManager>
{
public:
    FCurlHttpManager();
    ~FCurlHttpManager();

    FCurlHttpManager(const FCurlHttpManager&) = delete;
    FCurlHttpManager& operator=(const FCurlHttpManager&) = delete;

    /** Settings for the requests started from now on. Game thread. */
    void SetSettings(const FHttpSettings& InSettings);

    /** Hands Request to the transfer thread. False once the manager is shut down. Game thread. */
    bool StartRequest(const TSharedRef<FCurlHttpRequest>& Request);

    /**
     * Stops the transfer thread and completes every request not yet delivered as failed, after the notifications
     * already waiting for the game thread. Game thread; later requests are refused at their start.
     */
    void Shutdown();

    /** Delivers the notifications that arrived from the transfer thread, in arrival order. Game thread. */
    void DeliverEvents();

private:
    /** A notification for the game thread: a completion when Transfer is set, else a retry announcement. */
    struct FEvent
    {
        TSharedPtr<FCurlHttpRequest> Request;
        std::unique_ptr<FCurlTransfer> Transfer;
        TSharedPtr<FCurlHttpResponse> Response;
        bool bSucceeded = false;
        float RetryDelaySeconds = 0.0f;
    };

    /** Refuses further requests and joins the transfer thread. False when that was done before. */
    bool StopThread();
    void Run();
    void AddToMulti(std::unique_ptr<FCurlTransfer> Transfer);
    void RestartDueRetries();
    void CollectFinishedTransfers();
    void FinishTransfer(FCurlTransfer* Transfer, int Result);
    int PollTimeoutMs() const;
    std::unique_ptr<FCurlTransfer> TakeActive(FCurlTransfer* Transfer);
    void PushEvent(FEvent&& Event);
    void PushFailure(std::unique_ptr<FCurlTransfer> Transfer);

    void* Multi = nullptr;
    FHttpSettings Settings;

    std::mutex Mutex;
    std::vector<std::unique_ptr<FCurlTransfer>> Incoming;
    std::deque<FEvent> Events;
    bool bShutDown = false;
    bool bDeliveryPosted = false;
    std::thread Thread;

    // Owned by the transfer thread while it runs, by the game thread after Shutdown joined it.
    std::vector<std::unique_ptr<FCurlTransfer>> Active;
    std::vector<std::unique_ptr<FCurlTransfer>> Waiting;
};
