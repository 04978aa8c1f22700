/*
 * Turns the static parameter tables of generated code into live reflection objects. A class is
 * made in two stages: first a bare object with size, constructor, super and native thunks, later
 * its functions, properties and inherited flags. Functions, enums, structs and packages are built
 * in one go. Builders hold the registration lock and call each other through function pointers in
 * the tables, so the same thread enters the lock repeatedly. Each publishes its object in the
 * caller's singleton before calling on to others that may come back for it.
 */
#include "UObject/CodeGen.h"

#include "HAL/UnrealMemory.h"
#include "Logging/LogMacros.h"
#include "ObjectInternals.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <vector>

using namespace UE::CoreUObject::Private;

// Fills the class's thunk table. This has to happen before ConstructUFunction runs for a native
// function, which looks its thunk up there by name.
void FNativeFunctionRegistrar::RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions)
{
    for (int32 Index = 0; Index < NumFunctions; ++Index)
    {
        Class->AddNativeFunction(InArray[Index].NameUTF8, InArray[Index].Pointer);
    }
}

void FNativeFunctionRegistrar::RegisterFunction(UClass* Class, const char* NameUTF8, FNativeFuncPtr Pointer)
{
    Class->AddNativeFunction(NameUTF8, Pointer);
}

// Makes the first stage of a native class: an object others can point to, still without functions
// and properties. ConstructUClass adds those later.
void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass,
                               void (*RegisterNativeFunc)(), uint32 InSize, uint32 InAlignment,
                               UClass::ClassConstructorType InClassConstructor, UClass* (*InSuperClassFn)())
{
    std::lock_guard<FRegistrationLock> Guard(GetRegistrationLock());
    // Tested under the lock, so a second thread that waited for it, or a nested call, finds the
    // class already made.
    if (ReturnClass)
    {
        return;
    }
    // The class object is made by hand: its own class (UClass's class) and its package may not exist yet, and
    // making them may need this class. Everything they need is set before the first nested call.
    void* Memory = FMemory::Malloc(sizeof(UClass), alignof(UClass));
    // Members the constructor leaves untouched start as zero.
    FMemory::Memzero(Memory, sizeof(UClass));
    UObject* const MemoryObject = static_cast<UObject*>(Memory);
    const int32 Index = GUObjectArray.AllocateIndex(MemoryObject, EInternalObjectFlags::Native);
    FObjectInitializer Initializer(MemoryObject, nullptr, nullptr, FName(Name),
                                   RF_Public | RF_Standalone | RF_Transient, Index);
    {
        // The initializer is made current just for the constructor call, and the scope ends before
        // other classes are asked for below.
        FScopedInitializer Scope(Initializer);
        UClass::__DefaultConstructor(Initializer);
    }
    UClass* NewClass = static_cast<UClass*>(MemoryObject);
    NewClass->SetPropertiesSize(static_cast<int32>(InSize));
    NewClass->SetMinAlignment(static_cast<int32>(InAlignment));
    NewClass->ClassConstructor = InClassConstructor;
    NewClass->ClassConfigName = FName(TEXT("Engine"));
    NewClass->ClassFlags = CLASS_Native;
    // Publishing comes ahead of the calls below. For UClass itself the very next one asks for the
    // class being made, and would build it again without end if the pointer were still null.
    StoreSingleton(ReturnClass, NewClass);

    FObjectInternals::SetClass(NewClass, UClass::StaticClass());
    UClass* SuperClass = InSuperClassFn ? InSuperClassFn() : nullptr;
    // A root class has no super, or names itself as one; linking it to itself would make walks
    // along the super chain endless.
    if (SuperClass && SuperClass != NewClass)
    {
        NewClass->SetSuperStruct(SuperClass);
        NewClass->ClassWithin = SuperClass->ClassWithin;
    }
    else
    {
        // A root class gets itself as ClassWithin, and derived classes then take over that value
        // from their super.
        NewClass->ClassWithin = NewClass;
    }
    UPackage* Package = CreatePackage(PackageName);
    Package->SetPackageFlags(PKG_CompiledIn);
    Package->AtomicallySetInternalFlags(EInternalObjectFlags::Native);
    // The outer could not be given to the initializer, because making the package may need classes
    // that depend on this one.
    FObjectInternals::SetOuter(NewClass, Package);
    // Hashing waits until the outer is set, so the object is entered with its final name and
    // place.
    HashObject(NewClass);
    if (RegisterNativeFunc)
    {
        // Runs last and gets no argument, so it has to reach the class through the pointer
        // published above.
        RegisterNativeFunc();
    }
}

