#pragma once

// The construction API generated code builds reflection objects with: static parameter records and the
// functions that turn them into classes, functions, enums, structs and packages. Each Construct* builds its
// object once; later calls return the same object.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "UObject/EnumAsByte.h"
#include "UObject/UnrealType.h"

#include <type_traits>

class UObject;
class UClass;
class UFunction;
class UEnum;
class UScriptStruct;
class UPackage;
class FMulticastScriptDelegate;

/** One entry of a generated natives table. */
struct FNameNativePtrPair
{
    const char* NameUTF8;
    FNativeFuncPtr Pointer;
};

/** Registers generated natives tables with their classes. */
struct COREUOBJECT_API FNativeFunctionRegistrar
{
    /** Adds each (name, thunk) of InArray to Class's natives table. */
    static void RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions);
    /** Adds one thunk. */
    static void RegisterFunction(UClass* Class, const char* NameUTF8, FNativeFuncPtr Pointer);
};

/** A function of a class to build during the class's construction. */
struct FClassFunctionLinkInfo
{
    UFunction* (*CreateFuncPtr)();
    const char* FuncNameUTF8;
};

namespace UECodeGen_Private
{
/** Which property class a FPropertyParams makes. */
enum class EPropertyGenFlags : uint8
{
    None,
    Byte,
    Int,
    Float,
    Double,
    Bool,
    Str,
    Name,
    Object,
    Struct,
    Enum,
    Array,
    Map,
    MulticastInlineDelegate,
};

/** The description of one property, for every kind (the fields a kind does not use stay empty). */
struct FPropertyParams
{
    const char* NameUTF8 = nullptr;
    EPropertyFlags PropertyFlags = CPF_None;
    EPropertyGenFlags Kind = EPropertyGenFlags::None;
    int32 Offset = 0;
    /** Bool: the size of the bool and of the block SetBitFunc writes into. */
    uint32 ElementSize = 0;
    uint32 SizeOfOuter = 0;
    /** Bool: sets the bool inside a block of SizeOfOuter bytes (locates its offset). */
    void (*SetBitFunc)(void* Obj) = nullptr;
    UClass* (*ClassFunc)() = nullptr;
    UScriptStruct* (*ScriptStructFunc)() = nullptr;
    UEnum* (*EnumFunc)() = nullptr;
    UFunction* (*SignatureFunc)() = nullptr;
    /** Array inner, map key, enum underlying property. */
    const FPropertyParams* Inner = nullptr;
    /** Map value property. */
    const FPropertyParams* Value = nullptr;
    const FScriptArrayOps* ArrayOps = nullptr;
    const FScriptMapOps* MapOps = nullptr;
};

/** The fields every kind of property fills (name, flags, kind, offset); the Make*Params add their kind's own. */
inline FPropertyParams MakeCommonParams(const char* Name, EPropertyFlags Flags, EPropertyGenFlags Kind, int32 Offset)
{
    FPropertyParams Params;
    Params.NameUTF8 = Name;
    Params.PropertyFlags = Flags;
    Params.Kind = Kind;
    Params.Offset = Offset;
    return Params;
}

template<class T>
struct TIsEnumAsByte : std::false_type
{
};
template<class E>
struct TIsEnumAsByte<TEnumAsByte<E>> : std::true_type
{
};

/** The property kind of C++ type T for MakeParams. */
template<class T>
constexpr EPropertyGenFlags PropertyKindOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return EPropertyGenFlags::Bool;
    else if constexpr (std::is_same_v<T, uint8> || TIsEnumAsByte<T>::value)
        return EPropertyGenFlags::Byte;
    else if constexpr (std::is_same_v<T, int32>)
        return EPropertyGenFlags::Int;
    else if constexpr (std::is_same_v<T, float>)
        return EPropertyGenFlags::Float;
    else if constexpr (std::is_same_v<T, double>)
        return EPropertyGenFlags::Double;
    else if constexpr (std::is_same_v<T, FString>)
        return EPropertyGenFlags::Str;
    else if constexpr (std::is_same_v<T, FName>)
        return EPropertyGenFlags::Name;
    else
        return EPropertyGenFlags::None;
}

