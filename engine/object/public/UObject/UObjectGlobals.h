#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UPackage;
class UScriptStruct;
class UEnum;

/**
 * Everything the object being made needs to know about itself. The object layer keeps a stack of them
 * per thread, so the UObject constructor (and the C++ constructors of subclasses) can find the one of the
 * object under construction through Get().
 */
class COREUOBJECT_API FObjectInitializer
{
public:
    FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags,
                       int32 InInternalIndex);
    FObjectInitializer(const FObjectInitializer&) = delete;
    FObjectInitializer& operator=(const FObjectInitializer&) = delete;

    /** The memory of the object being made. */
    UObject* GetObj() const { return Obj; }
    /** The class of the object being made. */
    UClass* GetClass() const { return Class; }
    /** The outer the object is made in. */
    UObject* GetOuter() const { return Outer; }
    /** The name the object is made with. */
    FName GetName() const { return Name; }
    /** The flags the object is made with. */
    EObjectFlags GetFlags() const { return Flags; }
    /** The object's slot in the object array. */
    int32 GetInternalIndex() const { return InternalIndex; }

    /** Makes an object of T inside Outer while the object of this initializer is constructed. */
    template<class T>
    T* CreateDefaultSubobject(UObject* InOuter, FName SubobjectName) const;

    /** The initializer of the object now being constructed on this thread (there must be one). */
    static FObjectInitializer& Get();
    /** The initializer of the object now being constructed on this thread, or null. */
    static FObjectInitializer* GetIfAny();

private:
    friend struct FObjectInitializerStack;

    UObject* Obj;
    UClass* Class;
    UObject* Outer;
    FName Name;
    EObjectFlags Flags;
    int32 InternalIndex;
};

/** Parameters of StaticConstructObject_Internal. */
struct FStaticConstructObjectParameters
{
    /** The class of the new object (required). */
    const UClass* Class = nullptr;
    /** The outer; null means the transient package (packages themselves have none). */
    UObject* Outer = nullptr;
    /** The name; none gives a unique "<ClassName>_<N>". */
    FName Name;
    /** Flags of the new object; RF_MarkAsRootSet adds it to the root set. */
    EObjectFlags SetFlags = RF_NoFlags;

    explicit FStaticConstructObjectParameters(const UClass* InClass) : Class(InClass) {}
};

/**
 * Makes an object: allocates the class's size and alignment zero-filled, gives it its identity, runs the
 * class constructor, initialises the reflected properties the C++ constructor does not own, then calls
 * PostInitProperties. Returns null (with an error logged) for an abstract class or a name already taken
 * in that outer. Objects made off the game thread carry EInternalObjectFlags::Async.
 */
COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

/** The package /Engine/Transient, home of objects made without an outer. */
COREUOBJECT_API UPackage* GetTransientPackage();

/** Finds the package with that name, or makes it. */
COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);

/** The package with that name, or null. */
COREUOBJECT_API UPackage* FindPackage(const TCHAR* PackageName);

/**
 * The object named Name directly inside Outer whose class is Class or derives from it (any class when null).
 * A null Outer searches every outer.
 */
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* Outer, FName Name);

/**
 * Finds an object by name inside Outer, or by path ("/Script/Pkg.Name", "Pkg.Outer.Inner") when Outer is null;
 * a plain name with a null outer finds a package of that name first, then any object of that name.
 */
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* Outer, const TCHAR* Name);

/** Finds an object of T (see StaticFindObject). */
template<class T>
T* FindObject(UObject* Outer, const TCHAR* Name)
{
    return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name));
}

/** Appends every object whose outer is Outer to Out. */
COREUOBJECT_API void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Out);

/** Appends every live object of Class (or a subclass) to Out. */
COREUOBJECT_API void GetObjectsOfClass(const UClass* Class, TArray<UObject*>& Out);

/** Calls Func for every live object of Class (or a subclass), cast to T. */
template<class T, class FuncType>
void ForEachObjectOfClass(const UClass* Class, FuncType Func)
{
    TArray<UObject*> Objects;
    GetObjectsOfClass(Class, Objects);
    for (UObject* Object : Objects)
    {
        Func(static_cast<T*>(Object));
    }
}

/** The class with that name (without its U/A prefix) in any package, or null. A prefixed name is also accepted. */
COREUOBJECT_API UClass* FindClassByName(const FString& NameWithoutPrefix);
/** The struct with that name (without its F prefix) in any package, or null. A prefixed name is also accepted. */
COREUOBJECT_API UScriptStruct* FindStructByName(const FString& NameWithoutPrefix);
/** The enum with that name in any package, or null. */
COREUOBJECT_API UEnum* FindEnumByName(const FString& Name);

namespace UE::CoreUObject::Private
{
COREUOBJECT_API bool IsClassChildOf(const UClass* Class, const UClass* Base);
/** The transient package as a plain object, so default arguments need not see UPackage's definition. */
COREUOBJECT_API UObject* GetTransientOuter();
} // namespace UE::CoreUObject::Private

/** Makes an object of Class (T or a subclass of T); see StaticConstructObject_Internal. */
template<class T>
T* NewObject(UObject* Outer = UE::CoreUObject::Private::GetTransientOuter(), UClass* Class = T::StaticClass(),
             FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
    checkf(UE::CoreUObject::Private::IsClassChildOf(Class, T::StaticClass()), "NewObject: class is not a T");
    FStaticConstructObjectParameters Params(Class);
    Params.Outer = Outer;
    Params.Name = Name;
    Params.SetFlags = Flags;
    return static_cast<T*>(StaticConstructObject_Internal(Params));
}

/** Makes an object of T with a given name. */
template<class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags)
{
    return NewObject<T>(Outer, T::StaticClass(), Name, Flags);
}

template<class T>
T* FObjectInitializer::CreateDefaultSubobject(UObject* InOuter, FName SubobjectName) const
{
    return NewObject<T>(InOuter, T::StaticClass(), SubobjectName, RF_NoFlags);
}

/** Destroys every object (at engine exit, or at the end of a test run). The object system cannot be used afterwards. */
COREUOBJECT_API void ShutdownObjectSystem();
