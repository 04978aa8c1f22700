#pragma once

// Reflected classes that exist only for the VM and graph language tests.

#include "CoreMinimal.h"
#include "UObject/EnumAsByte.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"
#include "ScriptTestTypes.generated.h"

UENUM()
enum class EScriptTestColor : uint8
{
    Red,
    Green,
    Blue,
};

UENUM()
enum EScriptTestStep
{
    STS_First,
    STS_Second,
    STS_Third,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FScriptTestCompleted, FString, Response, bool, Success);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FScriptTestPinged);

class UScriptTestSpeaker;

/** Static functions covering each parameter and result form the thunks handle. */
UCLASS()
class REFLECTIONTESTS_API UScriptTestLibrary : public UObject
{
    GENERATED_BODY()

public:
    /** Writes NewValue to Out, then returns what *WatchedInt holds at that moment (-1 when nothing is watched). */
    UFUNCTION(BlueprintCallable)
    static int32 WriteOutThenReadWatched(int32 NewValue, int32& Out);

    /** Changes its own copy of Text and returns it. */
    UFUNCTION(BlueprintCallable)
    static FString AppendToCopy(FString Text);

    /** Returns Value unchanged: shows how a bool parameter arrives. */
    UFUNCTION(BlueprintCallable)
    static bool PassBool(bool Value);

    /** The step after Step (wrapping). */
    UFUNCTION(BlueprintCallable)
    static TEnumAsByte<EScriptTestStep> NextStep(TEnumAsByte<EScriptTestStep> Step);

    /** The colour with Index, as an out parameter. */
    UFUNCTION(BlueprintCallable)
    static void ColorAt(int32 Index, EScriptTestColor& Color);

    /** Returns Object unchanged. */
    UFUNCTION(BlueprintCallable)
    static UObject* PassObject(UObject* Object);

    /** (X, Y) as a vector. */
    UFUNCTION(BlueprintCallable)
    static FVector2D MakePoint(float X, float Y);

    /** "Hello, <Name>". */
    UFUNCTION(BlueprintCallable)
    static FString Greet(FString Name);

    /** 0 .. Count-1. */
    UFUNCTION(BlueprintCallable)
    static TArray<int32> Range(int32 Count);

    /** The space-separated words of Text, as an out parameter. */
    UFUNCTION(BlueprintCallable)
    static void SplitWords(FString Text, TArray<FString>& Words);

    /** Count new speakers (from MakeSpeaker), the I-th with Calls = I. */
    UFUNCTION(BlueprintCallable)
    static TArray<UScriptTestSpeaker*> MakeSpeakers(int32 Count);

    /** "<A><B>". */
    UFUNCTION(BlueprintCallable)
    static FString Concat(FString A, FString B);

    /** Adds one to Value in place. */
    UFUNCTION(BlueprintCallable)
    static void Increment(int32& Value);

    /** True when A < B. */
    UFUNCTION(BlueprintCallable)
    static bool IsLess(int32 A, int32 B);

    /** A new speaker in the transient package that nothing references; remembered weakly in MadeSpeakers. */
    UFUNCTION(BlueprintCallable)
    static UScriptTestSpeaker* MakeSpeaker();

    /** True while the Index-th speaker made by MakeSpeaker still exists. */
    UFUNCTION(BlueprintCallable)
    static bool IsSpeakerAlive(int32 Index);

    /** Returns "static" whatever object it is called on. */
    UFUNCTION(BlueprintCallable)
    static FString StaticName();

    /** Where WriteOutThenReadWatched looks; set by tests. */
    static int32* WatchedInt;
    /** Every speaker MakeSpeaker made, in order; tests clear it. */
    static TArray<TWeakObjectPtr<UScriptTestSpeaker>> MadeSpeakers;
};

/** A class with a virtual function graphs and C++ subclasses override, and a delegate graphs bind to. */
UCLASS()
class REFLECTIONTESTS_API UScriptTestSpeaker : public UObject
{
    GENERATED_BODY()

public:
    /** "base"; overridden in C++ by UScriptTestLoudSpeaker and by graphs. */
    UFUNCTION(BlueprintCallable)
    virtual FString Speak();

    /** Broadcasts Completed with the arguments. */
    UFUNCTION(BlueprintCallable)
    void Finish(FString Response, bool Success);

    /** Same as UScriptTestLibrary::StaticName, reachable through a speaker variable. */
    UFUNCTION(BlueprintCallable)
    static FString StaticName();

    /** Broadcasts Pinged. */
    UFUNCTION(BlueprintCallable)
    void Ping();

    UPROPERTY(BlueprintAssignable)
    FScriptTestCompleted Completed;

    UPROPERTY(BlueprintAssignable)
    FScriptTestPinged Pinged;

    UPROPERTY(BlueprintReadWrite)
    int32 Calls;
};

/** Overrides Speak in C++ only: script reaches it through the base class's function. */
UCLASS()
class REFLECTIONTESTS_API UScriptTestLoudSpeaker : public UScriptTestSpeaker
{
    GENERATED_BODY()

public:
    FString Speak() override;
};
