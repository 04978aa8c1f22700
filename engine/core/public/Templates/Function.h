/*
 * Wraps callables of unrelated types behind one signature, in owning copyable, owning move-only
 * and non-owning forms. The two owning wrappers forward to a shared storage class, which keeps the
 * callable inline or on the heap and reaches it through a table of functions made for its type. A
 * null table pointer means the wrapper is unset, so that pointer decides whether there is anything
 * to call, copy, move or destroy. The non-owning form keeps just an address and one function that
 * restores the type.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/InvokeAs.h"

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

template<typename FuncType>
class TFunction;
template<typename FuncType>
class TUniqueFunction;
template<typename FuncType>
class TFunctionRef;

namespace UE::Core::Private
{
// Lets the storage constructor recognise a wrapper passed as a callable and ask whether it is set.
template<typename T>
struct TIsFunctionWrapper : std::false_type
{
};
template<typename F>
struct TIsFunctionWrapper<TFunction<F>> : std::true_type
{
};
template<typename F>
struct TIsFunctionWrapper<TUniqueFunction<F>> : std::true_type
{
};
template<typename F>
struct TIsFunctionWrapper<TFunctionRef<F>> : std::true_type
{
};

// Tests the call on an lvalue (F&), since that is how a stored callable is invoked. A void Ret
// accepts any result type, because InvokeAs drops the result.
template<typename F, typename Ret, typename... ParamTypes>
concept CCallableAs = std::is_invocable_v<F&, ParamTypes...> &&
    (std::is_void_v<Ret> || std::is_convertible_v<std::invoke_result_t<F&, ParamTypes...>, Ret>);

/**
 * Owning type-erased callable with inline storage for small callables. bCopyable selects whether the stored
 * callable must be (and the wrapper is) copyable.
 */
template<bool bCopyable, typename Ret, typename... ParamTypes>
class TFunctionStorage
{
public:
    TFunctionStorage() = default;

    template<typename F>
    requires(!std::is_same_v<std::decay_t<F>, TFunctionStorage>) explicit TFunctionStorage(F&& Functor)
    {
        using FunctorType = std::decay_t<F>;
        // A null function or member pointer leaves Ops null, so IsSet() reports false instead of
        // the wrapper holding a pointer that cannot be called.
        if constexpr (std::is_pointer_v<FunctorType> || std::is_member_pointer_v<FunctorType>)
        {
            if (Functor == nullptr)
            {
                return;
            }
        }
        else if constexpr (TIsFunctionWrapper<FunctorType>::value)
        {
            // An unset wrapper is not nested: a TUniqueFunction made from an empty TFunction is
            // itself empty, rather than set and failing when called.
            if (!Functor)
            {
                return;
            }
        }
        TOps<FunctorType>::Emplace(*this, std::forward<F>(Functor));
        Ops = &TOps<FunctorType>::Table;
    }

    TFunctionStorage(const TFunctionStorage& Other) requires bCopyable
    {
        if (Other.Ops)
        {
            Other.Ops->Copy(*this, Other);
            Ops = Other.Ops;
        }
    }

    TFunctionStorage(TFunctionStorage&& Other) noexcept { MoveFrom(Other); }

    TFunctionStorage& operator=(const TFunctionStorage& Other) requires bCopyable
    {
        if (this != &Other)
        {
            // The copy is made before Reset, so if copying the callable throws, this object keeps
            // its old one. The MoveFrom that follows cannot throw.
            TFunctionStorage Copy(Other);
            Reset();
            MoveFrom(Copy);
        }
        return *this;
    }

    TFunctionStorage& operator=(TFunctionStorage&& Other) noexcept
    {
        // Without this test, self-move would destroy the callable in Reset and leave the object
        // unset.
        if (this != &Other)
        {
            Reset();
            MoveFrom(Other);
        }
        return *this;
    }

    ~TFunctionStorage() { Reset(); }

    void Reset()
    {
        if (Ops)
        {
            Ops->Destroy(*this);
            Ops = nullptr;
        }
    }

    bool IsSet() const { return Ops != nullptr; }

    Ret Invoke(ParamTypes... Params) const
    {
        checkf(Ops != nullptr, "Calling an unset function object");
        // The const_cast means a const wrapper still calls its callable as non-const, so a mutable
        // lambda can change its captured state here. Copies of the wrapper each have their own
        // state.
        return Ops->Call(const_cast<TFunctionStorage&>(*this), std::forward<ParamTypes>(Params)...);
    }

private:
    // On a 64-bit platform a lambda capturing four pointers takes 32 bytes and stays inline; a
    // fifth makes it 40 and sends it to the heap.
    static constexpr SIZE_T InlineSize = 32;

