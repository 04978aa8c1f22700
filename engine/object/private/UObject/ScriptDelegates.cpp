/*
 * Stores callbacks as a weak object reference plus a function name and resolves the function only
 * when the callback runs, so a binding does not keep its target alive. The multicast form holds a
 * list of these, drops stale entries when one is added or the list is broadcast, and calls the
 * rest in list order.
 */
#include "UObject/ScriptDelegates.h"

#include "UObject/Class.h"
#include "UObject/Object.h"

// Nothing is checked here; a name the object has no function for shows up only as a false result
// from ProcessDelegateInternal.
void FScriptDelegate::BindUFunction(UObject* InObject, const FName& InFunctionName)
{
    Object = InObject;
    FunctionName = InFunctionName;
}

bool FScriptDelegate::IsBound() const
{
    // True means a name is set and the object is alive, not that the function exists.
    return !FunctionName.IsNone() && Object.Get() != nullptr;
}

bool FScriptDelegate::IsBoundToObjectFunction(const UObject* InObject, const FName& InFunctionName) const
{
    return Object == FWeakObjectPtr(InObject) && FunctionName == InFunctionName;
}

UObject* FScriptDelegate::GetUObject() const
{
    return Object.Get();
}

void FScriptDelegate::Unbind()
{
    Object.Reset();
    FunctionName = FName();
}

FString FScriptDelegate::ToString() const
{
    const UObject* Bound = Object.Get();
    FString Result = Bound ? Bound->GetName() : FString(TEXT("None"));
    Result.AppendChar(u'.');
    Result += FunctionName.IsNone() ? FString(TEXT("None")) : FunctionName.ToString();
    return Result;
}

bool FScriptDelegate::ProcessDelegateInternal(void* Parameters) const
{
    UObject* Bound = Object.Get();
    if (!Bound || FunctionName.IsNone())
    {
        return false;
    }
    // Looked up by name on each call. When the target is gone or the function is missing, the
    // result is false and Parameters stays untouched.
    UFunction* Function = Bound->FindFunction(FunctionName);
    if (!Function)
    {
        return false;
    }
    Bound->ProcessEvent(Function, Parameters);
    return true;
}

void FMulticastScriptDelegate::Add(const FScriptDelegate& Delegate)
{
    // Purging here keeps the list from filling with dead entries when it is added to but never
    // broadcast. Duplicates are kept, so a delegate added twice is called twice; AddUnique avoids
    // that.
    CompactInvocationList();
    InvocationList.Add(Delegate);
}

void FMulticastScriptDelegate::AddUnique(const FScriptDelegate& Delegate)
{
    if (!Contains(Delegate))
    {
        Add(Delegate);
    }
}

bool FMulticastScriptDelegate::Contains(const FScriptDelegate& Delegate) const
{
    return InvocationList.Contains(Delegate);
}

bool FMulticastScriptDelegate::Contains(const UObject* InObject, FName InFunctionName) const
{
    for (const FScriptDelegate& Delegate : InvocationList)
    {
        if (Delegate.IsBoundToObjectFunction(InObject, InFunctionName))
        {
            return true;
        }
    }
    return false;
}

void FMulticastScriptDelegate::Remove(const FScriptDelegate& Delegate)
{
    InvocationList.Remove(Delegate);
}

void FMulticastScriptDelegate::Remove(const UObject* InObject, FName InFunctionName)
{
    InvocationList.RemoveAll([InObject, InFunctionName](const FScriptDelegate& Delegate)
                             { return Delegate.IsBoundToObjectFunction(InObject, InFunctionName); });
}

void FMulticastScriptDelegate::RemoveAll(const UObject* InObject)
{
    // Matches on the object alone, so its bindings go whatever their function names.
    const FWeakObjectPtr Target(InObject);
    InvocationList.RemoveAll([&Target](const FScriptDelegate& Delegate) { return Delegate.Object == Target; });
}

void FMulticastScriptDelegate::Clear()
{
    InvocationList.Empty();
}

// A list holding only dead or unnamed entries counts as unbound, even before it has been
// compacted.
bool FMulticastScriptDelegate::IsBound() const
{
    for (const FScriptDelegate& Delegate : InvocationList)
    {
        if (Delegate.IsBound())
        {
            return true;
        }
    }
    return false;
}

TArray<UObject*> FMulticastScriptDelegate::GetAllObjects() const
{
    TArray<UObject*> Result;
    for (const FScriptDelegate& Delegate : InvocationList)
    {
        if (UObject* Bound = Delegate.GetUObject())
        {
            // An object bound through several functions is listed once, at its first position.
            Result.AddUnique(Bound);
        }
    }
    return Result;
}

// An empty list gives "()"; a binding of OnOpen on Door followed by an unbound delegate gives
// "(Door.OnOpen,None.None)".
FString FMulticastScriptDelegate::ToString() const
{
    FString Result(TEXT("("));
    for (int32 Index = 0; Index < InvocationList.Num(); ++Index)
    {
        if (Index > 0)
        {
            Result.AppendChar(u',');
        }
        Result += InvocationList[Index].ToString();
    }
    Result.AppendChar(u')');
    return Result;
}

// Changes the list although it is const, so it must not be called while iterating over
// InvocationList.
void FMulticastScriptDelegate::CompactInvocationList() const
{
    InvocationList.RemoveAll([](const FScriptDelegate& Delegate) { return Delegate.Object.IsStale(); });
}

void FMulticastScriptDelegate::ProcessMulticastDelegateInternal(void* Parameters) const
{
    CompactInvocationList();
    // Handlers may add or remove bindings (or destroy this delegate's owner): call the ones present now, from a
    // copy, and do not touch this delegate afterwards.
    const TArray<FScriptDelegate> Snapshot = InvocationList;
    for (const FScriptDelegate& Delegate : Snapshot)
    {
        // A binding removed by an earlier handler still runs in this round and an added one waits
        // for the next, but a target that has since died is skipped. Each handler receives the
        // same Parameters pointer.
        Delegate.ProcessDelegateInternal(Parameters);
    }
}
