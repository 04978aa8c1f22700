#include "Script/GraphOpcodes.h"

#include "Engine/Engine.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "HAL/PlatformProcess.h"
#include "UObject/ScriptMacros.h"
#include "UObject/Stack.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace
{
FGraphRunLimits GRunLimits;
std::atomic<int64> GStepsLeft{0};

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
    if (GRunLimits.bWaitsTickEngine && !Stack.IsStopped())
    {
        PumpEngine(Seconds, nullptr);
    }
}

DEFINE_FUNCTION(execWaitUntil)
{
    Stack.MostRecentPropertyAddress = nullptr;
    Stack.Step(Context, nullptr);
    // The flag is a variable of the running frame or its object, both kept alive while the frame runs.
    const bool* const Flag = reinterpret_cast<const bool*>(Stack.MostRecentPropertyAddress);
    float Timeout = 0.0f;
    Stack.Step(Context, &Timeout);
    if (Stack.IsStopped() || (Flag && *Flag) || !GRunLimits.bWaitsTickEngine)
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
    if (Stack.IsStopped())
    {
        // A bad token in the array or element expression stopped the frame: jumping to the loop's end would run it on.
        return;
    }
    const FScriptArrayHelper Helper(ArrayProperty, Array);
    if (!Array || !Element || *Index < 0 || *Index >= Helper.Num())
    {
        Stack.Code = Stack.Node->Script.GetData() + Offset;
        return;
    }
    ArrayProperty->Inner->CopyCompleteValue(Element, Helper.GetRawPtr(*Index));
    ++*Index;
}
DEFINE_FUNCTION(execTakeStep)
{
    P_FINISH;
    const bool bAllowed = GRunLimits.MaxSteps <= 0 || GStepsLeft.fetch_sub(1) > 0;
    if (RESULT_PARAM)
    {
        *static_cast<bool*>(RESULT_PARAM) = bAllowed;
    }
}
} // namespace

void FGraphCompiler::SetRunLimits(const FGraphRunLimits& Limits)
{
    GRunLimits = Limits;
    GStepsLeft = Limits.MaxSteps;
}

const FGraphRunLimits& GetGraphRunLimits()
{
    return GRunLimits;
}

UFunction* GetGraphStepFunction()
{
    static UFunction* const Function = []
    {
        // Outside every class, so no graph can name it; rooted, so it lives as long as the object system.
        UFunction* const Made =
            NewObject<UFunction>(GetTransientPackage(), UFunction::StaticClass(), FName("$GraphTakeStep"), RF_Public);
        Made->AddToRoot();
        Made->AddProperty(new FBoolProperty(Made, FName("ReturnValue"),
                                            CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_ZeroConstructor));
        Made->FunctionFlags = FUNC_Native | FUNC_Static | FUNC_Final | FUNC_Public;
        Made->SetNativeFunc(&execTakeStep);
        Made->StaticLink();
        return Made;
    }();
    return Function;
}

void RegisterGraphOpcodes()
{
    static const bool bRegistered = []
    {
        GRegisterNative(EX_Wait, &execWait);
        GRegisterNative(EX_WaitUntil, &execWaitUntil);
        GRegisterNative(EX_ArrayNext, &execArrayNext);
        return true;
    }();
    (void)bRegistered;
}
