#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ReflectedTypeAccessors.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/ScriptDelegates.h"

class UClass;
class UFunction;
class UPackage;
class UWorld;
class FReferenceCollector;
class FObjectInitializer;

/**
 * The base of every reflected, garbage-collected object. Objects are made with NewObject, live in the
 * global object array, have a class, a name and an outer, and are destroyed by the garbage collector once
 * nothing reaches them.
 */
class COREUOBJECT_API UObject
{
public:
    using ThisClass = UObject;

    /** Takes its identity from the FObjectInitializer of the object now being made on this thread. */
    UObject();
    /** Takes its identity from Initializer (which must be the one of the object now being made). */
    explicit UObject(const FObjectInitializer& Initializer);
    virtual ~UObject();

    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) = delete;

    /** The class object of UObject (/Script/CoreUObject.Object). */
    static UClass* StaticClass();
    /** The class object of UObject; builds it on first use. */
    static UClass* GetPrivateStaticClass();
    /** "/Script/CoreUObject". */
    static const TCHAR* StaticPackage();
    /** Runs UObject's C++ constructor on the object being made. */
    static void __DefaultConstructor(const FObjectInitializer& X);
    /** UObject has no native thunks. */
    static void StaticRegisterNativesUObject() {}

    // Identity.

    /** The class of this object. */
    UClass* GetClass() const { return ClassPrivate; }
    /** The object's name inside its outer. */
    FName GetFName() const { return NamePrivate; }
    /** The object's name as text. */
    FString GetName() const;
    /** The object this one lives in (null only for packages). */
    UObject* GetOuter() const { return OuterPrivate; }
    /** The outermost object: the package this object lives in (itself for a package). */
    UPackage* GetPackage() const;
    /** The object's path, e.g. "/Script/VornlexLib.VX_Math" or "/Engine/Transient.Thing_0". */
    FString GetPathName() const;
    /** The class name, a space and the path, e.g. "Class /Script/VornlexLib.VX_Math". */
    FString GetFullName() const;
    /** The object's index in the global object array; stable for its lifetime. */
    uint32 GetUniqueID() const { return static_cast<uint32>(InternalIndex); }

    /** True when the object's class is SomeBase or derives from it. */
    bool IsA(const UClass* SomeBase) const;
    /** True when the object is a T. */
    template<class T>
    bool IsA() const
    {
        return IsA(T::StaticClass());
    }

    /** The object's flags. */
    EObjectFlags GetFlags() const { return ObjectFlags; }
    /** True when any of Flags is set. */
    bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) != 0; }
    /** True when all of Flags are set. */
    bool HasAllFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) == Flags; }
    /** Sets Flags in addition to the present ones. */
    void SetFlags(EObjectFlags Flags) { ObjectFlags |= Flags; }
    /** Clears Flags. */
    void ClearFlags(EObjectFlags Flags) { ObjectFlags &= ~Flags; }

    /** True when any of the object array's flags Flags is set for this object. */
    bool HasAnyInternalFlags(EInternalObjectFlags Flags) const;
    /** Sets internal flags atomically. */
    void AtomicallySetInternalFlags(EInternalObjectFlags Flags) const;
    /** Clears internal flags atomically; clearing Async is how the game thread takes over a worker-made object. */
    void AtomicallyClearInternalFlags(EInternalObjectFlags Flags) const;

    /** True for class default objects and archetypes. */
    bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }

    /** Keeps the object (and what it references) alive through garbage collections. */
    void AddToRoot();
    /** Undoes AddToRoot. */
    void RemoveFromRoot();
    /** True while the object is in the root set. */
    bool IsRooted() const;
    /** True when this pointer names a live object registered in the object array. */
    bool IsValidLowLevel() const;

    // Life cycle.

    /** Called after construction once the reflected properties are initialised. */
    virtual void PostInitProperties();
    /** First step of destruction; overrides must call Super::BeginDestroy(). */
    virtual void BeginDestroy();
    /** Last step before the destructor; overrides must call Super::FinishDestroy(). */
    virtual void FinishDestroy();

    /** The world this object belongs to: the outer's world by default, null when there is none. */
    virtual UWorld* GetWorld() const;

    /**
     * Reports native references that are not reflected properties to the garbage collector.
     * Overrides must call Super::AddReferencedObjects(Collector).
     */
    virtual void AddReferencedObjects(FReferenceCollector& Collector);

    /** Calls Function on this object with the parameter block Parms (laid out as the function's parameters). */
    virtual void ProcessEvent(UFunction* Function, void* Parms);

    /** The function of this object's class (or its supers) with that name, or null. */
    UFunction* FindFunction(FName InName) const;
    /** Like FindFunction, but the function must exist. */
    UFunction* FindFunctionChecked(FName InName) const;

private:
    friend struct FObjectInternals;

    void InitFromInitializer(const FObjectInitializer& Initializer);

    EObjectFlags ObjectFlags = RF_NoFlags;
    int32 InternalIndex = INDEX_NONE;
    UClass* ClassPrivate = nullptr;
    FName NamePrivate;
    UObject* OuterPrivate = nullptr;
};

/** The class object of UObject, fully built. */
COREUOBJECT_API UClass* Z_Construct_UClass_UObject();
/** The class object of UObject. */
COREUOBJECT_API UClass* Z_Construct_UClass_UObject_NoRegister();

#include "Templates/Casts.h"
