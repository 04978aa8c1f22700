#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace
{
/** A TCP socket bound to 127.0.0.1 at a port the system picks; its port in OutPort. */
int BindLoopback(int& OutPort)
{
    const int Socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Address.sin_port = 0;
    socklen_t Length = sizeof(Address);
    if (Socket < 0 || ::bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) != 0 ||
        ::getsockname(Socket, reinterpret_cast<sockaddr*>(&Address), &Length) != 0)
    {
        // Failure shows as port -1; the socket is still returned, since closing it is the caller's
        // job.
        OutPort = -1;
        return Socket;
    }
    // getsockname has overwritten Address, so this is the assigned port, not the 0 asked for.
    OutPort = ntohs(Address.sin_port);
    return Socket;
}
} // namespace

FLoopbackServer::FLoopbackServer(const std::function<void(httplib::Server&)>& Routes)
{
    Routes(Server);
    // One request per connection: a kept-alive connection would hold the server's stop for its idle time-out.
    Server.set_keep_alive_max_count(1);
    // Binding before the thread starts means Url has its port once the constructor returns.
    BoundPort = Server.bind_to_any_port("127.0.0.1");
    Thread = std::thread([this] { Server.listen_after_bind(); });
    // A stop before the accept loop runs would be lost, and the destructor would wait for ever.
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Server.is_running() && std::chrono::steady_clock::now() < Deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

FLoopbackServer::~FLoopbackServer()
{
    // Makes listen_after_bind return; without it the join would not end.
    Server.stop();
    Thread.join();
}

std::string FLoopbackServer::Url(const std::string& Path) const
{
    return "http://127.0.0.1:" + std::to_string(BoundPort) + Path;
}

void FGate::Open()
{
    {
        // Setting the flag under the lock keeps a waiter from missing the notification between its
        // check and its sleep.
        const std::lock_guard<std::mutex> Lock(Mutex);
        bOpen = true;
    }
    Changed.notify_all();
}

bool FGate::WaitOpen(double TimeoutSeconds)
{
    std::unique_lock<std::mutex> Lock(Mutex);
    // Returns at once when already open, ignores spurious wake-ups, and on time-out answers with
    // the flag's current value.
    return Changed.wait_for(Lock, std::chrono::duration<double>(TimeoutSeconds), [this] { return bOpen; });
}

FRecordingServer::FRecordingServer()
{
    ListenSocket = BindLoopback(BoundPort);
    ::listen(ListenSocket, 16);
    Thread = std::thread([this] { Serve(); });
}

FRecordingServer::~FRecordingServer()
{
    // Serve reads the flag between connections, so the join can last until the current one ends.
    // The socket is closed only afterwards, because Serve still polls it.
    bStopping = true;
    Thread.join();
    ::close(ListenSocket);
}

std::string FRecordingServer::Url(const std::string& Path) const
{
    return "http://127.0.0.1:" + std::to_string(BoundPort) + Path;
}

std::vector<std::string> FRecordingServer::Heads()
{
    const std::lock_guard<std::mutex> Lock(Mutex);
    return ReceivedHeads;
}

void FRecordingServer::Serve()
{
    while (!bStopping)
    {
        pollfd Listening{ListenSocket, POLLIN, 0};
        // The 50 ms limit lets an idle loop notice bStopping.
        if (::poll(&Listening, 1, 50) <= 0)
        {
            continue;
        }
        const int Connection = ::accept(ListenSocket, nullptr, nullptr);
        if (Connection < 0)
        {
            continue;
        }
        std::string Head;
        char Buffer[4096];
        // A head may arrive in several pieces, so reading goes on until its blank line.
        while (Head.find("\r\n\r\n") == std::string::npos)
        {
            pollfd Readable{Connection, POLLIN, 0};
            if (::poll(&Readable, 1, 5000) <= 0)
            {
                break;
            }
            const ssize_t Received = ::recv(Connection, Buffer, sizeof(Buffer), 0);
            if (Received <= 0)
            {
                break;
            }
            Head.append(Buffer, static_cast<size_t>(Received));
        }
        {
            const std::lock_guard<std::mutex> Lock(Mutex);
            // For a complete head, + 2 keeps the last header's line end and drops the blank line:
            // "A: b\r\n\r\n" is stored as "A: b\r\n". Recording comes before answering, so a
            // client holding the answer finds its head in Heads.
            ReceivedHeads.push_back(Head.substr(0, Head.find("\r\n\r\n") + 2));
        }
        const std::string Answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        ::send(Connection, Answer.data(), Answer.size(), MSG_NOSIGNAL);
        ::close(Connection);
    }
}

int FindClosedLoopbackPort()
{
    int Port = -1;
    const int Socket = BindLoopback(Port);
    ::close(Socket);
    return Port;
}
