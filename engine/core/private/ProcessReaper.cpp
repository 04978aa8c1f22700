#include "ProcessReaper.h"

#include <cerrno>
#include <mutex>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
struct FAdoptedChild
{
    pid_t Pid;
    int WaitDescriptor;
};

/** True once Pid's exit status has been collected (or another waiter of this process collected it). */
bool TryReap(pid_t Pid)
{
    int Status = 0;
    pid_t Result;
    do
    {
        Result = waitpid(Pid, &Status, WNOHANG);
    } while (Result < 0 && errno == EINTR);
    return Result == Pid || (Result < 0 && errno == ECHILD);
}

class FReaper
{
public:
    FReaper() : WakeDescriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    {
        // Detached: the thread only waits on descriptors, so the process may end while it runs.
        std::thread([this] { Run(); }).detach();
    }

    void Adopt(pid_t Pid, int WaitDescriptor)
    {
        if (TryReap(Pid))
        {
            Close(WaitDescriptor);
            return;
        }
        {
            std::lock_guard Lock(Mutex);
            Children.push_back({Pid, WaitDescriptor});
        }
        Wake();
    }

private:
    static void Close(int Descriptor)
    {
        if (Descriptor >= 0)
        {
            close(Descriptor);
        }
    }

    void Wake()
    {
        const eventfd_t One = 1;
        (void)!write(WakeDescriptor, &One, sizeof(One));
    }

    void Run()
    {
        std::vector<pollfd> Watched;
        for (;;)
        {
            Watched.assign(1, pollfd{WakeDescriptor, POLLIN, 0});
            bool bAnyWithoutDescriptor = false;
            {
                std::lock_guard Lock(Mutex);
                for (const FAdoptedChild& Child : Children)
                {
                    Watched.push_back({Child.WaitDescriptor, POLLIN, 0});
                    bAnyWithoutDescriptor |= Child.WaitDescriptor < 0;
                }
            }
            // A child without a wait descriptor can only be polled for: look again every second.
            const int TimeoutMs = bAnyWithoutDescriptor ? 1000 : -1;
            if (poll(Watched.data(), Watched.size(), TimeoutMs) < 0 && errno != EINTR)
            {
                return;
            }
            if (Watched[0].revents & POLLIN)
            {
                eventfd_t Count = 0;
                (void)!read(WakeDescriptor, &Count, sizeof(Count));
            }
            ReapEnded();
        }
    }

    void ReapEnded()
    {
        std::lock_guard Lock(Mutex);
        for (size_t Index = 0; Index < Children.size();)
        {
            if (TryReap(Children[Index].Pid))
            {
                Close(Children[Index].WaitDescriptor);
                Children[Index] = Children.back();
                Children.pop_back();
            }
            else
            {
                ++Index;
            }
        }
    }

    const int WakeDescriptor;
    std::mutex Mutex;
    std::vector<FAdoptedChild> Children;
};

FReaper& GetReaper()
{
    // Never destroyed: its thread may still run while static objects are torn down.
    static FReaper* Reaper = new FReaper();
    return *Reaper;
}
} // namespace

void ProcessReaper::Adopt(pid_t Pid, int WaitDescriptor)
{
    GetReaper().Adopt(Pid, WaitDescriptor);
}