UEnum* GetStaticEnum(UEnum* (*Register)(), UObject* PackageObj, const TCHAR* Name)
{
    return Register ? Register() : nullptr;
}

namespace UECodeGen_Private
{
FPropertyParams MakeByteParams(const char* Name, EPropertyFlags Flags, int32 Offset, UEnum* (*EnumFunc)())
{
    return MakeParams<uint8>(Name, Flags, Offset, EnumFunc);
}

// No offset is passed: a bit-field has no address to take one from. The -1 marks it as unknown,
// and LocateBoolOffset later finds it with the setter and the size of the outer.
FPropertyParams MakeBoolParams(const char* Name, EPropertyFlags Flags, uint32 ElementSize, uint32 ParmsSize,
                               void (*SetBitFunc)(void*))
{
    FPropertyParams Params = MakeCommonParams(Name, Flags, EPropertyGenFlags::Bool, -1);
    Params.ElementSize = ElementSize;
    Params.SizeOfOuter = ParmsSize;
    Params.SetBitFunc = SetBitFunc;
    return Params;
}

// Underlying describes the integer that stores the value. Just the pointer is kept, so it must
// stay valid until the property is constructed.
FPropertyParams MakeEnumParams(const char* Name, EPropertyFlags Flags, int32 Offset, UEnum* (*EnumFunc)(),
                               const FPropertyParams* Underlying)
{
    FPropertyParams Params = MakeCommonParams(Name, Flags, EPropertyGenFlags::Enum, Offset);
    Params.EnumFunc = EnumFunc;
    Params.Inner = Underlying;
    return Params;
}

FPropertyParams MakeStructParams(const char* Name, EPropertyFlags Flags, int32 Offset, UScriptStruct* (*StructFunc)())
{
    FPropertyParams Params = MakeCommonParams(Name, Flags, EPropertyGenFlags::Struct, Offset);
    Params.ScriptStructFunc = StructFunc;
    return Params;
}

FPropertyParams MakeObjectParams(const char* Name, EPropertyFlags Flags, int32 Offset, UClass* (*ClassFunc)())
{
    FPropertyParams Params = MakeCommonParams(Name, Flags, EPropertyGenFlags::Object, Offset);
    Params.ClassFunc = ClassFunc;
    return Params;
}

namespace
{
// The bool's offset is where its setter writes inside a zeroed block of the outer's size.
int32 LocateBoolOffset(const FPropertyParams& Params)
{
    if (!Params.SetBitFunc || Params.SizeOfOuter == 0)
    {
        return std::max(Params.Offset, 0);
    }
    // The 64 spare bytes leave room to move the start to a 64-byte boundary, since the setter
    // treats the block as the outer type. A block at 0x1010 gives (0x1010 + 63) & ~63 = 0x1040,
    // which skips 48 bytes; the most that can be skipped is 63.
    std::vector<uint8> Block(Params.SizeOfOuter + 64, 0);
    uint8* Aligned = reinterpret_cast<uint8*>((reinterpret_cast<UPTRINT>(Block.data()) + 63) & ~UPTRINT(63));
    Params.SetBitFunc(Aligned);
    for (uint32 Offset = 0; Offset < Params.SizeOfOuter; ++Offset)
    {
        // The block began as zeros, so the first byte that differs is the one the setter wrote. A
        // flag in the outer's third byte gives 2.
        if (Aligned[Offset] != 0)
        {
            return static_cast<int32>(Offset);
        }
    }
    UE_LOG(LogObject, Error, "bool property %s: its setter wrote nothing", Params.NameUTF8);
    return 0;
}
} // namespace

// Makes one property of the kind the parameters name, or null for an unknown kind. Containers call
// this again for their inner properties, so nested descriptions unfold recursively.
FProperty* ConstructFProperty(FFieldVariant Owner, const FPropertyParams& Params)
{
    const FName Name(Params.NameUTF8);
    const EPropertyFlags Flags = Params.PropertyFlags;
    const int32 Offset = Params.Offset;
    switch (Params.Kind)
    {
    case EPropertyGenFlags::Byte:
        return new FByteProperty(Owner, Name, Flags, Offset, Params.EnumFunc ? Params.EnumFunc() : nullptr);
    case EPropertyGenFlags::Int: return new FIntProperty(Owner, Name, Flags, Offset);
    case EPropertyGenFlags::Float: return new FFloatProperty(Owner, Name, Flags, Offset);
    case EPropertyGenFlags::Double: return new FDoubleProperty(Owner, Name, Flags, Offset);
    case EPropertyGenFlags::Bool:
        return new FBoolProperty(Owner, Name, Flags, Params.SetBitFunc ? LocateBoolOffset(Params) : Offset);
    case EPropertyGenFlags::Str: return new FStrProperty(Owner, Name, Flags, Offset);
    case EPropertyGenFlags::Name: return new FNameProperty(Owner, Name, Flags, Offset);
    case EPropertyGenFlags::Object:
        return new FObjectProperty(Owner, Name, Flags, Offset,
                                   Params.ClassFunc ? Params.ClassFunc() : UObject::StaticClass());
    case EPropertyGenFlags::Struct: return new FStructProperty(Owner, Name, Flags, Offset, Params.ScriptStructFunc());
    case EPropertyGenFlags::Enum:
    {
        // Inner properties are made first (their sizes decide the outer's); the outer adopts them.
        FNumericProperty* Underlying = nullptr;
        if (Params.Inner)
        {
            // Made without an owner, because the enum property that will own it does not exist
            // yet.
            FProperty* Made = ConstructFProperty(nullptr, *Params.Inner);
            Underlying = CastField<FNumericProperty>(Made);
            // An enum can be stored in a numeric property alone. Anything else made here has no
            // owner to delete it, so it is deleted at once and the enum property gets null.
            if (!Underlying)
            {
                delete Made;
            }
        }
        return new FEnumProperty(Owner, Name, Flags, Offset, Params.EnumFunc ? Params.EnumFunc() : nullptr, Underlying);
    }
    case EPropertyGenFlags::Array:
    {
        check(Params.Inner);
        FProperty* Inner = ConstructFProperty(nullptr, *Params.Inner);
        check(Inner);
        if (Params.ArrayOps)
        {
            // The operations are registered for the inner property before the array property is
            // created around it.
            RegisterArrayOps(Inner, Params.ArrayOps);
        }
        return new FArrayProperty(Owner, Name, Flags, Offset, Inner, Params.ArrayOps);
    }
    case EPropertyGenFlags::Map:
    {
        // A map needs both descriptions, and each is made ownerless in the same way as an array's
        // inner property.
        check(Params.Inner && Params.Value);
        FProperty* Key = ConstructFProperty(nullptr, *Params.Inner);
        FProperty* Value = ConstructFProperty(nullptr, *Params.Value);
        check(Key && Value);
        if (Params.MapOps)
        {
            RegisterMapOps(Key, Value, Params.MapOps);
        }
        return new FMapProperty(Owner, Name, Flags, Offset, Key, Value, Params.MapOps);
    }
    case EPropertyGenFlags::MulticastInlineDelegate:
        return new FMulticastInlineDelegateProperty(Owner, Name, Flags, Offset,
                                                    Params.SignatureFunc ? Params.SignatureFunc() : nullptr);
    default: break;
    }
    return nullptr;
}

// Adds the properties in table order, which AddProperty keeps. An entry of unknown kind is logged
// and left out, and the rest are still built.
void ConstructFProperties(UStruct* Struct, const FPropertyParams* const* PropertyArray, int32 NumProperties)
{
    for (int32 Index = 0; Index < NumProperties; ++Index)
    {
        if (FProperty* Property = ConstructFProperty(Struct, *PropertyArray[Index]))
        {
            Struct->AddProperty(Property);
        }
        else
        {
            UE_LOG(LogObject, Error, "property %s of %s has an unknown kind", PropertyArray[Index]->NameUTF8,
                   TCHAR_TO_UTF8(*Struct->GetName()));
        }
    }
}

namespace
{
/**
 * A new native reflection object of class T named Name, inside the outer OuterFunc builds; null when Singleton is
 * already set, before or after building the outer (building it can build this object too). The caller holds the
 * registration lock and stores the result.
 */
template<class T>
T* NewNativeSingleton(T* const& Singleton, UObject* (*OuterFunc)(), const char* Name)
{
    // Singleton is a reference to the caller's pointer, so the second test below sees a value that
    // was stored while the outer was being built.
    if (Singleton)
    {
        return nullptr;
    }
    UObject* Outer = OuterFunc ? OuterFunc() : nullptr;
    if (Singleton)
    {
        return nullptr;
    }
    T* Object = NewObject<T>(Outer, T::StaticClass(), FName(Name), RF_Public | RF_Transient);
    check(Object);
    Object->AtomicallySetInternalFlags(EInternalObjectFlags::Native);
    return Object;
}
} // namespace

void ConstructUFunction(UFunction** OutFunction, const FFunctionParams& Params)
{
    ConstructUFunction(*OutFunction, Params);
}

// Builds a function with its parameters and, if it is native, binds its thunk. Sizes and offsets
// are taken from the table and StaticLink is not used, so they must match the parameter struct the
// generated code calls with.
void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params)
{
    std::lock_guard<FRegistrationLock> Guard(GetRegistrationLock());
    UFunction* Function = NewNativeSingleton(OutFunction, Params.OuterFunc, Params.NameUTF8);
    if (!Function)
    {
        return;
    }
    OutFunction = Function;
    Function->FunctionFlags = Params.FunctionFlags;
    ConstructFProperties(Function, Params.Props, Params.NumProps);
    int32 Alignment = 1;
    // The table holds no alignment, so it is worked out as the strictest one among the properties
    // just made.
    for (FField* Field = Function->ChildProperties; Field; Field = Field->Next)
    {
        Alignment = std::max(Alignment, static_cast<FProperty*>(Field)->GetMinAlignment());
    }
    Function->ParmsSize = static_cast<uint16>(Params.ParmsSize);
    Function->SetPropertiesSize(Params.ParmsSize);
    Function->SetMinAlignment(Alignment);
    // Needs the properties in place, since it counts them and copies the return value's offset.
    Function->InitializeDerivedMembers();

    if (Function->HasAnyFunctionFlags(FUNC_Native))
    {
        // The thunk belongs to the class found through the function's outers, so a native function
        // outside a class finds none and is logged. Functions without the native flag skip this
        // step.
        UClass* OwnerClass = Function->GetOwnerClass();
        FNativeFuncPtr Thunk = OwnerClass ? OwnerClass->FindNativeFunction(Function->GetFName()) : nullptr;
        if (Thunk)
        {
            Function->SetNativeFunc(Thunk);
        }
        else
        {
            UE_LOG(LogObject, Error, "native function %s has no registered thunk",
                   TCHAR_TO_UTF8(*Function->GetPathName()));
        }
    }
}

