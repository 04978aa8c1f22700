/*
 * Gives code one value type for "something to call later": a signature such as void(int32) is
 * fixed by the type, while the target is chosen at run time. Each Create factory allocates a
 * binding object from DelegateInstances.h and wraps it in a TDelegate, which owns it alone; the
 * matching Bind method builds such a temporary and moves it over the current delegate. Execute
 * passes its arguments through the binding's virtual call, which appends the payload stored at
 * bind time. The binding pointer and the handle change together, so copy, move and Unbind must
 * handle both. The macros at the end only name delegate types.
 */
#pragma once

#include "CoreTypes.h"
#include "Delegates/DelegateHandle.h"
#include "Delegates/DelegateInstances.h"
#include "Templates/SharedPointer.h"

#include <cstddef>
#include <type_traits>
#include <utility>

// Declared without a body, so that only the function-signature form below can be used;
// TDelegate<int32> fails to compile, TDelegate<void(int32)> works.
template<typename FuncType>
class TDelegate;

/**
 * A single-cast delegate: holds at most one binding to a lambda, a function, or a method of a raw, shared or
 * UObject target, with optional extra payload arguments stored at bind time. Copies are independent bindings.
 * Shared-pointer and UObject bindings are weak: IsBound() turns false once the object is gone.
 */
template<typename Ret, typename... ParamTypes>
class TDelegate<Ret(ParamTypes...)>
{
    using FBinding = UE::Delegates::Private::IDelegateBinding<Ret(ParamTypes...)>;

    // Type of a method that takes the call's arguments followed by the payload. For
    // TDelegate<void(int32)> with one float payload and class X it is void (X::*)(int32, float).
    // The nested ::Type cannot be deduced from, so UserClass comes from the object argument and
    // VarTypes from the payload arguments alone; the method given then only has to convert to the
    // result, which lets a method inherited from a base class be bound.
    template<bool bConst, typename UserClass, typename... VarTypes>
    using TMethodPtr = typename UE::Delegates::Private::TMemFunPtrType<bConst, std::remove_const_t<UserClass>,
                                                                       Ret(ParamTypes..., VarTypes...)>::Type;

public:
    using FuncType = Ret(ParamTypes...);
    using RetValType = Ret;

    // Unbound: the binding is null and the handle invalid.
    TDelegate() = default;
    // Not explicit on purpose of use: nullptr can be passed or assigned wherever a delegate is
    // expected and gives an unbound one.
    TDelegate(std::nullptr_t) {}
    // The binding is cloned because each delegate deletes its own, but the handle is copied as it
    // is, so a copy compares equal by GetHandle() to the delegate it came from.
    TDelegate(const TDelegate& Other) : Binding(Other.Binding ? Other.Binding->Clone() : nullptr), Handle(Other.Handle)
    {
    }
    // Takes over the binding without allocating and leaves Other unbound with an invalid handle.
    // Clearing Other's pointer is what stops both destructors from deleting the same binding.
    TDelegate(TDelegate&& Other) noexcept
        : Binding(std::exchange(Other.Binding, nullptr)), Handle(std::exchange(Other.Handle, FDelegateHandle()))
    {
    }
    // Replaces the current binding with a clone of Other's; assigning an unbound delegate unbinds
    // this one.
    TDelegate& operator=(const TDelegate& Other)
    {
        if (this != &Other)
        {
            // The clone is made before the old binding is deleted, so if copying a functor or
            // payload throws, this delegate keeps its former binding and handle.
            FBinding* Copy = Other.Binding ? Other.Binding->Clone() : nullptr;
            delete std::exchange(Binding, Copy);
            Handle = Other.Handle;
        }
        return *this;
    }
    // All Bind methods end here: the temporary's binding and its new handle move in, and the
    // former binding is destroyed.
    TDelegate& operator=(TDelegate&& Other) noexcept
    {
        if (this != &Other)
        {
            // The inner exchange runs first and empties Other, then the outer one installs that
            // pointer and returns the old binding for deletion. Deleting null, when this delegate
            // was unbound, does nothing.
            delete std::exchange(Binding, std::exchange(Other.Binding, nullptr));
            Handle = std::exchange(Other.Handle, FDelegateHandle());
        }
        return *this;
    }
    ~TDelegate() { delete Binding; }