/**
 * A scalar property: int32, float, double, uint8, bool (native, at Offset), FString, FName, or
 * TEnumAsByte<E> / uint8 with the enum given by EnumFunc.
 */
template<class T>
FPropertyParams MakeParams(const char* Name, EPropertyFlags Flags, int32 Offset, UEnum* (*EnumFunc)() = nullptr)
{
    static_assert(PropertyKindOf<T>() != EPropertyGenFlags::None, "MakeParams: unsupported C++ type");
    FPropertyParams Params = MakeCommonParams(Name, Flags, PropertyKindOf<T>(), Offset);
    Params.ElementSize = sizeof(T);
    Params.EnumFunc = EnumFunc;
    return Params;
}

/** A uint8 property holding values of the enum EnumFunc returns (TEnumAsByte). */
COREUOBJECT_API FPropertyParams MakeByteParams(const char* Name, EPropertyFlags Flags, int32 Offset,
                                               UEnum* (*EnumFunc)());

/**
 * A native bool inside a block of ParmsSize bytes (parameter struct or class); its offset is found by calling
 * SetBitFunc on a zeroed block.
 */
COREUOBJECT_API FPropertyParams MakeBoolParams(const char* Name, EPropertyFlags Flags, uint32 ElementSize,
                                               uint32 ParmsSize, void (*SetBitFunc)(void*));

/** An enum class value stored as the Underlying property. */
COREUOBJECT_API FPropertyParams MakeEnumParams(const char* Name, EPropertyFlags Flags, int32 Offset,
                                               UEnum* (*EnumFunc)(), const FPropertyParams* Underlying);

/** A struct value. */
COREUOBJECT_API FPropertyParams MakeStructParams(const char* Name, EPropertyFlags Flags, int32 Offset,
                                                 UScriptStruct* (*StructFunc)());

/** An object pointer. */
COREUOBJECT_API FPropertyParams MakeObjectParams(const char* Name, EPropertyFlags Flags, int32 Offset,
                                                 UClass* (*ClassFunc)());

template<class T>
struct TArrayElement;
template<class T>
struct TArrayElement<TArray<T>>
{
    using Type = T;
};

/** A TArray value; Inner describes the element (offset 0). */
template<class TArrayType>
FPropertyParams MakeArrayParams(const char* Name, EPropertyFlags Flags, int32 Offset, const FPropertyParams* Inner)
{
    FPropertyParams Params = MakeCommonParams(Name, Flags, EPropertyGenFlags::Array, Offset);
    Params.Inner = Inner;
    Params.ArrayOps = &TScriptArrayOps<typename TArrayElement<TArrayType>::Type>::Ops;
    return Params;
}

template<class T>
struct TMapTypes;
template<class K, class V>
struct TMapTypes<TMap<K, V>>
{
    using KeyType = K;
    using ValueType = V;
};

/** A TMap value; Key and Value describe the pair's parts (offset 0). */
template<class TMapType>
FPropertyParams MakeMapParams(const char* Name, EPropertyFlags Flags, int32 Offset, const FPropertyParams* Key,
                              const FPropertyParams* Value)
{
    FPropertyParams Params = MakeCommonParams(Name, Flags, EPropertyGenFlags::Map, Offset);
    Params.Inner = Key;
    Params.Value = Value;
    Params.MapOps = &TScriptMapOps<typename TMapTypes<TMapType>::KeyType, typename TMapTypes<TMapType>::ValueType>::Ops;
    return Params;
}

/** A dynamic multicast delegate member of the type DECLARE_DYNAMIC_MULTICAST_DELEGATE* declared. */
template<class TDelegateType>
FPropertyParams MakeDelegateParams(const char* Name, EPropertyFlags Flags, int32 Offset, UFunction* (*SignatureFunc)())
{
    static_assert(std::is_base_of_v<FMulticastScriptDelegate, TDelegateType> &&
                      sizeof(TDelegateType) == sizeof(FMulticastScriptDelegate),
                  "MakeDelegateParams: not a dynamic multicast delegate type");
    FPropertyParams Params = MakeCommonParams(Name, Flags, EPropertyGenFlags::MulticastInlineDelegate, Offset);
    Params.SignatureFunc = SignatureFunc;
    return Params;
}

