/*
 * Implements the kinds of target a TDelegate can hold, each as a class behind the IDelegateBinding
 * interface, so that the delegate needs just one pointer and virtual calls. A binding stores its
 * callable, plus payload values or an owner where its kind has them, and the caller asks
 * IsSafeToExecute before Execute. Function and method bindings append the payload after the call's
 * arguments through two shared helpers. Lambda, function and raw bindings always report that they
 * can run, while shared-pointer and UObject ones hold weak pointers and report whether the object
 * still exists.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/InvokeAs.h"
#include "Templates/SharedPointer.h"

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

// Only pointers to UObject are used here. The bindings convert their target to UObject*, so the
// bound class must be complete and derive from UObject where such a delegate is created.
class UObject;
/** Defined by the object layer; delegates use it only inside templates, so a declaration suffices here. */
template<class T>
struct TWeakObjectPtr;

namespace UE::Delegates::Private
{
// Maps a class and a plain signature to a method pointer type; bConst says whether the method is
// const.
template<bool bConst, typename Class, typename FuncType>
struct TMemFunPtrType;

// For example, <false, X, void(int32)> gives void (X::*)(int32).
template<typename Class, typename Ret, typename... Args>
struct TMemFunPtrType<false, Class, Ret(Args...)>
{
    using Type = Ret (Class::*)(Args...);
};

// Same mapping with const at the end: void (X::*)(int32) const, which is a distinct type in C++.
template<typename Class, typename Ret, typename... Args>
struct TMemFunPtrType<true, Class, Ret(Args...)>
{
    using Type = Ret (Class::*)(Args...) const;
};

// Specialized for function signatures only; the body-less primary template rejects anything else.
template<typename FuncType>
class IDelegateBinding;

/** One way of calling a function with the delegate's signature; owned by exactly one delegate. */
template<typename Ret, typename... ParamTypes>
class IDelegateBinding<Ret(ParamTypes...)>
{
public:
    // Virtual because TDelegate deletes its binding through this base; without it, payloads and
    // functors in the derived classes would not be destroyed properly.
    virtual ~IDelegateBinding() = default;
    /** An independent copy of this binding. */
    virtual IDelegateBinding* Clone() const = 0;
    /** Whether the target still exists (always true for lambdas, functions and raw objects). */
    virtual bool IsSafeToExecute() const = 0;
    /** Whether the binding can be dropped because its target is gone for good. */
    virtual bool IsCompactable() const { return !IsSafeToExecute(); }
    /** Calls the target; the caller checked IsSafeToExecute. */
    virtual Ret Execute(ParamTypes&&... Params) const = 0;
    /** Address of the bound object, or null when there is none. */
    virtual const void* GetBoundObject() const { return nullptr; }
    /** The bound UObject for UObject and weak-lambda bindings, otherwise null. */
    virtual UObject* GetUObject() const { return nullptr; }
};

// Calls Target with the call's arguments first and the payload after them: Params (3) and Payload
// (7, 9) give Target(3, 7, 9). Indices expands to 0, 1 here, and to nothing for an empty payload.
template<typename Ret, typename Callable, typename PayloadTuple, SIZE_T... Indices, typename... ParamTypes>
Ret InvokeWithPayload(Callable&& Target, PayloadTuple& Payload, std::index_sequence<Indices...>, ParamTypes&&... Params)
{
    // Params are forwarded and may be moved from, but std::get on the tuple reference yields
    // lvalues, so stored values are not moved out and remain for the next call.
    return UE::Core::Private::InvokeAs<Ret>(std::forward<Callable>(Target), std::forward<ParamTypes>(Params)...,
                                            std::get<Indices>(Payload)...);
}

// The method version of the helper above: Object goes right after Method, ahead of the arguments,
// in the order std::invoke uses.
template<typename Ret, typename Callable, typename ObjectPtr, typename PayloadTuple, SIZE_T... Indices,
         typename... ParamTypes>
Ret InvokeMethodWithPayload(Callable Method, ObjectPtr Object, PayloadTuple& Payload, std::index_sequence<Indices...>,
                            ParamTypes&&... Params)
{
    return UE::Core::Private::InvokeAs<Ret>(Method, Object, std::forward<ParamTypes>(Params)...,
                                            std::get<Indices>(Payload)...);
}

template<typename FuncType, typename FunctorType>
class TLambdaBinding;

template<typename Ret, typename... ParamTypes, typename FunctorType>
class TLambdaBinding<Ret(ParamTypes...), FunctorType> final : public IDelegateBinding<Ret(ParamTypes...)>
{
public:
    // A template so that the functor can be either copied or moved in. When Clone passes a const
    // binding, the ordinary copy constructor matches equally well and wins as a non-template.
    template<typename F>
    explicit TLambdaBinding(F&& InFunctor) : Functor(std::forward<F>(InFunctor))
    {
    }