    // ---- factories ----

    /** Binds a functor (lambda); it is copied with the delegate. */
    template<typename FunctorType>
    [[nodiscard]] static TDelegate CreateLambda(FunctorType&& Functor)
    {
        // std::decay_t strips references and const, so the binding stores its own functor object
        // even when an lvalue is passed; an rvalue is moved in. Variables the lambda captured by
        // reference are still only referred to, and must outlive the delegate's calls.
        return TDelegate(new UE::Delegates::Private::TLambdaBinding<FuncType, std::decay_t<FunctorType>>(
            std::forward<FunctorType>(Functor)));
    }

    /** Binds a free or static function; Vars are passed after the call's own arguments. */
    template<typename... VarTypes>
    [[nodiscard]] static TDelegate CreateStatic(std::type_identity_t<Ret (*)(ParamTypes..., VarTypes...)> Function,
                                                VarTypes... Vars)
    {
        // With TDelegate<void(int32)>, CreateStatic(&F, 7) needs F to be void(int32, int32), and
        // Execute(3) calls F(3, 7). std::type_identity_t keeps Function out of deduction, so the
        // payload types come from Vars and must match F's trailing parameters exactly. Vars are
        // taken by value: a string literal decays to a pointer, and only the pointer is stored.
        return TDelegate(
            new UE::Delegates::Private::TStaticBinding<FuncType, VarTypes...>(Function, std::move(Vars)...));
    }

    /** Binds a method of a plain object; the caller keeps the object alive while the delegate may run. */
    template<typename UserClass, typename... VarTypes>
    requires(!std::is_const_v<UserClass>) [[nodiscard]] static TDelegate
        CreateRaw(UserClass* Object, TMethodPtr<false, UserClass, VarTypes...> Method, VarTypes... Vars)
    {
        // Object and Method must not be null; the binding's constructor checks both. The requires
        // clause removes this overload for const objects, leaving them the const-method overload
        // that follows.
        return TDelegate(new UE::Delegates::Private::TRawMethodBinding<false, UserClass, FuncType, VarTypes...>(
            Object, Method, std::move(Vars)...));
    }

    // Overload for const methods, usable with const and non-const objects. A const method pointer
    // does not convert to a non-const one, so the method's own type selects between the two
    // overloads.
    template<typename UserClass, typename... VarTypes>
    [[nodiscard]] static TDelegate CreateRaw(UserClass* Object, TMethodPtr<true, UserClass, VarTypes...> Method,
                                             VarTypes... Vars)
    {
        return TDelegate(new UE::Delegates::Private::TRawMethodBinding<true, UserClass, FuncType, VarTypes...>(
            Object, Method, std::move(Vars)...));
    }

    /** Binds a method of a shared object, held weakly; the object is kept alive during each call. */
    template<typename UserClass, typename... VarTypes>
    requires(!std::is_const_v<UserClass>) [[nodiscard]] static TDelegate
        CreateSP(const TSharedRef<UserClass>& Object, TMethodPtr<false, UserClass, VarTypes...> Method,
                 VarTypes... Vars)
    {
        // The binding's constructor takes a TSharedPtr, hence the conversion. That pointer is a
        // temporary, and the binding itself keeps just a weak reference, so binding does not
        // extend the object's life.
        return TDelegate(new UE::Delegates::Private::TSPMethodBinding<false, UserClass, FuncType, VarTypes...>(
            TSharedPtr<UserClass>(Object), Method, std::move(Vars)...));
    }