    // The nothrow move is required because inline callables are moved inside the storage's
    // noexcept move operations. A type whose move may throw goes to the heap, where moving just
    // hands over the pointer.
    template<typename FunctorType>
    static constexpr bool TFitsInline =
        sizeof(FunctorType) <= InlineSize &&
        alignof(FunctorType) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<FunctorType>;

    // One table exists per stored type and is shared by its instances, so a storage object carries
    // a single pointer for all four operations. Copy is null in move-only storage, whose copy
    // operations are constrained away.
    struct FOps
    {
        Ret (*Call)(TFunctionStorage& Self, ParamTypes&&... Params);
        void (*Copy)(TFunctionStorage& Dest, const TFunctionStorage& Src);
        void (*Move)(TFunctionStorage& Dest, TFunctionStorage& Src);
        void (*Destroy)(TFunctionStorage& Self);
    };

    template<typename FunctorType>
    struct TOps
    {
        static FunctorType& Get(TFunctionStorage& Self)
        {
            if constexpr (TFitsInline<FunctorType>)
            {
                return *std::launder(reinterpret_cast<FunctorType*>(&Self.Inline));
            }
            else
            {
                return *static_cast<FunctorType*>(Self.Heap);
            }
        }

        /** Constructs the callable in Dest's inline buffer or on the heap, whichever it is stored in. */
        template<typename SourceType>
        static void Emplace(TFunctionStorage& Dest, SourceType&& Source)
        {
            if constexpr (TFitsInline<FunctorType>)
            {
                ::new (static_cast<void*>(&Dest.Inline)) FunctorType(std::forward<SourceType>(Source));
            }
            else
            {
                Dest.Heap = new FunctorType(std::forward<SourceType>(Source));
            }
        }

        static Ret Call(TFunctionStorage& Self, ParamTypes&&... Params)
        {
            return InvokeAs<Ret>(Get(Self), std::forward<ParamTypes>(Params)...);
        }

        static void Copy(TFunctionStorage& Dest, const TFunctionStorage& Src)
        {
            if constexpr (bCopyable)
            {
                // The const cast selects the copy constructor, leaving Src intact. In move-only
                // storage this branch is discarded, so callables without a copy constructor still
                // compile.
                Emplace(Dest, static_cast<const FunctorType&>(Get(const_cast<TFunctionStorage&>(Src))));
            }
        }

        static void Move(TFunctionStorage& Dest, TFunctionStorage& Src)
        {
            if constexpr (TFitsInline<FunctorType>)
            {
                FunctorType& Source = Get(Src);
                ::new (static_cast<void*>(&Dest.Inline)) FunctorType(std::move(Source));
                // The moved-from callable is destroyed here because MoveFrom then clears the
                // source's Ops, after which its Reset does nothing.
                Source.~FunctorType();
            }
            else
            {
                Dest.Heap = Src.Heap;
                Src.Heap = nullptr;
            }
        }

        static void Destroy(TFunctionStorage& Self)
        {
            if constexpr (TFitsInline<FunctorType>)
            {
                Get(Self).~FunctorType();
            }
            else
            {
                delete static_cast<FunctorType*>(Self.Heap);
                Self.Heap = nullptr;
            }
        }

        static constexpr FOps Table{&Call, bCopyable ? &Copy : nullptr, &Move, &Destroy};
    };

    // This object must hold no callable on entry, as its buffer is overwritten without being
    // destroyed; the assignments call Reset first. Other ends up unset.
    void MoveFrom(TFunctionStorage& Other)
    {
        if (Other.Ops)
        {
            Other.Ops->Move(*this, Other);
            Ops = Other.Ops;
            Other.Ops = nullptr;
        }
    }

    // Nothing here records which member is in use: TFitsInline of the stored type decides, and
    // just the functions behind Ops know that type. While Ops is null the contents have no
    // meaning.
    union
    {
        alignas(std::max_align_t) unsigned char Inline[InlineSize];
        void* Heap;
    };
    const FOps* Ops = nullptr;
};
} // namespace UE::Core::Private

/** A copyable owning wrapper of any callable with the signature Ret(ParamTypes...). */
template<typename Ret, typename... ParamTypes>
class TFunction<Ret(ParamTypes...)>
{
public:
    TFunction() = default;
    TFunction(std::nullptr_t) {}

    // Excluding TFunction itself keeps this template from taking over copies of a non-const
    // TFunction. The copy-constructible test rejects move-only callables, a TUniqueFunction among
    // them.
    template<typename F>
    requires(!std::is_same_v<std::decay_t<F>, TFunction> && std::is_copy_constructible_v<std::decay_t<F>> &&
             UE::Core::Private::CCallableAs<std::decay_t<F>, Ret, ParamTypes...>) TFunction(F&& Functor)
        : Storage(std::forward<F>(Functor))
    {
    }