    // Being virtual, this is compiled for every functor type bound, so functors must be copyable:
    // a lambda that captures a std::unique_ptr by value does not compile, even if the delegate is
    // never copied.
    IDelegateBinding<Ret(ParamTypes...)>* Clone() const override { return new TLambdaBinding(*this); }
    bool IsSafeToExecute() const override { return true; }
    Ret Execute(ParamTypes&&... Params) const override
    {
        return UE::Core::Private::InvokeAs<Ret>(Functor, std::forward<ParamTypes>(Params)...);
    }

private:
    // Mutable because Execute is const while a lambda declared mutable has a non-const call
    // operator. Its state carries over between calls, and a clone starts from the state at the
    // time of copying.
    mutable FunctorType Functor;
};

template<typename FuncType, typename... VarTypes>
class TStaticBinding;

template<typename Ret, typename... ParamTypes, typename... VarTypes>
class TStaticBinding<Ret(ParamTypes...), VarTypes...> final : public IDelegateBinding<Ret(ParamTypes...)>
{
public:
    using FFunctionPtr = Ret (*)(ParamTypes..., VarTypes...);

    // Vars arrive by value and are moved into the tuple, so the binding has its own payload.
    TStaticBinding(FFunctionPtr InFunction, VarTypes... Vars) : Function(InFunction), Payload(std::move(Vars)...)
    {
        // Caught at bind time, where the mistake is made, rather than at a later call.
        check(Function != nullptr);
    }