    // Const-method form for a shared reference.
    template<typename UserClass, typename... VarTypes>
    [[nodiscard]] static TDelegate CreateSP(const TSharedRef<UserClass>& Object,
                                            TMethodPtr<true, UserClass, VarTypes...> Method, VarTypes... Vars)
    {
        return TDelegate(new UE::Delegates::Private::TSPMethodBinding<true, UserClass, FuncType, VarTypes...>(
            TSharedPtr<UserClass>(Object), Method, std::move(Vars)...));
    }

    // Same as the TSharedRef form, except that a shared pointer can be null; the binding's
    // constructor checks that it is valid, so test an optional pointer before binding it.
    template<typename UserClass, typename... VarTypes>
    requires(!std::is_const_v<UserClass>) [[nodiscard]] static TDelegate
        CreateSP(const TSharedPtr<UserClass>& Object, TMethodPtr<false, UserClass, VarTypes...> Method,
                 VarTypes... Vars)
    {
        return TDelegate(new UE::Delegates::Private::TSPMethodBinding<false, UserClass, FuncType, VarTypes...>(
            Object, Method, std::move(Vars)...));
    }

    // Const-method form for a shared pointer; it has the same need for a valid pointer.
    template<typename UserClass, typename... VarTypes>
    [[nodiscard]] static TDelegate CreateSP(const TSharedPtr<UserClass>& Object,
                                            TMethodPtr<true, UserClass, VarTypes...> Method, VarTypes... Vars)
    {
        return TDelegate(new UE::Delegates::Private::TSPMethodBinding<true, UserClass, FuncType, VarTypes...>(
            Object, Method, std::move(Vars)...));
    }

    /** Binds a method of an object deriving from TSharedFromThis (found through AsShared). */
    template<typename UserClass, typename... VarTypes>
    requires(!std::is_const_v<UserClass>) [[nodiscard]] static TDelegate
        CreateSP(UserClass* Object, TMethodPtr<false, UserClass, VarTypes...> Method, VarTypes... Vars)
    {
        // AsShared() is called on Object at once, so Object must be non-null and already owned by
        // a shared pointer. The cast makes the reference a TSharedRef<UserClass>, whatever class
        // AsShared() names, so that it matches Method's class in the TSharedRef overload.
        return CreateSP(StaticCastSharedRef<UserClass>(Object->AsShared()), Method, std::move(Vars)...);
    }

    /** Binds a method of a UObject, held weakly (UObjects are garbage collected); IsBound() is false once it is gone.
     */
    template<typename UserClass, typename... VarTypes>
    requires(!std::is_const_v<UserClass>) [[nodiscard]] static TDelegate
        CreateUObject(UserClass* Object, TMethodPtr<false, UserClass, VarTypes...> Method, VarTypes... Vars)
    {
        // Object must be non-null and alive at bind time; later the binding looks it up through a
        // weak pointer on each use.
        return TDelegate(new UE::Delegates::Private::TUObjectMethodBinding<false, UserClass, FuncType, VarTypes...>(
            Object, Method, std::move(Vars)...));
    }

    // Const-method form, which also accepts a pointer to a const UObject.
    template<typename UserClass, typename... VarTypes>
    [[nodiscard]] static TDelegate CreateUObject(UserClass* Object, TMethodPtr<true, UserClass, VarTypes...> Method,
                                                 VarTypes... Vars)
    {
        return TDelegate(new UE::Delegates::Private::TUObjectMethodBinding<true, UserClass, FuncType, VarTypes...>(
            Object, Method, std::move(Vars)...));
    }

    /** Binds a functor that runs only while the UObject Owner lives. */
    template<typename UserClass, typename FunctorType>
    [[nodiscard]] static TDelegate CreateWeakLambda(UserClass* Owner, FunctorType&& Functor)
    {
        // Owner only decides whether the functor may run; it is not passed to the functor, which
        // has to capture what it needs. Owner must not be null.
        return TDelegate(new UE::Delegates::Private::TWeakLambdaBinding<UserClass, FuncType, std::decay_t<FunctorType>>(
            Owner, std::forward<FunctorType>(Functor)));
    }