// Completes the class that GetPrivateStaticClassBody began. CLASS_Constructed marks the finished
// state and is set at the very end.
void ConstructUClass(UClass*& OutClass, const FClassParams& Params)
{
    std::lock_guard<FRegistrationLock> Guard(GetRegistrationLock());
    if (OutClass && OutClass->HasAnyClassFlags(CLASS_Constructed))
    {
        return;
    }
    // Dependencies come first. For the intrinsic classes this is the super's own construct
    // function, so the super's flags are complete when they are inherited below.
    for (int32 Index = 0; Index < Params.NumDependencySingletons; ++Index)
    {
        Params.DependencySingletonFuncArray[Index]();
    }
    UClass* NewClass = Params.ClassNoRegisterFunc();
    StoreSingleton(OutClass, NewClass);
    // Building the dependencies can lead back here and complete this class. Without this second
    // test its functions and properties would be added twice.
    if (NewClass->HasAnyClassFlags(CLASS_Constructed))
    {
        return;
    }
    for (int32 Index = 0; Index < Params.NumFunctions; ++Index)
    {
        const FClassFunctionLinkInfo& Link = Params.FunctionLinkArray[Index];
        if (UFunction* Function = Link.CreateFuncPtr())
        {
            NewClass->AddFunctionToFunctionMap(Function, FName(Link.FuncNameUTF8));
        }
    }
    ConstructFProperties(NewClass, Params.PropertyArray, Params.NumProperties);
    if (UClass* SuperClass = NewClass->GetSuperClass())
    {
        // Flags are added and not assigned, which keeps those the first stage set.
        NewClass->ClassFlags |= SuperClass->ClassFlags & CLASS_Inherit;
    }
    NewClass->ClassFlags |= static_cast<EClassFlags>(Params.ClassFlags) | CLASS_Constructed;
}

