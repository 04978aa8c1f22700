#pragma once

// Flags of objects, classes, functions, properties and packages, the markup macros the reflection
// generator reads (they expand to nothing for the compiler) and the macros generated code is built from.

#include "CoreTypes.h"
#include "UObject/Script.h"

#include <atomic>
#include <cstdint>
#include <new>
#include <type_traits>

class UObject;
class UClass;
class FObjectInitializer;

/** Gives a plain or scoped flag enum the bitwise operators |, &, ^, ~ and their assignments. */
#define ENUM_CLASS_FLAGS(Enum)                                                                                         \
    inline constexpr Enum& operator|=(Enum& A, Enum B)                                                                 \
    {                                                                                                                  \
        return A = (Enum)((std::underlying_type_t<Enum>)A | (std::underlying_type_t<Enum>)B);                          \
    }                                                                                                                  \
    inline constexpr Enum& operator&=(Enum& A, Enum B)                                                                 \
    {                                                                                                                  \
        return A = (Enum)((std::underlying_type_t<Enum>)A & (std::underlying_type_t<Enum>)B);                          \
    }                                                                                                                  \
    inline constexpr Enum& operator^=(Enum& A, Enum B)                                                                 \
    {                                                                                                                  \
        return A = (Enum)((std::underlying_type_t<Enum>)A ^ (std::underlying_type_t<Enum>)B);                          \
    }                                                                                                                  \
    inline constexpr Enum operator|(Enum A, Enum B)                                                                    \
    {                                                                                                                  \
        return (Enum)((std::underlying_type_t<Enum>)A | (std::underlying_type_t<Enum>)B);                              \
    }                                                                                                                  \
    inline constexpr Enum operator&(Enum A, Enum B)                                                                    \
    {                                                                                                                  \
        return (Enum)((std::underlying_type_t<Enum>)A & (std::underlying_type_t<Enum>)B);                              \
    }                                                                                                                  \
    inline constexpr Enum operator^(Enum A, Enum B)                                                                    \
    {                                                                                                                  \
        return (Enum)((std::underlying_type_t<Enum>)A ^ (std::underlying_type_t<Enum>)B);                              \
    }                                                                                                                  \
    inline constexpr Enum operator~(Enum A)                                                                            \
    {                                                                                                                  \
        return (Enum) ~(std::underlying_type_t<Enum>)A;                                                                \
    }                                                                                                                  \
    inline constexpr bool operator!(Enum A)                                                                            \
    {                                                                                                                  \
        return !(std::underlying_type_t<Enum>)A;                                                                       \
    }

/** True when Flags has any bit of Contains. */
template<typename Enum>
constexpr bool EnumHasAnyFlags(Enum Flags, Enum Contains)
{
    return ((std::underlying_type_t<Enum>)Flags & (std::underlying_type_t<Enum>)Contains) != 0;
}

/** True when Flags has every bit of Contains. */
template<typename Enum>
constexpr bool EnumHasAllFlags(Enum Flags, Enum Contains)
{
    return ((std::underlying_type_t<Enum>)Flags & (std::underlying_type_t<Enum>)Contains) ==
           (std::underlying_type_t<Enum>)Contains;
}

/** Per-object flags stored on the object itself. */
enum EObjectFlags : uint32
{
    RF_NoFlags = 0x00000000,
    RF_Public = 0x00000001,
    RF_Standalone = 0x00000002,
    RF_Transactional = 0x00000004,
    RF_ClassDefaultObject = 0x00000010,
    RF_ArchetypeObject = 0x00000020,
    RF_Transient = 0x00000040,
    /** Only meaningful when passed to NewObject: the new object is added to the root set. */
    RF_MarkAsRootSet = 0x00000080,
    RF_BeginDestroyed = 0x00008000,
    RF_FinishDestroyed = 0x00010000,
    /** A reference to this object from a script graph's persistent frame keeps it alive (set on latent nodes). */
    RF_StrongRefOnFrame = 0x00200000,
};
ENUM_CLASS_FLAGS(EObjectFlags)

/** Flags kept in the object array beside each object; changed atomically. */
enum class EInternalObjectFlags : int32
{
    None = 0,
    /** In the object array, but its constructor has not finished: object iteration on other threads skips it. */
    PendingConstruction = 1 << 24,
    /** Made on a worker thread: not collectable until the game thread clears this flag. */
    Async = 1 << 25,
    /** Built by compiled-in code (reflection objects): always kept by the garbage collector. */
    Native = 1 << 26,
    /** Found unreachable by the running collection; about to be destroyed. */
    Unreachable = 1 << 28,
    /** In the root set: kept by the garbage collector with everything it references. */
    RootSet = 1 << 30,
};
ENUM_CLASS_FLAGS(EInternalObjectFlags)