    // ---- binding in place ----

    template<typename FunctorType>
    void BindLambda(FunctorType&& Functor)
    {
        *this = CreateLambda(std::forward<FunctorType>(Functor));
    }

    // Goes through a temporary delegate, as the other Bind methods do: the new binding is complete
    // before the old one is dropped, and it gets a new handle, so a handle read before rebinding
    // no longer matches.
    template<typename... VarTypes>
    void BindStatic(std::type_identity_t<Ret (*)(ParamTypes..., VarTypes...)> Function, VarTypes... Vars)
    {
        *this = CreateStatic<VarTypes...>(Function, std::move(Vars)...);
    }

    // VarTypes is passed on explicitly, so the payload types settled here are the ones the factory
    // stores.
    template<typename UserClass, typename... VarTypes>
    requires(!std::is_const_v<UserClass>) void BindRaw(UserClass* Object,
                                                       TMethodPtr<false, UserClass, VarTypes...> Method,
                                                       VarTypes... Vars)
    {
        *this = CreateRaw<UserClass, VarTypes...>(Object, Method, std::move(Vars)...);
    }

    // Const-method form; the factory called is chosen by the type of Method, not by the name.
    template<typename UserClass, typename... VarTypes>
    void BindRaw(UserClass* Object, TMethodPtr<true, UserClass, VarTypes...> Method, VarTypes... Vars)
    {
        *this = CreateRaw<UserClass, VarTypes...>(Object, Method, std::move(Vars)...);
    }

    // After this call the delegate holds no strong reference to Object; once the last one
    // elsewhere is gone, IsBound() returns false although the binding is still allocated.
    template<typename UserClass, typename... VarTypes>
    requires(!std::is_const_v<UserClass>) void BindSP(const TSharedRef<UserClass>& Object,
                                                      TMethodPtr<false, UserClass, VarTypes...> Method,
                                                      VarTypes... Vars)
    {
        *this = CreateSP<UserClass, VarTypes...>(Object, Method, std::move(Vars)...);
    }

    // Const-method form for a shared reference.
    template<typename UserClass, typename... VarTypes>
    void BindSP(const TSharedRef<UserClass>& Object, TMethodPtr<true, UserClass, VarTypes...> Method, VarTypes... Vars)
    {
        *this = CreateSP<UserClass, VarTypes...>(Object, Method, std::move(Vars)...);
    }

    // Object must be valid here, since the factory's binding checks it.
    template<typename UserClass, typename... VarTypes>
    requires(!std::is_const_v<UserClass>) void BindSP(const TSharedPtr<UserClass>& Object,
                                                      TMethodPtr<false, UserClass, VarTypes...> Method,
                                                      VarTypes... Vars)
    {
        *this = CreateSP<UserClass, VarTypes...>(Object, Method, std::move(Vars)...);
    }

    // Const-method form for a shared pointer.
    template<typename UserClass, typename... VarTypes>
    void BindSP(const TSharedPtr<UserClass>& Object, TMethodPtr<true, UserClass, VarTypes...> Method, VarTypes... Vars)
    {
        *this = CreateSP<UserClass, VarTypes...>(Object, Method, std::move(Vars)...);
    }

    // For an object binding itself, typically with this; it needs the AsShared() lookup, so it
    // cannot be used before a shared pointer owns the object.
    template<typename UserClass, typename... VarTypes>
    requires(!std::is_const_v<UserClass>) void BindSP(UserClass* Object,
                                                      TMethodPtr<false, UserClass, VarTypes...> Method,
                                                      VarTypes... Vars)
    {
        *this = CreateSP<UserClass, VarTypes...>(Object, Method, std::move(Vars)...);
    }