/** Makes the property Params describes, owned by Owner (not yet added to it). */
COREUOBJECT_API FProperty* ConstructFProperty(FFieldVariant Owner, const FPropertyParams& Params);

/** Adds the properties of PropertyArray to Struct, in array order. */
COREUOBJECT_API void ConstructFProperties(UStruct* Struct, const FPropertyParams* const* PropertyArray,
                                          int32 NumProperties);

/** A function to build. */
struct FFunctionParams
{
    UObject* (*OuterFunc)();
    const char* NameUTF8;
    int32 ParmsSize;
    const FPropertyParams* const* Props;
    int32 NumProps;
    EFunctionFlags FunctionFlags;
};

/**
 * Builds the function: inside the outer (a class, or a package for delegate signatures), with its
 * parameters in declaration order, ParmsSize, NumParms, ReturnValueOffset; a native function gets the
 * thunk registered under its name in the class's natives table.
 */
COREUOBJECT_API void ConstructUFunction(UFunction** OutFunction, const FFunctionParams& Params);
COREUOBJECT_API void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params);

/** A class to build fully. */
struct FClassParams
{
    UClass* (*ClassNoRegisterFunc)();
    UObject* (*const* DependencySingletonFuncArray)();
    int32 NumDependencySingletons;
    const FClassFunctionLinkInfo* FunctionLinkArray;
    int32 NumFunctions;
    const FPropertyParams* const* PropertyArray;
    int32 NumProperties;
    uint32 ClassFlags;
};

/**
 * Builds the class: its dependencies first, then its functions, its properties, then its flags
 * (| CLASS_Constructed). The default object is made later by ProcessNewlyLoadedUObjects.
 */
COREUOBJECT_API void ConstructUClass(UClass*& OutClass, const FClassParams& Params);

/** One enumerator. */
struct FEnumeratorParam
{
    const char* NameUTF8;
    int64 Value;
};

/** An enum to build. */
struct FEnumParams
{
    UObject* (*OuterFunc)();
    const char* NameUTF8;
    const char* CppTypeUTF8;
    const FEnumeratorParam* Enumerators;
    int32 NumEnumerators;
    EEnumFlags Flags;
    UEnum::ECppForm CppForm;
};

/** Builds the enum inside its package. */
COREUOBJECT_API void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params);

/** A struct to build. */
struct FStructParams
{
    UObject* (*OuterFunc)();
    UScriptStruct* (*SuperFunc)();
    UScriptStruct::ICppStructOps* (*StructOpsFunc)();
    const char* NameUTF8;
    const FPropertyParams* const* PropertyArray;
    int32 NumProperties;
    int32 SizeOf;
    int32 AlignOf;
};

/** The C++ operations of struct type T (for FStructParams::StructOpsFunc). */
template<class T>
UScriptStruct::ICppStructOps* MakeStructOps()
{
    static UScriptStruct::TCppStructOps<T> Ops;
    return &Ops;
}

/** Builds the struct inside its package. */
COREUOBJECT_API void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params);

/** A package to build. */
struct FPackageParams
{
    const char* NameUTF8;
    UObject* (*const* SingletonFuncArray)();
    int32 NumSingletons;
    uint32 PackageFlags;
    uint32 BodyCRC;
    uint32 DeclarationsCRC;
};

/**
 * Builds the package: finds or makes it, sets PKG_CompiledIn (and PackageFlags), its GUID (BodyCRC,
 * DeclarationsCRC, 0, 0), then calls the singleton functions in order.
 */
COREUOBJECT_API void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params);
} // namespace UECodeGen_Private

/**
 * Builds the class object of a compiled-in class (no properties or functions yet) and stores it in
 * ReturnClass: its package, name, super class, size, alignment and constructor; its last step calls
 * RegisterNativeFunc (the class's natives table). Called by IMPLEMENT_CLASS_NO_AUTO_REGISTRATION.
 */
COREUOBJECT_API void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass,
                                               void (*RegisterNativeFunc)(), uint32 InSize, uint32 InAlignment,
                                               UClass::ClassConstructorType InClassConstructor,
                                               UClass* (*InSuperClassFn)());

/** The enum Register builds (generated code's StaticEnum path). */
COREUOBJECT_API UEnum* GetStaticEnum(UEnum* (*Register)(), UObject* PackageObj, const TCHAR* Name);
