// Measures one GetPointOnCircle evaluation three ways in the same run and prints the ratios against the inline
// arithmetic:
//   InlineArithmetic  the function's arithmetic written out (the baseline, a);
//   ProcessEvent      the UFunction called through ProcessEvent on the class default object with a parameter
//                     block (b);
//   GraphStatement    the graph statement `P = VX_Math.GetPointOnCircle(C, R, A)` (c). The statement sits in a
//                     `repeat` loop of a graph function that runs BatchSize times per ProcessEvent, so the cost of
//                     entering the function is spread over the batch; GraphEmptyLoop runs the same loop without the
//                     statement, and the "statement only" ratio subtracts it.
//
// What the figures mean. All three are measured the same way, as throughput: consecutive evaluations are
// independent (as in a loop over many points), so the processor may overlap one evaluation with the next. The
// inline loop is short enough for several sincosf calls to be in flight at once; the call paths are not, which is
// most of what the ratios show. They are not the latency of one evaluation whose result the next one waits for.
//
// Why the figures are stable. Each one is the median of StackPositions short repetitions, and the repetitions of
// the four benchmarks run interleaved in random order:
// - A load that comes and goes on a shared machine (other builds) now falls on all four benchmarks alike, and the
//   median drops the samples it disturbed. Before, each benchmark was one half-second sample taken at its own
//   moment, and the baseline is the one a co-running load hurts most: its speed comes from overlapping several
//   sincosf calls, which needs the core's out-of-order resources to itself. One disturbed baseline sample halves
//   every ratio, which is the low mode of the run-to-run bimodality seen on another machine (1.6 against 3.2,
//   same binary). Seen here during heavy builds: single runs timed the baseline at 8 to 10 ns instead of 4.7
//   while ProcessEvent stayed at 15.5 to 16, ratios 1.6 to 1.9, none of it repeatable.
// - Each repetition runs with the stack moved down by the next step of a walk through a 4 KiB page. The stack's
//   place in its page is random at each start (address-space randomisation), and some loops run at a speed that
//   depends on it, through stalls tied to the addresses of their stores and loads (sincosf returns its results
//   through pointers to the stack). On the machine these notes come from, the throughput loop runs at 4.70 ns at
//   every 16-byte position, but the same arithmetic as a dependent chain takes 19, 24 or 28 ns by position;
//   other processors differ. Walking the page gives every run the same mix of positions.
// - Code placement is fixed for a given binary (the engine is linked statically and libm is mapped page-aligned),
//   so it does not vary from run to run. It does move figures by up to a tenth between builds (GraphEmptyLoop
//   went from 4.4 to 5.0 ns when unrelated code moved): compare builds with that margin in mind.

#include "BenchSetup.h"
#include "Script/GraphCompiler.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "VX_Math.h"

#include <benchmark/benchmark.h>

#include <alloca.h>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr int32 BatchSize = 1000;
// Repetitions per benchmark, each at its own stack position; the reported figure is their median.
constexpr int32 StackPositions = 64;
// The stack walks a 4 KiB page in steps of 41 * 16 bytes: 41 is odd, so 256 runs reach every 16-byte position once,
// and consecutive runs land far apart.
constexpr int64 StackPageSize = 4096;
constexpr int64 StackStep = 41 * 16;
// Each repetition is short; 64 of them give a stable median within a few seconds.
constexpr double SecondsPerRepetition = 0.01;

const FVector2D Center(12.5, -3.25);
const float Radius = 4.0f;
const float AngleDegrees = 33.0f;

struct FCircleParms
{
    FVector2D center;
    float radius;
    float angleDegrees;
    FVector2D ReturnValue;
};

FORCENOINLINE void InlineArithmetic(benchmark::State& State)
{
    FVector2D C = Center;
    float R = Radius;
    float Degrees = AngleDegrees;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(C);
        benchmark::DoNotOptimize(R);
        benchmark::DoNotOptimize(Degrees);
        const float Angle = Degrees * 0.017453292f;
        float Sin = 0.0f;
        float Cos = 0.0f;
        sincosf(Angle, &Sin, &Cos);
        FVector2D Point(static_cast<float>(static_cast<double>(Cos * R) + C.X),
                        static_cast<float>(static_cast<double>(Sin * R) + C.Y));
        benchmark::DoNotOptimize(Point);
    }
}