    // Object must be non-null. The old binding is replaced even when it targeted the same object.
    template<typename UserClass, typename... VarTypes>
    requires(!std::is_const_v<UserClass>) void BindUObject(UserClass* Object,
                                                           TMethodPtr<false, UserClass, VarTypes...> Method,
                                                           VarTypes... Vars)
    {
        *this = CreateUObject<UserClass, VarTypes...>(Object, Method, std::move(Vars)...);
    }

    // Const-method form for a UObject.
    template<typename UserClass, typename... VarTypes>
    void BindUObject(UserClass* Object, TMethodPtr<true, UserClass, VarTypes...> Method, VarTypes... Vars)
    {
        *this = CreateUObject<UserClass, VarTypes...>(Object, Method, std::move(Vars)...);
    }

    // Owner and functor types are deduced again by the factory, with the functor forwarded so that
    // an rvalue is moved.
    template<typename UserClass, typename FunctorType>
    void BindWeakLambda(UserClass* Owner, FunctorType&& Functor)
    {
        *this = CreateWeakLambda(Owner, std::forward<FunctorType>(Functor));
    }

    // ---- state and calls ----

    /** Whether a binding is set and its target (if weakly held) still exists. */
    bool IsBound() const { return Binding != nullptr && Binding->IsSafeToExecute(); }
    /** Whether calling the binding now would reach its target (the weakly held object resolves); false when unbound. */
    bool IsSafeToExecute() const { return IsBound(); }
    /** Whether the delegate can be dropped: it is unbound, or its weakly held target is gone. */
    bool IsCompactable() const { return Binding == nullptr || Binding->IsCompactable(); }
    /** Identifies the binding: made when it is bound, shared by its copies, invalid when unbound. */
    FDelegateHandle GetHandle() const { return Handle; }
    /** Whether the binding's object is Object. */
    bool IsBoundToObject(const void* Object) const
    {
        // The null test matters because GetBoundObject() returns null for lambdas, functions and
        // expired weak targets; without it, asking about null would match all of these. The
        // comparison is by address, so pass the pointer as the type it was bound with: a
        // base-class pointer can have a different address under multiple inheritance.
        return Binding != nullptr && Object != nullptr && Binding->GetBoundObject() == Object;
    }
    /** The UObject of a UObject or weak-lambda binding, else null. */
    UObject* GetUObject() const { return Binding ? Binding->GetUObject() : nullptr; }
    /** Removes the binding. */
    void Unbind()
    {
        // The member is set to null before the old binding's destructor runs, so code reached from
        // that destructor sees no half-deleted binding here.
        delete std::exchange(Binding, nullptr);
        // Reset along with the binding, so that an unbound delegate keeps no valid handle.
        Handle.Reset();
    }

    /** Calls the target; the delegate must be bound (IsBound()). */
    Ret Execute(ParamTypes... Params) const
    {
        // For weak bindings this also covers a target that has gone. TWeakLambdaBinding relies on
        // it, because its own Execute does not look at the owner.
        checkf(IsBound(), "Executing an unbound delegate");
        // Params were received by value as declared, so forwarding moves by-value arguments on to
        // the binding and leaves reference arguments as references.
        return Binding->Execute(std::forward<ParamTypes>(Params)...);
    }

    /** Calls the target if the delegate is bound; returns whether it ran. */
    bool ExecuteIfBound(ParamTypes... Params) const requires std::is_void_v<Ret>
    {
        if (!IsBound())
        {
            // Covers both a delegate never bound and one whose weakly held target is gone. Only
            // void signatures have this method, as there would be no value to return here
            // otherwise.
            return false;
        }
        Binding->Execute(std::forward<ParamTypes>(Params)...);
        return true;
    }

private:
    // Takes ownership of InBinding, which must come from new. Each call draws a new handle, so two
    // delegates made from the same function still have different handles; only copying repeats
    // one.
    explicit TDelegate(FBinding* InBinding) : Binding(InBinding), Handle(FDelegateHandle::GenerateNewHandle) {}

