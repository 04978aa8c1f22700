// Measures one GetPointOnCircle evaluation three ways in the same run and prints the ratios against the inline
// arithmetic:
//   InlineArithmetic  the function's arithmetic written out (the baseline, a);
//   ProcessEvent      the UFunction called through ProcessEvent on the class default object with a parameter
//                     block (b);
//   GraphStatement    the graph statement `P = VX_Math.GetPointOnCircle(C, R, A)` (c). The statement sits in a
//                     `repeat` loop of a graph function that runs BatchSize times per ProcessEvent, so the cost of
//                     entering the function is spread over the batch; GraphEmptyLoop runs the same loop without the
//                     statement, and the "statement only" ratio subtracts it.

#include "RatioReporter.h"
#include "Script/GraphCompiler.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "VX_Math.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
constexpr int32 BatchSize = 1000;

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

void InlineArithmetic(benchmark::State& State)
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

void ProcessEvent(benchmark::State& State)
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
    auto Set = [Object](const char* Name, const void* Value) {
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

void GraphStatement(benchmark::State& State)
{
    RunLoopGraph(State, "        P = VX_Math.GetPointOnCircle(C, R, A)\n");
}

void GraphEmptyLoop(benchmark::State& State)
{
    RunLoopGraph(State, "");
}

BENCHMARK(InlineArithmetic);
BENCHMARK(ProcessEvent);
BENCHMARK(GraphStatement);
BENCHMARK(GraphEmptyLoop);

} // namespace

int main(int ArgC, char** ArgV)
{
    return RunEngineBenchmarks(ArgC, ArgV, [](const FRatioReporter& Reporter) {
        const auto Time = [&Reporter](const char* Name) { return Reporter.Time(Name); };
        const double Baseline = Time("InlineArithmetic");
        if (Baseline > 0.0)
        {
            std::printf("ratio ProcessEvent/InlineArithmetic (b/a): %.2f\n", Time("ProcessEvent") / Baseline);
            std::printf("ratio GraphStatement/InlineArithmetic (c/a): %.2f\n", Time("GraphStatement") / Baseline);
            std::printf("ratio (GraphStatement-GraphEmptyLoop)/InlineArithmetic (statement only): %.2f\n",
                        (Time("GraphStatement") - Time("GraphEmptyLoop")) / Baseline);
        }
    });
}