    IDelegateBinding<Ret(ParamTypes...)>* Clone() const override { return new TStaticBinding(*this); }
    bool IsSafeToExecute() const override { return true; }
    Ret Execute(ParamTypes&&... Params) const override
    {
        return InvokeWithPayload<Ret>(Function, Payload, std::index_sequence_for<VarTypes...>(),
                                      std::forward<ParamTypes>(Params)...);
    }

private:
    FFunctionPtr Function;
    // Mutable so that the const Execute can pass the elements on as non-const lvalues.
    mutable std::tuple<VarTypes...> Payload;
};

template<bool bConst, typename UserClass, typename FuncType, typename... VarTypes>
class TRawMethodBinding;

template<bool bConst, typename UserClass, typename Ret, typename... ParamTypes, typename... VarTypes>
class TRawMethodBinding<bConst, UserClass, Ret(ParamTypes...), VarTypes...> final
    : public IDelegateBinding<Ret(ParamTypes...)>
{
public:
    using FMethodPtr =
        typename TMemFunPtrType<bConst, std::remove_const_t<UserClass>, Ret(ParamTypes..., VarTypes...)>::Type;

    // Stores the bare pointer and takes no ownership of the object.
    TRawMethodBinding(UserClass* InObject, FMethodPtr InMethod, VarTypes... Vars)
        : Object(InObject), Method(InMethod), Payload(std::move(Vars)...)
    {
        check(Object != nullptr && Method != nullptr);
    }

    IDelegateBinding<Ret(ParamTypes...)>* Clone() const override { return new TRawMethodBinding(*this); }
    // Nothing tracks the object, so a destroyed one is not noticed here: unbind the delegate
    // before the object goes away.
    bool IsSafeToExecute() const override { return true; }
    Ret Execute(ParamTypes&&... Params) const override
    {
        return InvokeMethodWithPayload<Ret>(Method, Object, Payload, std::index_sequence_for<VarTypes...>(),
                                            std::forward<ParamTypes>(Params)...);
    }
    // Returns the address given at bind time, which is what IsBoundToObject compares with.
    const void* GetBoundObject() const override { return Object; }

private:
    UserClass* Object;
    FMethodPtr Method;
    // Copied by Clone, so each copy of the delegate has its own values.
    mutable std::tuple<VarTypes...> Payload;
};

template<bool bConst, typename UserClass, typename FuncType, typename... VarTypes>
class TSPMethodBinding;

template<bool bConst, typename UserClass, typename Ret, typename... ParamTypes, typename... VarTypes>
class TSPMethodBinding<bConst, UserClass, Ret(ParamTypes...), VarTypes...> final
    : public IDelegateBinding<Ret(ParamTypes...)>
{
public:
    using FMethodPtr =
        typename TMemFunPtrType<bConst, std::remove_const_t<UserClass>, Ret(ParamTypes..., VarTypes...)>::Type;

    // InObject is strong only during construction; the member keeps a weak reference.
    TSPMethodBinding(const TSharedPtr<UserClass>& InObject, FMethodPtr InMethod, VarTypes... Vars)
        : Object(InObject), Method(InMethod), Payload(std::move(Vars)...)
    {
        check(InObject.IsValid() && Method != nullptr);
    }

    IDelegateBinding<Ret(ParamTypes...)>* Clone() const override { return new TSPMethodBinding(*this); }
    // A momentary answer: another owner may release the object right after it, which is why
    // Execute pins the object again.
    bool IsSafeToExecute() const override { return Object.IsValid(); }
    Ret Execute(ParamTypes&&... Params) const override
    {
        // Keep the object alive for the whole call, even if the last outside reference goes meanwhile.
        const TSharedPtr<UserClass> Pinned = Object.Pin();
        // A void call can be skipped if the object is gone, but a call with a result has nothing
        // to return, so the two cases need separate code.
        if constexpr (std::is_void_v<Ret>)
        {
            // Tested again even though the caller checked, since the last reference may have been
            // dropped in between; the call then does nothing.
            if (Pinned.IsValid())
            {
                InvokeMethodWithPayload<Ret>(Method, Pinned.Get(), Payload, std::index_sequence_for<VarTypes...>(),
                                             std::forward<ParamTypes>(Params)...);
            }
        }
        else
        {
            // Callers of value-returning delegates must make sure the object is alive, for
            // instance by holding a reference around the check and the call.
            checkf(Pinned.IsValid(), "Executing a delegate whose shared object is gone");
            return InvokeMethodWithPayload<Ret>(Method, Pinned.Get(), Payload, std::index_sequence_for<VarTypes...>(),
                                                std::forward<ParamTypes>(Params)...);
        }
    }
    // The pin lasts only for this expression, so the address is fit for comparing, not for
    // dereferencing. It is null once the object is gone.
    const void* GetBoundObject() const override { return Object.Pin().Get(); }

private:
    // Weak, so that an object holding a delegate bound to itself does not keep itself alive in a
    // cycle.
    TWeakPtr<UserClass> Object;
    FMethodPtr Method;
    mutable std::tuple<VarTypes...> Payload;
};

template<bool bConst, typename UserClass, typename FuncType, typename... VarTypes>
class TUObjectMethodBinding;

template<bool bConst, typename UserClass, typename Ret, typename... ParamTypes, typename... VarTypes>
class TUObjectMethodBinding<bConst, UserClass, Ret(ParamTypes...), VarTypes...> final
    : public IDelegateBinding<Ret(ParamTypes...)>
{
public:
    using FObjectType = std::remove_const_t<UserClass>;
    using FMethodPtr = typename TMemFunPtrType<bConst, FObjectType, Ret(ParamTypes..., VarTypes...)>::Type;

    // Object is left out of the initializer list and set in the body, after the pointer has been
    // checked.
    TUObjectMethodBinding(UserClass* InObject, FMethodPtr InMethod, VarTypes... Vars)
        : Method(InMethod), Payload(std::move(Vars)...)
    {
        check(InObject != nullptr && Method != nullptr);
        // The weak pointer is kept to the non-const class for const and non-const targets alike.
        // Constness is still respected, because the factories accept a const object only with a
        // const method.
        Object = const_cast<FObjectType*>(InObject);
    }

    IDelegateBinding<Ret(ParamTypes...)>* Clone() const override { return new TUObjectMethodBinding(*this); }
    // Turns false once the weak pointer no longer resolves, which also makes the binding
    // compactable through the base class.
    bool IsSafeToExecute() const override { return Object.IsValid(); }
    Ret Execute(ParamTypes&&... Params) const override
    {
        // Garbage-collected objects are not pinned: the caller runs on the game thread between collections.
        FObjectType* Target = Object.Get();
        checkf(Target != nullptr, "Executing a delegate whose object is gone");
        return InvokeMethodWithPayload<Ret>(Method, Target, Payload, std::index_sequence_for<VarTypes...>(),
                                            std::forward<ParamTypes>(Params)...);
    }
    const void* GetBoundObject() const override { return Object.Get(); }
    // Lets a delegate's user find the target as a UObject; null after the object is gone.
    UObject* GetUObject() const override { return Object.Get(); }

private:
    TWeakObjectPtr<FObjectType> Object;
    FMethodPtr Method;
    mutable std::tuple<VarTypes...> Payload;
};

template<typename UserClass, typename FuncType, typename FunctorType>
class TWeakLambdaBinding;

template<typename UserClass, typename Ret, typename... ParamTypes, typename FunctorType>
class TWeakLambdaBinding<UserClass, Ret(ParamTypes...), FunctorType> final : public IDelegateBinding<Ret(ParamTypes...)>
{
public:
    using FObjectType = std::remove_const_t<UserClass>;

