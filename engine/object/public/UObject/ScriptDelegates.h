#pragma once

// Dynamic (reflected) delegates: bindings are (object, function name) pairs called through ProcessEvent.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

class UObject;

/** A single binding: a weakly held object and the name of one of its functions. */
class COREUOBJECT_API FScriptDelegate
{
public:
    FScriptDelegate() = default;

    /** Binds to the function named InFunctionName of InObject. */
    void BindUFunction(UObject* InObject, const FName& InFunctionName);
    /** True when bound to an object that is still alive. */
    bool IsBound() const;
    /** True when bound to Object and named function. */
    bool IsBoundToObjectFunction(const UObject* InObject, const FName& InFunctionName) const;
    /** The bound object, or null when unbound or gone. */
    UObject* GetUObject() const;
    /** The bound function name. */
    FName GetFunctionName() const { return FunctionName; }
    /** Unbinds. */
    void Unbind();
    /** "Object.Function" (or "None" parts). */
    FString ToString() const;

    /** Calls the bound function on the bound object with the parameter block Parameters; does nothing when unbound. */
    template<class UObjectTemplate>
    void ProcessDelegate(void* Parameters) const
    {
        ProcessDelegateInternal(Parameters);
    }
    /** Calls the bound function if the object is alive and has it; returns whether it ran. */
    bool ExecuteIfBound(void* Parameters) const { return ProcessDelegateInternal(Parameters); }

    bool operator==(const FScriptDelegate& Other) const
    {
        return Object == Other.Object && FunctionName == Other.FunctionName;
    }
    bool operator!=(const FScriptDelegate& Other) const { return !(*this == Other); }

private:
    friend class FMulticastScriptDelegate;
    bool ProcessDelegateInternal(void* Parameters) const;

    FWeakObjectPtr Object;
    FName FunctionName;
};

/** A list of bindings called in order; bindings are weak (they do not keep their objects alive). */
class COREUOBJECT_API FMulticastScriptDelegate
{
public:
    FMulticastScriptDelegate() = default;

    /** Adds a binding (also when an equal one is there). */
    void Add(const FScriptDelegate& Delegate);
    /** Adds a binding unless an equal one is there. */
    void AddUnique(const FScriptDelegate& Delegate);
    /** True when an equal binding is there. */
    bool Contains(const FScriptDelegate& Delegate) const;
    /** True when the object and function are bound. */
    bool Contains(const UObject* InObject, FName InFunctionName) const;
    /** Removes the binding to that object and function. */
    void Remove(const FScriptDelegate& Delegate);
    /** Removes the binding to that object and function. */
    void Remove(const UObject* InObject, FName InFunctionName);
    /** Removes every binding to InObject. */
    void RemoveAll(const UObject* InObject);
    /** Removes every binding. */
    void Clear();
    /** True when some binding's object is still alive. */
    bool IsBound() const;
    /** The number of bindings (live or not). */
    int32 Num() const { return InvocationList.Num(); }
    /** The bound objects that are alive. */
    TArray<UObject*> GetAllObjects() const;
    /** "(Object.Function,Object.Function)". */
    FString ToString() const;

    /**
     * Calls ProcessEvent on each still-alive bound object with the function found by name and the parameter
     * block Parameters. Bindings whose object is gone or lacks the function are skipped (and dropped). Safe when
     * a handler changes the list: the bindings present when the broadcast started are called.
     */
    template<class UObjectTemplate>
    void ProcessMulticastDelegate(void* Parameters) const
    {
        ProcessMulticastDelegateInternal(Parameters);
    }

    bool operator==(const FMulticastScriptDelegate& Other) const { return InvocationList == Other.InvocationList; }

private:
    void ProcessMulticastDelegateInternal(void* Parameters) const;
    void CompactInvocationList() const;

    mutable TArray<FScriptDelegate> InvocationList;
};

/**
 * The base of the classes DECLARE_DYNAMIC_MULTICAST_DELEGATE* declares; FuncType is the signature, e.g.
 * void(bool Success). Broadcast comes from the declared class (it calls the generated wrapper).
 */
template<typename FuncType>
class TBaseDynamicMulticastDelegate : public FMulticastScriptDelegate
{
public:
    TBaseDynamicMulticastDelegate() = default;

    /** Binds the function named InFunctionName of InObject. */
    void AddUFunction(UObject* InObject, const FName& InFunctionName)
    {
        FScriptDelegate Delegate;
        Delegate.BindUFunction(InObject, InFunctionName);
        Add(Delegate);
    }
    /** Binds the function named InFunctionName of InObject unless it is bound already. */
    void AddUniqueUFunction(UObject* InObject, const FName& InFunctionName)
    {
        FScriptDelegate Delegate;
        Delegate.BindUFunction(InObject, InFunctionName);
        AddUnique(Delegate);
    }
    /** Unbinds the function named InFunctionName of InObject. */
    void RemoveUFunction(UObject* InObject, const FName& InFunctionName) { Remove(InObject, InFunctionName); }

