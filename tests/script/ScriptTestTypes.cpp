/*
 * Supplies native functions with easily predicted results, so that a test can tell whether
 * arguments, out parameters, return values and delegates pass correctly between graphs and C++.
 * Most functions depend on their arguments alone. The exceptions share two statics: a watched
 * integer that a test points somewhere, and a weak list which records speakers as they are made
 * and later tells whether they still exist.
 */
#include "ScriptTestTypes.h"

#include "UObject/Package.h"

int32* UScriptTestLibrary::WatchedInt = nullptr;
TArray<TWeakObjectPtr<UScriptTestSpeaker>> UScriptTestLibrary::MadeSpeakers;

int32 UScriptTestLibrary::WriteOutThenReadWatched(int32 NewValue, int32& Out)
{
    // The write must come before the read. If WatchedInt points at the variable passed as Out, a
    // NewValue of 7 returns 7 only when Out is that variable itself and not a temporary copy.
    Out = NewValue;
    return WatchedInt ? *WatchedInt : -1;
}

FString UScriptTestLibrary::AppendToCopy(FString Text)
{
    Text += TEXT("!");
    return Text;
}

bool UScriptTestLibrary::PassBool(bool Value)
{
    return Value;
}

TEnumAsByte<EScriptTestStep> UScriptTestLibrary::NextStep(TEnumAsByte<EScriptTestStep> Step)
{
    // The remainder wraps the last step to the first: STS_Third is 2, and (2 + 1) % 3 is 0,
    // STS_First.
    return static_cast<EScriptTestStep>((static_cast<int32>(Step.GetValue()) + 1) % 3);
}

void UScriptTestLibrary::ColorAt(int32 Index, EScriptTestColor& Color)
{
    Color = static_cast<EScriptTestColor>(Index % 3);
}

UObject* UScriptTestLibrary::PassObject(UObject* Object)
{
    return Object;
}

FVector2D UScriptTestLibrary::MakePoint(float X, float Y)
{
    return FVector2D(X, Y);
}

FString UScriptTestLibrary::Greet(FString Name)
{
    return FString(TEXT("Hello, ")) + Name;
}

TArray<int32> UScriptTestLibrary::Range(int32 Count)
{
    TArray<int32> Result;
    for (int32 Index = 0; Index < Count; ++Index)
    {
        Result.Add(Index);
    }
    return Result;
}

void UScriptTestLibrary::Increment(int32& Value)
{
    ++Value;
}

bool UScriptTestLibrary::IsLess(int32 A, int32 B)
{
    return A < B;
}

void UScriptTestLibrary::SplitWords(FString Text, TArray<FString>& Words)
{
    // Whatever the caller's array held before is dropped, so the result depends on Text alone.
    Words.Empty();
    FString Word;
    for (const TCHAR C : Text)
    {
        if (C != TEXT(' '))
        {
            Word.AppendChar(C);
            continue;
        }
        // Leading or repeated spaces add no empty words: " a  b" gives "a" and "b".
        if (!Word.IsEmpty())
        {
            Words.Add(Word);
        }
        Word.Empty();
    }
    // The last word has no space after it to trigger the add in the loop.
    if (!Word.IsEmpty())
    {
        Words.Add(Word);
    }
}

TArray<UScriptTestSpeaker*> UScriptTestLibrary::MakeSpeakers(int32 Count)
{
    TArray<UScriptTestSpeaker*> Result;
    for (int32 Index = 0; Index < Count; ++Index)
    {
        UScriptTestSpeaker* Speaker = MakeSpeaker();
        Speaker->Calls = Index;
        Result.Add(Speaker);
    }
    return Result;
}

FString UScriptTestLibrary::Concat(FString A, FString B)
{
    return A + B;
}

UScriptTestSpeaker* UScriptTestLibrary::MakeSpeaker()
{
    UScriptTestSpeaker* Speaker = NewObject<UScriptTestSpeaker>();
    MadeSpeakers.Add(TWeakObjectPtr<UScriptTestSpeaker>(Speaker));
    return Speaker;
}

bool UScriptTestLibrary::IsSpeakerAlive(int32 Index)
{
    // The index check comes first, so an index that was never handed out reads as false, just like
    // a collected speaker.
    return MadeSpeakers.IsValidIndex(Index) && MadeSpeakers[Index].IsValid();
}

FString UScriptTestLibrary::StaticName()
{
    return FString(TEXT("static"));
}

FString UScriptTestSpeaker::Speak()
{
    ++Calls;
    return FString(TEXT("base"));
}

void UScriptTestSpeaker::Finish(FString Response, bool Success)
{
    Completed.Broadcast(Response, Success);
}

void UScriptTestSpeaker::Ping()
{
    Pinged.Broadcast();
}

FString UScriptTestSpeaker::StaticName()
{
    return FString(TEXT("static"));
}

FString UScriptTestLoudSpeaker::Speak()
{
    // The base version is not called, so the override has to count its own call.
    ++Calls;
    return FString(TEXT("loud"));
}
