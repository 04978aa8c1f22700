#include "Script/GraphWaitOpcodes.h"

#include "Engine/Engine.h"
#include "HAL/PlatformProcess.h"
#include "UObject/Stack.h"

#include <algorithm>
#include <chrono>

namespace
{
// Short enough that game-thread tasks and delegate completions are picked up promptly.
constexpr double PumpSleepSeconds = 0.002;

/** Ticks the engine with real elapsed time until Seconds have passed or *Until turns true. Ticks at least once. */
void PumpEngine(const double Seconds, const bool* Until)
{
    using FClock = std::chrono::steady_clock;
    const FClock::time_point Start = FClock::now();
    FClock::time_point Last = Start;
    for (;;)
    {
        const double Elapsed = std::chrono::duration<double>(FClock::now() - Start).count();
        const double Remaining = Seconds - Elapsed;
        FPlatformProcess::Sleep(static_cast<float>(std::clamp(Remaining, 0.0, PumpSleepSeconds)));
        const FClock::time_point Now = FClock::now();
        const float DeltaSeconds = std::chrono::duration<float>(Now - Last).count();
        Last = Now;
        if (GEngine)
        {
            GEngine->Tick(DeltaSeconds);
        }
        if ((Until && *Until) || std::chrono::duration<double>(Now - Start).count() >= Seconds)
        {
            return;
        }
    }
}

DEFINE_FUNCTION(execWait)
{
    float Seconds = 0.0f;
    Stack.Step(Context, &Seconds);
    PumpEngine(Seconds, nullptr);
}

DEFINE_FUNCTION(execWaitUntil)
{
    Stack.MostRecentPropertyAddress = nullptr;
    Stack.Step(Context, nullptr);
    // The flag is a variable of the running frame or its object, both kept alive while the frame runs.
    const bool* const Flag = reinterpret_cast<const bool*>(Stack.MostRecentPropertyAddress);
    float Timeout = 0.0f;
    Stack.Step(Context, &Timeout);
    if (Flag && *Flag)
    {
        return;
    }
    PumpEngine(Timeout, Flag);
}
} // namespace

void RegisterGraphOpcodes()
{
    static const bool bRegistered = [] {
        GRegisterNative(EX_Wait, &execWait);
        GRegisterNative(EX_WaitUntil, &execWaitUntil);
        return true;
    }();
    (void)bRegistered;
}
