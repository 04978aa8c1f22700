#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/** A cpp-httplib server on 127.0.0.1 at a free port, listening on its own thread from construction to destruction. */
class FLoopbackServer
{
public:
    /** Routes is called with the server before it listens, to add its handlers. */
    explicit FLoopbackServer(const std::function<void(httplib::Server&)>& Routes);
    ~FLoopbackServer();

    /** "http://127.0.0.1:<port>" followed by Path. */
    std::string Url(const std::string& Path) const;

    int Port() const { return BoundPort; }

private:
    httplib::Server Server;
    int BoundPort = -1;
    std::thread Thread;
};

/** A latch handlers wait on (with a bound) until the test opens it. */
class FGate
{
public:
    void Open();
    /** True when opened within TimeoutSeconds. */
    bool WaitOpen(double TimeoutSeconds);

private:
    std::mutex Mutex;
    std::condition_variable Changed;
    bool bOpen = false;
};

/**
 * A bare server on 127.0.0.1 that records each request's head (request line and headers, as sent) and answers
 * "ok"; it accepts any method, also ones a full server would refuse.
 */
class FRecordingServer
{
public:
    FRecordingServer();
    ~FRecordingServer();

    std::string Url(const std::string& Path) const;

    /** The heads received so far. */
    std::vector<std::string> Heads();

private:
    void Serve();

    int ListenSocket = -1;
    int BoundPort = -1;
    std::atomic<bool> bStopping{false};
    std::mutex Mutex;
    std::vector<std::string> ReceivedHeads;
    std::thread Thread;
};

/** A port on 127.0.0.1 where nothing listens: bound once, then released. */
int FindClosedLoopbackPort();
