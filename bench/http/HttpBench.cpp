// What the HTTP node and the engine's HTTP module add to a batch of requests, as a ratio against libcurl's multi
// interface driven directly, measured in the same run against the same loopback server:
//   b/a   1000 GETs through HTTPRequestAsync, 16 in flight  vs  the same GETs through curl_multi  (target <= 1.2)
#include "BenchSetup.h"
#include "Engine/World.h"
#include "HTTPRequestAsync.h"
#include "HttpBenchCounter.h"
#include "LaunchEngineLoop.h"
#include "UObject/GarbageCollection.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int32 NumRequests = 1000;
constexpr int32 MaxInFlight = 16;

std::string ItemUrl;
FString ItemUrlString;

int32 NumStarted = 0;

void StartNodeRequest(UHttpBenchCounter& Counter)
{
    if (NumStarted >= NumRequests)
    {
        return;
    }
    ++NumStarted;
    UHTTPRequestAsync* const Node =
        UHTTPRequestAsync::HTTPRequestAsync(GWorld, ItemUrlString, TEXT("text/plain"), TEXT("GET"));
    Node->Completed.AddDynamic(&Counter, &UHttpBenchCounter::OnCompleted);
    Node->Activate();
}

void BM_B_ThroughTheNode(benchmark::State& State)
{
    const TStrongObjectPtr<UHttpBenchCounter> Counter(NewObject<UHttpBenchCounter>());
    Counter->Next = &StartNodeRequest;
    for (auto _ : State)
    {
        Counter->NumCompleted = 0;
        Counter->NumSucceeded = 0;
        NumStarted = 0;
        for (int32 Index = 0; Index < MaxInFlight; ++Index)
        {
            StartNodeRequest(*Counter);
        }
        while (Counter->NumCompleted < NumRequests)
        {
            GEngineLoop.Tick();
        }
        if (Counter->NumSucceeded != NumRequests)
        {
            State.SkipWithError("a request failed");
        }
        State.PauseTiming();
        CollectGarbage(RF_NoFlags);
        State.ResumeTiming();
    }
}

size_t DiscardBody(char*, size_t Size, size_t Count, void* Body)
{
    static_cast<std::string*>(Body)->clear();
    return Size * Count;
}

/** A new handle per request with the header the node sends, as the module makes them. */
CURL* MakeEasy(curl_slist* Headers, std::string& Body)
{
    CURL* const Easy = curl_easy_init();
    curl_easy_setopt(Easy, CURLOPT_URL, ItemUrl.c_str());
    curl_easy_setopt(Easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(Easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(Easy, CURLOPT_HTTPHEADER, Headers);
    curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, &DiscardBody);
    curl_easy_setopt(Easy, CURLOPT_WRITEDATA, &Body);
    return Easy;
}

void BM_A_CurlMulti(benchmark::State& State)
{
    CURLM* const Multi = curl_multi_init();
    curl_slist* const Headers = curl_slist_append(nullptr, "Content-Type: text/plain");
    std::string Body;
    for (auto _ : State)
    {
        int32 Started = 0;
        int32 Completed = 0;
        int32 Succeeded = 0;
        for (; Started < MaxInFlight; ++Started)
        {
            curl_multi_add_handle(Multi, MakeEasy(Headers, Body));
        }
        while (Completed < NumRequests)
        {
            int Running = 0;
            curl_multi_perform(Multi, &Running);
            int Remaining = 0;
            bool bAdded = false;
            while (CURLMsg* const Message = curl_multi_info_read(Multi, &Remaining))
            {
                if (Message->msg != CURLMSG_DONE)
                {
                    continue;
                }
                Succeeded += Message->data.result == CURLE_OK ? 1 : 0;
                ++Completed;
                CURL* const Easy = Message->easy_handle;
                curl_multi_remove_handle(Multi, Easy);
                curl_easy_cleanup(Easy);
                if (Started < NumRequests)
                {
                    ++Started;
                    curl_multi_add_handle(Multi, MakeEasy(Headers, Body));
                    bAdded = true;
                }
            }
            // A handle just added starts with the next perform; waiting first would only add latency.
            if (!bAdded)
            {
                curl_multi_poll(Multi, nullptr, 0, 100, nullptr);
            }
        }
        if (Succeeded != NumRequests)
        {
            State.SkipWithError("a request failed");
        }
    }
    curl_slist_free_all(Headers);
    curl_multi_cleanup(Multi);
}

BENCHMARK(BM_A_CurlMulti)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_B_ThroughTheNode)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int ArgC, char** ArgV)
{
    // The requests run on the engine's thread pool.
    if (!BenchSetup::Initialize(ArgC, ArgV, {.EngineCommandLine = TEXT("")}))
    {
        return 1;
    }

    httplib::Server Server;
    // Enough workers for every connection both clients keep open at once.
    Server.new_task_queue = [] { return new httplib::ThreadPool(4 * MaxInFlight); };
    // Headers and body go out in separate writes: without this, each response waits for the client's delayed ack.
    Server.set_tcp_nodelay(true);
    Server.Get("/item", [](const httplib::Request&, httplib::Response& Res)
               { Res.set_content("{\"item\":42}", "application/json"); });
    const int Port = Server.bind_to_any_port("127.0.0.1");
    std::thread Listening([&Server] { Server.listen_after_bind(); });
    while (!Server.is_running())
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ItemUrl = "http://127.0.0.1:" + std::to_string(Port) + "/item";
    ItemUrlString = StringFromUTF8(ItemUrl);

    FRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    Reporter.PrintRatios({{"b/a   node vs curl_multi (1000 GETs, 16 in flight)", "BM_B_ThroughTheNode",
                           "BM_A_CurlMulti", "(target <= 1.2)"}});

    Server.stop();
    Listening.join();
    BenchSetup::Shutdown();
    return 0;
}