/** Flags describing a class. */
enum EClassFlags : uint32
{
    CLASS_None = 0x00000000u,
    CLASS_Abstract = 0x00000001u,
    CLASS_MatchedSerializers = 0x00000008u,
    CLASS_RequiredAPI = 0x00000010u,
    CLASS_Native = 0x00000080u,
    CLASS_CompiledFromBlueprint = 0x00040000u,
    CLASS_HasInstancedReference = 0x00800000u,
    CLASS_Intrinsic = 0x10000000u,
    CLASS_Constructed = 0x20000000u,
};
ENUM_CLASS_FLAGS(EClassFlags)

/** Class flags a subclass takes over from its super class. */
inline constexpr EClassFlags CLASS_Inherit = CLASS_HasInstancedReference;

/** Flags for fast casting; this layer casts by walking the super chain, so only the empty value exists. */
enum EClassCastFlags : uint64
{
    CASTCLASS_None = 0x0000000000000000ull,
};
ENUM_CLASS_FLAGS(EClassCastFlags)

/** Flags describing a function. */
enum EFunctionFlags : uint32
{
    FUNC_None = 0x00000000u,
    FUNC_Final = 0x00000001u,
    FUNC_Net = 0x00000040u,
    FUNC_Exec = 0x00000200u,
    FUNC_Native = 0x00000400u,
    FUNC_Event = 0x00000800u,
    FUNC_Static = 0x00002000u,
    FUNC_MulticastDelegate = 0x00010000u,
    FUNC_Public = 0x00020000u,
    FUNC_Private = 0x00040000u,
    FUNC_Protected = 0x00080000u,
    FUNC_Delegate = 0x00100000u,
    FUNC_HasOutParms = 0x00400000u,
    FUNC_HasDefaults = 0x00800000u,
    FUNC_BlueprintCallable = 0x04000000u,
    FUNC_BlueprintEvent = 0x08000000u,
    FUNC_BlueprintPure = 0x10000000u,
    FUNC_Const = 0x40000000u,
};
ENUM_CLASS_FLAGS(EFunctionFlags)

/** Flags describing a property. */
enum EPropertyFlags : uint64
{
    CPF_None = 0,
    CPF_Edit = 0x0000000000000001ull,
    CPF_ConstParm = 0x0000000000000002ull,
    CPF_BlueprintVisible = 0x0000000000000004ull,
    CPF_Parm = 0x0000000000000080ull,
    CPF_OutParm = 0x0000000000000100ull,
    CPF_ZeroConstructor = 0x0000000000000200ull,
    CPF_ReturnParm = 0x0000000000000400ull,
    CPF_Transient = 0x0000000000002000ull,
    CPF_BlueprintReadOnly = 0x0000000000000010ull,
    CPF_ReferenceParm = 0x0000000008000000ull,
    CPF_BlueprintAssignable = 0x0000000010000000ull,
    CPF_InstancedReference = 0x0000000000080000ull,
    CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull,
    CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull,
    CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull,
};
ENUM_CLASS_FLAGS(EPropertyFlags)

/** Flags describing a package. */
enum EPackageFlags : uint32
{
    PKG_None = 0x00000000u,
    PKG_CompiledIn = 0x00000010u,
    PKG_ContainsScript = 0x00000020u,
};
ENUM_CLASS_FLAGS(EPackageFlags)

/** Flags describing an enum. */
enum class EEnumFlags : uint8
{
    None = 0,
    /** The enumerators are bit flags. */
    Flags = 0x01,
};
ENUM_CLASS_FLAGS(EEnumFlags)

// Markup read by the reflection generator; the compiler sees nothing.
#define UCLASS(...)
#define UINTERFACE(...)
#define UFUNCTION(...)
#define UPROPERTY(...)
#define UENUM(...)
#define USTRUCT(...)
#define UPARAM(...)
#define UMETA(...)
#define UDELEGATE(...)

// Pastes the four parts of a generated macro name after expanding them.
#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
/** Builds the name of a macro defined by the generated header, e.g. FID_Mod_Foo_h_9_GENERATED_BODY. */
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)

/** Expands to the members the generator wrote for the class on this line. */
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
/** The older spelling of GENERATED_BODY; the same generated members. */
#define GENERATED_UCLASS_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
#define GENERATED_USTRUCT_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)

namespace UE::CoreUObject::Private
{
// Member offsets of classes with virtual functions: offsetof is only conditionally supported there and
// warns, so the offset is taken from a fake address that is never dereferenced.
inline constexpr UPTRINT OffsetProbeAddress = 4096;
} // namespace UE::CoreUObject::Private

