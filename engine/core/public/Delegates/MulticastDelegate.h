#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Delegates/DelegateHandle.h"
#include "Delegates/Delegate.h"
#include "Templates/SharedPointer.h"

#include <type_traits>
#include <utility>

template<typename FuncType>
class TDelegate;

template<typename FuncType>
class TMulticastDelegate;

/**
 * A native multicast delegate: any number of bindings, all called by Broadcast in the order they were added.
 * Handlers may add or remove bindings (their own included) while a broadcast runs: removed ones are not called
 * again, added ones are called from the next broadcast on.
 */
template<typename... ParamTypes>
class TMulticastDelegate<void(ParamTypes...)>
{
public:
    using FDelegate = TDelegate<void(ParamTypes...)>;

    TMulticastDelegate() = default;

    /** Adds a bound delegate; returns the handle that removes it. An unbound delegate is ignored (invalid handle). */
    FDelegateHandle Add(const FDelegate& Delegate) { return AddEntry(FDelegate(Delegate)); }
    FDelegateHandle Add(FDelegate&& Delegate) { return AddEntry(std::move(Delegate)); }

    template<typename FunctorType>
    FDelegateHandle AddLambda(FunctorType&& Functor)
    {
        return AddEntry(FDelegate::CreateLambda(std::forward<FunctorType>(Functor)));
    }

    template<typename... VarTypes>
    FDelegateHandle AddStatic(std::type_identity_t<void (*)(ParamTypes..., VarTypes...)> Function, VarTypes... Vars)
    {
        return AddEntry(FDelegate::template CreateStatic<VarTypes...>(Function, std::move(Vars)...));
    }

    template<typename UserClass, typename MethodType, typename... VarTypes>
    FDelegateHandle AddRaw(UserClass* Object, MethodType Method, VarTypes... Vars)
    {
        return AddEntry(FDelegate::template CreateRaw<UserClass, VarTypes...>(Object, Method, std::move(Vars)...));
    }

    template<typename UserClass, typename MethodType, typename... VarTypes>
    FDelegateHandle AddSP(const TSharedRef<UserClass>& Object, MethodType Method, VarTypes... Vars)
    {
        return AddEntry(FDelegate::template CreateSP<UserClass, VarTypes...>(Object, Method, std::move(Vars)...));
    }

    template<typename UserClass, typename MethodType, typename... VarTypes>
    FDelegateHandle AddSP(const TSharedPtr<UserClass>& Object, MethodType Method, VarTypes... Vars)
    {
        return AddEntry(FDelegate::template CreateSP<UserClass, VarTypes...>(Object, Method, std::move(Vars)...));
    }

    template<typename UserClass, typename MethodType, typename... VarTypes>
    FDelegateHandle AddSP(UserClass* Object, MethodType Method, VarTypes... Vars)
    {
        return AddEntry(FDelegate::template CreateSP<UserClass, VarTypes...>(Object, Method, std::move(Vars)...));
    }

    template<typename UserClass, typename MethodType, typename... VarTypes>
    FDelegateHandle AddUObject(UserClass* Object, MethodType Method, VarTypes... Vars)
    {
        return AddEntry(FDelegate::template CreateUObject<UserClass, VarTypes...>(Object, Method, std::move(Vars)...));
    }

    template<typename UserClass, typename FunctorType>
    FDelegateHandle AddWeakLambda(UserClass* Owner, FunctorType&& Functor)
    {
        return AddEntry(FDelegate::CreateWeakLambda(Owner, std::forward<FunctorType>(Functor)));
    }

    /** Removes the binding with Handle; returns whether there was one. */
    bool Remove(FDelegateHandle Handle)
    {
        if (!Handle.IsValid())
        {
            return false;
        }
        for (int32 Index = 0; Index < Entries.Num(); ++Index)
        {
            FEntry& Entry = Entries[Index];
            if (!Entry.bRemoved && Entry.Handle == Handle)
            {
                RemoveEntry(Index);
                return true;
            }
        }
        return false;
    }

    /** Removes every binding whose object is Object; returns how many went. */
    int32 RemoveAll(const void* Object)
    {
        int32 Removed = 0;
        for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
        {
            FEntry& Entry = Entries[Index];
            if (!Entry.bRemoved && Entry.Delegate.IsBoundToObject(Object))
            {
                RemoveEntry(Index);
                ++Removed;
            }
        }
        return Removed;
    }

    /** Removes every binding. */
    void Clear()
    {
        if (BroadcastDepth > 0)
        {
            for (FEntry& Entry : Entries)
            {
                Entry.bRemoved = true;
            }
            bNeedsCompaction = true;
        }
        else
        {
            Entries.Empty();
        }
    }

    /** Whether at least one binding would run. */
    bool IsBound() const
    {
        for (const FEntry& Entry : Entries)
        {
            if (!Entry.bRemoved && Entry.Delegate.IsBound())
            {
                return true;
            }
        }
        return false;
    }

    bool IsBoundToObject(const void* Object) const
    {
        for (const FEntry& Entry : Entries)
        {
            if (!Entry.bRemoved && Entry.Delegate.IsBoundToObject(Object))
            {
                return true;
            }
        }
        return false;
    }

    /** Calls every binding whose target still exists, in the order they were added. */
    void Broadcast(ParamTypes... Params) const
    {
        ++BroadcastDepth;
        // Only the bindings present now run; the array may grow (and move) while handlers run.
        const int32 Count = Entries.Num();
        for (int32 Index = 0; Index < Count; ++Index)
        {
            if (!Entries[Index].bRemoved)
            {
                // Removals during a broadcast only mark entries, so a running binding is never destroyed under itself.
                Entries[Index].Delegate.ExecuteIfBound(Params...);
            }
        }
        if (--BroadcastDepth == 0 && bNeedsCompaction)
        {
            Entries.RemoveAll([](const FEntry& Entry) { return Entry.bRemoved; });
            bNeedsCompaction = false;
        }
    }

private:
    struct FEntry
    {
        FDelegate Delegate;
        FDelegateHandle Handle;
        bool bRemoved = false;
    };

    FDelegateHandle AddEntry(FDelegate&& Delegate)
    {
        if (!Delegate.IsBound())
        {
            return FDelegateHandle();
        }
        const FDelegateHandle Handle(FDelegateHandle::GenerateNewHandle);
        Entries.Add(FEntry{std::move(Delegate), Handle, false});
        return Handle;
    }

    void RemoveEntry(int32 Index)
    {
        if (BroadcastDepth > 0)
        {
            // The binding may be running right now: keep it alive until the broadcast ends.
            Entries[Index].bRemoved = true;
            bNeedsCompaction = true;
        }
        else
        {
            Entries.RemoveAt(Index);
        }
    }

    mutable TArray<FEntry> Entries;
    mutable int32 BroadcastDepth = 0;
    mutable bool bNeedsCompaction = false;
};