    /** AddDynamic's worker: binds the function whose qualified name is QualifiedFunctionName ("UFoo::OnDone"). */
    void __Internal_AddDynamic(UObject* InObject, const TCHAR* QualifiedFunctionName)
    {
        AddUFunction(InObject, StripQualifier(QualifiedFunctionName));
    }
    void __Internal_AddUniqueDynamic(UObject* InObject, const TCHAR* QualifiedFunctionName)
    {
        AddUniqueUFunction(InObject, StripQualifier(QualifiedFunctionName));
    }
    void __Internal_RemoveDynamic(UObject* InObject, const TCHAR* QualifiedFunctionName)
    {
        Remove(InObject, StripQualifier(QualifiedFunctionName));
    }
    bool __Internal_IsAlreadyBound(UObject* InObject, const TCHAR* QualifiedFunctionName) const
    {
        return Contains(InObject, StripQualifier(QualifiedFunctionName));
    }

private:
    static FName StripQualifier(const TCHAR* Qualified)
    {
        const TCHAR* Last = Qualified;
        for (const TCHAR* It = Qualified; *It; ++It)
        {
            if (*It == u':')
            {
                Last = It + 1;
            }
        }
        while (*Last == u'&' || *Last == u' ')
        {
            ++Last;
        }
        return FName(Last);
    }
};

/** Binds a member function of UserObject by name: Delegate.AddDynamic(this, &UThing::OnDone). */
#define AddDynamic(UserObject, FuncName) __Internal_AddDynamic(UserObject, TEXT(#FuncName))
#define AddUniqueDynamic(UserObject, FuncName) __Internal_AddUniqueDynamic(UserObject, TEXT(#FuncName))
#define RemoveDynamic(UserObject, FuncName) __Internal_RemoveDynamic(UserObject, TEXT(#FuncName))
#define IsAlreadyBound(UserObject, FuncName) __Internal_IsAlreadyBound(UserObject, TEXT(#FuncName))

/** The parameter list of a dynamic delegate's Broadcast (the declaration form "bool Success, int32 Count"). */
#define FUNC_DECLARE_DELEGATE_PARAMS(...) __VA_ARGS__
/** The argument list forwarded to the generated wrapper, with its leading comma when not empty. */
#define FUNC_DELEGATE_ARGS(...) __VA_OPT__(, ) __VA_ARGS__

/**
 * Declares the delegate class TName whose Broadcast(Params) forwards to the generated wrapper TWrapper
 * (which fills the parameter block and calls ProcessMulticastDelegate).
 */
#define FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(TName, TWrapper, TParamsDecl, TArgs)                                   \
    class TName : public TBaseDynamicMulticastDelegate<void(TParamsDecl)>                                              \
    {                                                                                                                  \
    public:                                                                                                            \
        TName() = default;                                                                                             \
        /** Calls every live binding with these arguments. */                                                          \
        void Broadcast(TParamsDecl) const { TWrapper(*this TArgs); }                                                   \
    };

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName)                                                               \
    BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE)                                                        \
    FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, DelegateName##_DelegateWrapper,                              \
                                            FUNC_DECLARE_DELEGATE_PARAMS(), FUNC_DELEGATE_ARGS())

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type, Param1Name)                              \
    BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE)                                                        \
    FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, DelegateName##_DelegateWrapper,                              \
                                            FUNC_DECLARE_DELEGATE_PARAMS(Param1Type Param1Name),                       \
                                            FUNC_DELEGATE_ARGS(Param1Name))

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name)     \
    BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE)                                                        \
    FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(                                                                           \
        DelegateName, DelegateName##_DelegateWrapper,                                                                  \
        FUNC_DECLARE_DELEGATE_PARAMS(Param1Type Param1Name, Param2Type Param2Name),                                    \
        FUNC_DELEGATE_ARGS(Param1Name, Param2Name))

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name,   \
                                                       Param3Type, Param3Name)                                         \
    BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE)                                                        \
    FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(                                                                           \
        DelegateName, DelegateName##_DelegateWrapper,                                                                  \
        FUNC_DECLARE_DELEGATE_PARAMS(Param1Type Param1Name, Param2Type Param2Name, Param3Type Param3Name),             \
        FUNC_DELEGATE_ARGS(Param1Name, Param2Name, Param3Name))

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name,    \
                                                      Param3Type, Param3Name, Param4Type, Param4Name)                  \
    BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE)                                                        \
    FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, DelegateName##_DelegateWrapper,                              \
                                            FUNC_DECLARE_DELEGATE_PARAMS(Param1Type Param1Name, Param2Type Param2Name, \
                                                                         Param3Type Param3Name,                        \
                                                                         Param4Type Param4Name),                       \
                                            FUNC_DELEGATE_ARGS(Param1Name, Param2Name, Param3Name, Param4Name))