/** Byte offset of Member inside Struct (also for classes that are not standard-layout). */
#define STRUCT_OFFSET(Struct, Member)                                                                                  \
    ((int32)(reinterpret_cast<UPTRINT>(&reinterpret_cast<const volatile char&>(                                        \
                 reinterpret_cast<Struct*>(::UE::CoreUObject::Private::OffsetProbeAddress)->Member)) -                 \
             ::UE::CoreUObject::Private::OffsetProbeAddress))

namespace UE::CoreUObject::Private
{
// Chooses how the object layer runs a class's C++ constructor: the default constructor when the class has
// one (its body then runs), else the FObjectInitializer one.
template<class TClass>
void ConstructInPlace(const FObjectInitializer& X, void* Memory)
{
    if constexpr (std::is_abstract_v<TClass>)
    {
        // Pure virtual C++ classes have no instances; their class objects still exist.
        checkf(false, "cannot construct an object of an abstract C++ class");
    }
    else if constexpr (std::is_default_constructible_v<TClass>)
    {
        new (Memory) TClass;
    }
    else
    {
        new (Memory) TClass(X);
    }
}
void* GetInitializerObject(const FObjectInitializer& X);

// Registration singletons are written once under the registration lock and read without it.
template<class T>
T* LoadSingleton(T*& Singleton)
{
    return std::atomic_ref<T*>(Singleton).load(std::memory_order_acquire);
}
template<class T>
void StoreSingleton(T*& Singleton, T* Value)
{
    std::atomic_ref<T*>(Singleton).store(Value, std::memory_order_release);
}
} // namespace UE::CoreUObject::Private

/**
 * Declares the static class accessors of a reflected class; used by the generated GENERATED_BODY.
 * The object-initializer constructors of the super class are inherited.
 */
#define DECLARE_CLASS(TClass, TSuperClass, TPackage)                                                                   \
private:                                                                                                               \
    TClass& operator=(TClass&&) = delete;                                                                              \
    TClass& operator=(const TClass&) = delete;                                                                         \
                                                                                                                       \
public:                                                                                                                \
    using ThisClass = TClass;                                                                                          \
    using Super = TSuperClass;                                                                                         \
    using Super::Super;                                                                                                \
    /** Builds (on first use) and returns the class object of this C++ class. */                                       \
    static UClass* GetPrivateStaticClass();                                                                            \
    /** The class object of this C++ class. */                                                                         \
    static UClass* StaticClass()                                                                                       \
    {                                                                                                                  \
        return GetPrivateStaticClass();                                                                                \
    }                                                                                                                  \
    /** The package the class lives in, e.g. "/Script/VornlexLib". */                                                  \
    static const TCHAR* StaticPackage()                                                                                \
    {                                                                                                                  \
        return TPackage;                                                                                               \
    }                                                                                                                  \
    /** Runs the C++ constructor on the memory of the object being made. */                                            \
    static void __DefaultConstructor(const FObjectInitializer& X)                                                      \
    {                                                                                                                  \
        ::UE::CoreUObject::Private::ConstructInPlace<TClass>(X, ::UE::CoreUObject::Private::GetInitializerObject(X));  \
    }

/**
 * Defines TClass::GetPrivateStaticClass() and the class's registration info. The class object is made on
 * first use; its last step registers the class's native thunks.
 */
#define IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(TClass)                                                                   \
    static FClassRegistrationInfo Z_Registration_Info_UClass_##TClass;                                                 \
    UClass* TClass::GetPrivateStaticClass()                                                                            \
    {                                                                                                                  \
        if (UClass* Existing =                                                                                         \
                ::UE::CoreUObject::Private::LoadSingleton(Z_Registration_Info_UClass_##TClass.InnerSingleton))         \
        {                                                                                                              \
            return Existing;                                                                                           \
        }                                                                                                              \
        GetPrivateStaticClassBody(TClass::StaticPackage(), &TEXT(#TClass)[1],                                          \
                                  Z_Registration_Info_UClass_##TClass.InnerSingleton,                                  \
                                  &TClass::StaticRegisterNatives##TClass, sizeof(TClass), alignof(TClass),             \
                                  &TClass::__DefaultConstructor, &TClass::Super::StaticClass);                         \
        return Z_Registration_Info_UClass_##TClass.InnerSingleton;                                                     \
    }

/** Same as IMPLEMENT_CLASS_NO_AUTO_REGISTRATION (registration is always through the generated records). */
#define IMPLEMENT_CLASS(TClass) IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(TClass)
