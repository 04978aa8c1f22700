#include "Script/GraphOpcodes.h"

#include "Engine/Engine.h"
#include "HAL/PlatformProcess.h"
#include "UObject/Stack.h"
#include "UObject/UnrealType.h"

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

/** Reads a variable expression and returns the variable's address (null when the expression yields none). */
void* StepToAddress(UObject* Context, FFrame& Stack)
{
    Stack.MostRecentPropertyAddress = nullptr;
    Stack.Step(Context, nullptr);
    return Stack.MostRecentPropertyAddress;
}

DEFINE_FUNCTION(execArrayNext)
{
    const uint32 Offset = Stack.ReadWord();
    const FArrayProperty* const ArrayProperty = static_cast<const FArrayProperty*>(Stack.ReadProperty());
    FProperty* const IndexProperty = Stack.ReadProperty();
    // Both are variables of the running frame or its object, kept alive while the frame runs. The array is read
    // again on every pass, so a body that shrinks it ends the loop instead of reading past its end.
    const void* const Array = StepToAddress(Context, Stack);
    void* const Element = StepToAddress(Context, Stack);
    int32* const Index = IndexProperty->ContainerPtrToValuePtr<int32>(Stack.Locals);
    const FScriptArrayHelper Helper(ArrayProperty, Array);
    if (!Array || !Element || *Index < 0 || *Index >= Helper.Num())
    {
        Stack.Code = Stack.Node->Script.GetData() + Offset;
        return;
    }
    ArrayProperty->Inner->CopyCompleteValue(Element, Helper.GetRawPtr(*Index));
    ++*Index;
}
} // namespace

void RegisterGraphOpcodes()
{
    static const bool bRegistered = [] {
        GRegisterNative(EX_Wait, &execWait);
        GRegisterNative(EX_WaitUntil, &execWaitUntil);
        GRegisterNative(EX_ArrayNext, &execArrayNext);
        return true;
    }();
    (void)bRegistered;
}