void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params)
{
    std::lock_guard<FRegistrationLock> Guard(GetRegistrationLock());
    UEnum* Enum = NewNativeSingleton(OutEnum, Params.OuterFunc, Params.NameUTF8);
    if (!Enum)
    {
        return;
    }
    // Stored before the enumerators are filled in, so a nested request gets this object and does
    // not create a second one.
    StoreSingleton(OutEnum, Enum);
    // The C++ type name is optional in the table; the enum's own name takes its place.
    Enum->CppType = FString(Params.CppTypeUTF8 ? Params.CppTypeUTF8 : Params.NameUTF8);
    TArray<TPair<FName, int64>> Names;
    for (int32 Index = 0; Index < Params.NumEnumerators; ++Index)
    {
        Names.Add(TPair<FName, int64>(FName(Params.Enumerators[Index].NameUTF8), Params.Enumerators[Index].Value));
    }
    // The last argument asks SetEnums for the closing _MAX entry, unless the table lists one under
    // that name.
    Enum->SetEnums(Names, Params.CppForm, Params.Flags, true);
}

// Builds a script struct whose layout is dictated by its C++ type: property offsets, size and
// alignment all come from the table.
void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params)
{
    std::lock_guard<FRegistrationLock> Guard(GetRegistrationLock());
    UScriptStruct* Struct = NewNativeSingleton(OutStruct, Params.OuterFunc, Params.NameUTF8);
    if (!Struct)
    {
        return;
    }
    StoreSingleton(OutStruct, Struct);
    if (Params.SuperFunc)
    {
        Struct->SetSuperStruct(Params.SuperFunc());
    }
    if (Params.StructOpsFunc)
    {
        Struct->SetCppStructOps(Params.StructOpsFunc());
    }
    ConstructFProperties(Struct, Params.PropertyArray, Params.NumProperties);
    // Set after the operations, which also supply a size and an alignment, so the table's values
    // are the ones that remain.
    Struct->SetPropertiesSize(Params.SizeOf);
    Struct->SetMinAlignment(Params.AlignOf);
}

// Creates or completes a compiled-in package and then builds the objects listed for it.
void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params)
{
    std::lock_guard<FRegistrationLock> Guard(GetRegistrationLock());
    if (OutPackage)
    {
        return;
    }
    UPackage* Package = CreatePackage(*FString(Params.NameUTF8));
    check(Package);
    Package->AtomicallySetInternalFlags(EInternalObjectFlags::Native);
    // Stored before the listed functions run: an object that asks for this package as its outer
    // comes back here, finds the pointer set and returns.
    StoreSingleton(OutPackage, Package);
    Package->SetPackageFlags(PKG_CompiledIn | static_cast<EPackageFlags>(Params.PackageFlags));
    // The identifier is made from the two checksums in the table, so equal checksums give the same
    // identifier on every run.
    Package->SetGuid(FGuid(Params.BodyCRC, Params.DeclarationsCRC, 0, 0));
    for (int32 Index = 0; Index < Params.NumSingletons; ++Index)
    {
        Params.SingletonFuncArray[Index]();
    }
}
} // namespace UECodeGen_Private