FORCENOINLINE void ProcessEvent(benchmark::State& State)
{
    UClass* const Class = UVX_Math::StaticClass();
    UFunction* const Function = Class->FindFunctionByName(FName("GetPointOnCircle"));
    UObject* const Default = Class->GetDefaultObject();
    if (!Function || Function->ParmsSize != sizeof(FCircleParms))
    {
        State.SkipWithError("GetPointOnCircle is missing or has another layout");
        return;
    }
    FCircleParms Parms{Center, Radius, AngleDegrees, FVector2D()};
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Parms);
        Default->ProcessEvent(Function, &Parms);
        benchmark::DoNotOptimize(Parms.ReturnValue);
    }
}

/** An instance of a graph whose function Loop repeats Statement N times, or null (with an error) on failure. */
UObject* MakeLoopGraph(benchmark::State& State, const char* Statement)
{
    const std::string Source = std::string("var C: Vector2D\nvar R: float\nvar A: float\nvar P: Vector2D\nvar N: int\n"
                                           "function Loop()\n    repeat N\n") +
                               Statement + "    end\nend\n";
    UClass* Class = nullptr;
    FString Error;
    if (!FGraphCompiler::CompileText(StringFromUTF8(Source), TEXT("Bench.graph"), Class, Error))
    {
        State.SkipWithError(StringToUTF8(Error).c_str());
        return nullptr;
    }
    UObject* const Object = NewObject<UObject>(GetTransientPackage(), Class);
    Object->AddToRoot();
    auto Set = [Object](const char* Name, const void* Value)
    {
        FProperty* Property = Object->GetClass()->FindPropertyByName(FName(Name));
        Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Object), Value);
    };
    Set("C", &Center);
    Set("R", &Radius);
    Set("A", &AngleDegrees);
    Set("N", &BatchSize);
    return Object;
}

void RunLoopGraph(benchmark::State& State, const char* Statement)
{
    UObject* const Object = MakeLoopGraph(State, Statement);
    if (!Object)
    {
        return;
    }
    UFunction* const Loop = Object->FindFunction(FName("Loop"));
    while (State.KeepRunningBatch(BatchSize))
    {
        Object->ProcessEvent(Loop, nullptr);
    }
    Object->RemoveFromRoot();
}

FORCENOINLINE void GraphStatement(benchmark::State& State)
{
    RunLoopGraph(State, "        P = VX_Math.GetPointOnCircle(C, R, A)\n");
}

FORCENOINLINE void GraphEmptyLoop(benchmark::State& State)
{
    RunLoopGraph(State, "");
}

/** Runs Body with the stack moved down by the next step of its walk through a page (a walk of its own per Body). */
template<void (*Body)(benchmark::State&)>
void AtNextStackPosition(benchmark::State& State)
{
    static int64 Run = 0;
    const int64 Offset = (Run++ * StackStep) % StackPageSize;
    char* const Pad = static_cast<char*>(alloca(static_cast<size_t>(Offset) + 16));
    benchmark::DoNotOptimize(Pad);
    Body(State);
    // Keeps the pad alive until Body has returned, so its frame really lies below it.
    benchmark::DoNotOptimize(Pad);
}

template<void (*Body)(benchmark::State&)>
void Register(const char* Name)
{
    benchmark::RegisterBenchmark(Name, &AtNextStackPosition<Body>)
        ->Repetitions(StackPositions)
        ->MinTime(SecondsPerRepetition)
        ->ReportAggregatesOnly(true);
}

} // namespace

int main(int ArgC, char** ArgV)
{
    // Interleaving is on unless the command line says otherwise (a later flag wins).
    if (!BenchSetup::Initialize(ArgC, ArgV, {.EngineCommandLine = nullptr}))
    {
        return 1;
    }
    Register<&InlineArithmetic>("InlineArithmetic");
    Register<&ProcessEvent>("ProcessEvent");
    Register<&GraphStatement>("GraphStatement");
    Register<&GraphEmptyLoop>("GraphEmptyLoop");
    FRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);

    const auto Time = [&Reporter](const char* Name) { return Reporter.Time(Name); };
    const double Baseline = Time("InlineArithmetic");
    if (Baseline > 0.0)
    {
        std::printf("ratio ProcessEvent/InlineArithmetic (b/a): %.2f\n", Time("ProcessEvent") / Baseline);
        std::printf("ratio GraphStatement/InlineArithmetic (c/a): %.2f\n", Time("GraphStatement") / Baseline);
        std::printf("ratio (GraphStatement-GraphEmptyLoop)/InlineArithmetic (statement only): %.2f\n",
                    (Time("GraphStatement") - Time("GraphEmptyLoop")) / Baseline);
    }
    BenchSetup::Shutdown();
    return 0;
}