    // Owned by this delegate alone and deleted by it; null means unbound.
    FBinding* Binding = nullptr;
    // Valid exactly while Binding is non-null. It stays valid after a weak target dies, so use
    // IsBound(), not the handle, to decide whether a call is possible.
    FDelegateHandle Handle;
};

#include "Delegates/MulticastDelegate.h"

// These macros make aliases, not new types: two names declared with the same signature are the
// same type. DECLARE_DELEGATE_OneParam(FOnValue, int32); becomes using FOnValue =
// TDelegate<void(int32)>; with the semicolon supplied by the user. The number in the name counts
// call arguments only, never payload.
#define DECLARE_DELEGATE(DelegateName) using DelegateName = TDelegate<void()>
#define DECLARE_DELEGATE_OneParam(DelegateName, Param1Type) using DelegateName = TDelegate<void(Param1Type)>
// The preprocessor splits at commas, so a type such as TPair<A, B> counts as two arguments; give
// it an alias first.
#define DECLARE_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type)                                               \
    using DelegateName = TDelegate<void(Param1Type, Param2Type)>
#define DECLARE_DELEGATE_ThreeParams(DelegateName, Param1Type, Param2Type, Param3Type)                                 \
    using DelegateName = TDelegate<void(Param1Type, Param2Type, Param3Type)>
#define DECLARE_DELEGATE_FourParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type)                      \
    using DelegateName = TDelegate<void(Param1Type, Param2Type, Param3Type, Param4Type)>
#define DECLARE_DELEGATE_FiveParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type)          \
    using DelegateName = TDelegate<void(Param1Type, Param2Type, Param3Type, Param4Type, Param5Type)>

// For signatures that return a value. The return type comes first, before the name. Such delegates
// have no ExecuteIfBound, so callers test IsBound() and then call Execute.
#define DECLARE_DELEGATE_RetVal(RetValType, DelegateName) using DelegateName = TDelegate<RetValType()>
#define DECLARE_DELEGATE_RetVal_OneParam(RetValType, DelegateName, Param1Type)                                         \
    using DelegateName = TDelegate<RetValType(Param1Type)>
#define DECLARE_DELEGATE_RetVal_TwoParams(RetValType, DelegateName, Param1Type, Param2Type)                            \
    using DelegateName = TDelegate<RetValType(Param1Type, Param2Type)>
#define DECLARE_DELEGATE_RetVal_ThreeParams(RetValType, DelegateName, Param1Type, Param2Type, Param3Type)              \
    using DelegateName = TDelegate<RetValType(Param1Type, Param2Type, Param3Type)>
#define DECLARE_DELEGATE_RetVal_FourParams(RetValType, DelegateName, Param1Type, Param2Type, Param3Type, Param4Type)   \
    using DelegateName = TDelegate<RetValType(Param1Type, Param2Type, Param3Type, Param4Type)>

// Names a TMulticastDelegate, whose header is included only after TDelegate is complete. The forms
// here all return void.
#define DECLARE_MULTICAST_DELEGATE(DelegateName) using DelegateName = TMulticastDelegate<void()>
#define DECLARE_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type)                                                  \
    using DelegateName = TMulticastDelegate<void(Param1Type)>
#define DECLARE_MULTICAST_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type)                                     \
    using DelegateName = TMulticastDelegate<void(Param1Type, Param2Type)>
#define DECLARE_MULTICAST_DELEGATE_ThreeParams(DelegateName, Param1Type, Param2Type, Param3Type)                       \
    using DelegateName = TMulticastDelegate<void(Param1Type, Param2Type, Param3Type)>
#define DECLARE_MULTICAST_DELEGATE_FourParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type)            \
    using DelegateName = TMulticastDelegate<void(Param1Type, Param2Type, Param3Type, Param4Type)>