    TFunction(const TFunction&) = default;
    TFunction(TFunction&&) noexcept = default;
    TFunction& operator=(const TFunction&) = default;
    TFunction& operator=(TFunction&&) noexcept = default;
    TFunction& operator=(std::nullptr_t)
    {
        Storage.Reset();
        return *this;
    }

    /** Calls the stored callable, which must be set. */
    Ret operator()(ParamTypes... Params) const { return Storage.Invoke(std::forward<ParamTypes>(Params)...); }
    bool IsSet() const { return Storage.IsSet(); }
    explicit operator bool() const { return Storage.IsSet(); }
    void Reset() { Storage.Reset(); }
    /** Aborts when unset. */
    void CheckCallable() const { checkf(IsSet(), "Unset TFunction"); }

private:
    UE::Core::Private::TFunctionStorage<true, Ret, ParamTypes...> Storage;
};

/** A move-only owning wrapper of any callable (move-only ones too) with the signature Ret(ParamTypes...). */
template<typename Ret, typename... ParamTypes>
class TUniqueFunction<Ret(ParamTypes...)>
{
public:
    TUniqueFunction() = default;
    TUniqueFunction(std::nullptr_t) {}

    // Copyability is not asked for, so a TFunction converts to a TUniqueFunction. It is stored
    // whole as a callable, and being larger than 32 bytes it goes to the heap.
    template<typename F>
    requires(!std::is_same_v<std::decay_t<F>, TUniqueFunction> &&
             UE::Core::Private::CCallableAs<std::decay_t<F>, Ret, ParamTypes...>) TUniqueFunction(F&& Functor)
        : Storage(std::forward<F>(Functor))
    {
    }

    TUniqueFunction(const TUniqueFunction&) = delete;
    TUniqueFunction& operator=(const TUniqueFunction&) = delete;
    TUniqueFunction(TUniqueFunction&&) noexcept = default;
    TUniqueFunction& operator=(TUniqueFunction&&) noexcept = default;
    TUniqueFunction& operator=(std::nullptr_t)
    {
        Storage.Reset();
        return *this;
    }

    /** Calls the stored callable, which must be set. */
    Ret operator()(ParamTypes... Params) const { return Storage.Invoke(std::forward<ParamTypes>(Params)...); }
    bool IsSet() const { return Storage.IsSet(); }
    explicit operator bool() const { return Storage.IsSet(); }
    void Reset() { Storage.Reset(); }
    void CheckCallable() const { checkf(IsSet(), "Unset TUniqueFunction"); }

private:
    UE::Core::Private::TFunctionStorage<false, Ret, ParamTypes...> Storage;
};

/**
 * A non-owning reference to a callable: cheap to pass, valid only while the callable lives (for a temporary,
 * until the end of the full expression). Never null.
 */
template<typename Ret, typename... ParamTypes>
class TFunctionRef<Ret(ParamTypes...)>
{
public:
    // Keeps the address of Functor without copying it. The constness cast away here returns in
    // CallThunk, whose type argument still includes const. A reference to an unset TFunction can
    // be made, but calling it fails the check in Invoke.
    template<typename F>
    requires(!std::is_same_v<std::decay_t<F>, TFunctionRef> &&
             UE::Core::Private::CCallableAs<std::remove_reference_t<F>, Ret, ParamTypes...>) TFunctionRef(F&& Functor)
        : Callable(const_cast<void*>(static_cast<const void*>(std::addressof(Functor)))),
          Thunk(&CallThunk<std::remove_reference_t<F>>)
    {
    }

    // A copy refers to the original callable, not to the TFunctionRef it was copied from, so it
    // may outlive that reference.
    TFunctionRef(const TFunctionRef&) = default;
    TFunctionRef& operator=(const TFunctionRef&) = delete;

    Ret operator()(ParamTypes... Params) const { return Thunk(Callable, std::forward<ParamTypes>(Params)...); }

private:
    template<typename FunctorType>
    static Ret CallThunk(void* Callable, ParamTypes&&... Params)
    {
        return UE::Core::Private::InvokeAs<Ret>(*static_cast<FunctorType*>(Callable),
                                                std::forward<ParamTypes>(Params)...);
    }

    void* Callable;
    // Instantiated for the type behind Callable; the two are set together, and the cast in
    // CallThunk relies on them matching.
    Ret (*Thunk)(void*, ParamTypes&&...);
};