    // The owner comes before the functor, and the functor's type is deduced separately so that it
    // can be moved in.
    template<typename F>
    TWeakLambdaBinding(UserClass* InOwner, F&& InFunctor) : Functor(std::forward<F>(InFunctor))
    {
        // Without an owner the binding could never run, so null is refused at once.
        check(InOwner != nullptr);
        Owner = const_cast<FObjectType*>(InOwner);
    }

    IDelegateBinding<Ret(ParamTypes...)>* Clone() const override { return new TWeakLambdaBinding(*this); }
    bool IsSafeToExecute() const override { return Owner.IsValid(); }
    // Does not test Owner itself: the caller must have asked IsSafeToExecute just before, as
    // TDelegate's Execute and ExecuteIfBound do.
    Ret Execute(ParamTypes&&... Params) const override
    {
        return UE::Core::Private::InvokeAs<Ret>(Functor, std::forward<ParamTypes>(Params)...);
    }
    // The owner counts as the bound object, so IsBoundToObject finds weak lambdas by their owner,
    // unlike plain lambdas, which report null.
    const void* GetBoundObject() const override { return Owner.Get(); }
    UObject* GetUObject() const override { return Owner.Get(); }

private:
    // Used only to decide whether the functor may run; it does not keep the owner alive.
    TWeakObjectPtr<FObjectType> Owner;
    // Mutable for the same reason as in TLambdaBinding: Execute is const, the functor's call
    // operator may not be.
    mutable FunctorType Functor;
};
} // namespace UE::Delegates::Private
