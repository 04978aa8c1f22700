#pragma once

#include "Containers/StringConv.h"
#include "LaunchEngineLoop.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>

/** Ticks the engine loop until Done answers true, at most MaxSeconds of wall time. True when Done answered true. */
inline bool TickUntil(const std::function<bool()>& Done, double MaxSeconds = 10.0)
{
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(MaxSeconds);
    while (!Done())
    {
        if (std::chrono::steady_clock::now() > Deadline)
        {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        GEngineLoop.Tick();
    }
    return true;
}

/** Ticks the engine loop for a while, so that anything that would still arrive has arrived. */
inline void TickFor(double Seconds)
{
    TickUntil([] { return false; }, Seconds);
}

inline FString ToFString(const std::string& Text)
{
    return StringFromUTF8(Text);
}
