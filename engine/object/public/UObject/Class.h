#pragma once

// The reflection objects: fields, structs, functions, classes, script structs and enums.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Script.h"

#include <atomic>
#include <type_traits>

class FField;
class FProperty;
class UClass;
class UFunction;
class UPackage;
struct FFrame;
struct FScriptArrayOps;

/** The base of reflection objects that are chained into their owner's list of children. */
class COREUOBJECT_API UField : public UObject
{
    DECLARE_CLASS(UField, UObject, TEXT("/Script/CoreUObject"))
public:
    static void StaticRegisterNativesUField() {}

    /** The next child of the same owner. */
    UField* GetNext() const { return Next; }

    /** The next child of the same owner. */
    UField* Next = nullptr;
};

/** A reflected structure: a list of properties (and children), a size and an alignment, maybe a super struct. */
class COREUOBJECT_API UStruct : public UField
{
    DECLARE_CLASS(UStruct, UField, TEXT("/Script/CoreUObject"))
public:
    static void StaticRegisterNativesUStruct() {}

    ~UStruct() override;

    /** The struct this one extends, or null. */
    UStruct* GetSuperStruct() const { return SuperStruct; }
    /** Sets the struct this one extends. */
    void SetSuperStruct(UStruct* NewSuper) { SuperStruct = NewSuper; }
    /** True when this struct is SomeBase or extends it. */
    bool IsChildOf(const UStruct* SomeBase) const;
    template<class T>
    bool IsChildOf() const
    {
        return IsChildOf(T::StaticClass());
    }

    /** Appends Property to the property list (declaration order) in constant time; the struct owns it from now on. */
    void AddProperty(FProperty* Property);
    /** Appends Child (a function) to the children list. */
    void AddChild(UField* Child);
    /** The property of this struct (or its supers) with that name, or null. */
    FProperty* FindPropertyByName(FName InName) const;

    /** The size of a value of this struct (for a class, of an instance). */
    int32 GetPropertiesSize() const { return PropertiesSize; }
    /** Sets the size. */
    void SetPropertiesSize(int32 NewSize) { PropertiesSize = NewSize; }
    /** The alignment a value of this struct needs. */
    int32 GetMinAlignment() const { return MinAlignment; }
    /** Sets the alignment. */
    void SetMinAlignment(int32 NewAlignment) { MinAlignment = NewAlignment; }
    /** Size rounded up to the alignment. */
    int32 GetStructureSize() const;

    /**
     * Lays out the struct's own properties for a struct built at run time: each after the previous one (the
     * first after the super struct's size), aligned; then sets the size and alignment.
     */
    virtual void StaticLink();

    void AddReferencedObjects(FReferenceCollector& Collector) override;

    /** Own properties in declaration order, linked through FField::Next. */
    FProperty* ChildProperties = nullptr;
    /** Own child objects (functions of a class), linked through UField::Next. */
    UField* Children = nullptr;
    /** Bytecode of a script function. */
    TArray<uint8> Script;

protected:
    UStruct* SuperStruct = nullptr;
    /** The property AddProperty appended last (the list's tail unless properties were linked by hand since). */
    FField* LastChildProperty = nullptr;
    int32 PropertiesSize = 0;
    int32 MinAlignment = 1;
};

/** A function: its parameters (and locals) are its properties, in declaration order. */
class COREUOBJECT_API UFunction : public UStruct
{
    DECLARE_CLASS(UFunction, UStruct, TEXT("/Script/CoreUObject"))
public:
    static void StaticRegisterNativesUFunction() {}

    /** The function's flags. */
    EFunctionFlags FunctionFlags = FUNC_None;
    /** Number of parameters (including the return value). */
    uint8 NumParms = 0;
    /** Size of the parameter block. */
    uint16 ParmsSize = 0;
    /** Offset of the return value inside the parameter block, MAX_uint16 when there is none. */
    uint16 ReturnValueOffset = MAX_uint16;

    bool HasAnyFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) != 0; }
    bool HasAllFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) == Flags; }

    /** The return value property, or null. */
    FProperty* GetReturnProperty() const;
    /** The thunk (or script entry) that runs the function. */
    FNativeFuncPtr GetNativeFunc() const { return Func; }
    /** Sets the thunk. */
    void SetNativeFunc(FNativeFuncPtr InFunc) { Func = InFunc; }
    /** Runs the function's thunk on Obj with the arguments of Stack, writing the result to Z_Param__Result. */
    void Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL);
    /** The class the function belongs to, or null (delegate signatures belong to a package). */
    UClass* GetOwnerClass() const;
    /** The function this one overrides, or null. */
    UFunction* GetSuperFunction() const;

    /**
     * Lays out the parameters and locals for a function built at run time (parameters first, in declaration
     * order) and sets ParmsSize, NumParms, ReturnValueOffset and FUNC_HasOutParms.
     */
    void StaticLink() override;

    /** Sets NumParms, ReturnValueOffset and FUNC_HasOutParms from the properties (offsets already set). */
    void InitializeDerivedMembers();

private:
    FNativeFuncPtr Func = nullptr;
};

/** One entry of a class's natives table. */
struct FNativeFunctionLookup
{
    FName Name;
    FNativeFuncPtr Pointer;
};

/** A class: the reflection of a C++ class (compiled in) or of a class built at run time (graph classes). */
class COREUOBJECT_API UClass : public UStruct
{
    DECLARE_CLASS(UClass, UStruct, TEXT("/Script/CoreUObject"))
public:
    static void StaticRegisterNativesUClass() {}

    using ClassConstructorType = void (*)(const FObjectInitializer&);

    /** The class's flags. */
    EClassFlags ClassFlags = CLASS_None;
    /** Fast-cast flags (unused: casts walk the super chain). */
    EClassCastFlags ClassCastFlags = CASTCLASS_None;
    /** The class objects of this class must be made inside (UObject when unrestricted). */
    UClass* ClassWithin = nullptr;
    /** The config file the class reads ("Engine"). */
    FName ClassConfigName;
    /** Runs the C++ constructor of the class (or, for a run-time class, of its nearest native super). */
    ClassConstructorType ClassConstructor = nullptr;
    /** Thunks by function name, in registration order. */
    TArray<FNativeFunctionLookup> NativeFunctionLookupTable;
    /** The class's own functions by name. */
    TMap<FName, UFunction*> FuncMap;

    /** The super class, or null for UObject. */
    UClass* GetSuperClass() const { return static_cast<UClass*>(SuperStruct); }
    bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != 0; }
    bool HasAllClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) == Flags; }

    /** The class default object; made on first use when bCreateIfNeeded. */
    UObject* GetDefaultObject(bool bCreateIfNeeded = true);
    /** The class default object cast to T. */
    template<class T>
    T* GetDefaultObject()
    {
        return static_cast<T*>(GetDefaultObject(true));
    }
    /** The name the default object gets: "Default__<ClassName>". */
    FName GetDefaultObjectName() const;

    /** Registers a thunk under a function name (UTF-8). */
    void AddNativeFunction(const char* NameUTF8, FNativeFuncPtr Pointer);
    /** Registers a thunk under a function name. */
    void AddNativeFunction(const TCHAR* Name, FNativeFuncPtr Pointer);
    /** The thunk registered under that name, or null. */
    FNativeFuncPtr FindNativeFunction(FName InName) const;

    /** The function with that name (searching the super classes too when bIncludeSuper), or null. */
    UFunction* FindFunctionByName(FName InName, bool bIncludeSuper = true) const;
    /** Adds Function to the function map under FuncName (and to the children list when not there yet). */
    void AddFunctionToFunctionMap(UFunction* Function, FName FuncName);
    /** Number of the class's own functions. */
    int32 GetFunctionCount() const { return FuncMap.Num(); }

    /** "U" or "A" (actors): the prefix of the C++ class name. */
    FString GetPrefixCPP() const;

    /** Lays out the run-time class's own properties after the super class's instance size. */
    void StaticLink() override;

    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    friend struct FClassInternals;
    UObject* ClassDefaultObject = nullptr;
    std::atomic<int32> NameCounter{0};

public:
    /** The next number for an object of this class made without a name. */
    int32 AllocateNameNumber() { return NameCounter.fetch_add(1, std::memory_order_relaxed); }
};

/**
 * Makes a class at run time (graph classes): a subclass of Super named Name in Package, with Super's
 * constructor, size and alignment. Add properties and functions, then call StaticLink().
 */
COREUOBJECT_API UClass* CreateScriptClass(UClass* Super, UPackage* Package, FName Name);

/** A reflected C++ struct (FVector, FVector2D, module structs), with the C++ operations of its type. */
class COREUOBJECT_API UScriptStruct : public UStruct
{
    DECLARE_CLASS(UScriptStruct, UStruct, TEXT("/Script/CoreUObject"))
public:
    static void StaticRegisterNativesUScriptStruct() {}

    /** The C++ operations of a struct type. */
    class COREUOBJECT_API ICppStructOps
    {
    public:
        ICppStructOps(int32 InSize, int32 InAlignment) : Size(InSize), Alignment(InAlignment) {}
        virtual ~ICppStructOps() = default;
        /** Default-constructs a value in raw memory. */
        virtual void Construct(void* Dest) const = 0;
        /** Destroys a value. */
        virtual void Destruct(void* Dest) const = 0;
        /** Copy-assigns Count values. */
        virtual void Copy(void* Dest, const void* Src, int32 Count) const = 0;
        /** Sets bOutResult and returns true when the type has operator==; false otherwise. */
        virtual bool Identical(const void* A, const void* B, bool& bOutResult) const = 0;
        /** Appends the type's own text form and returns true, or returns false to use the generic form. */
        virtual bool ExportText(FString& Out, const void* Value) const { return false; }
        /** The TArray operations of the type. */
        virtual const FScriptArrayOps* GetArrayOps() const = 0;
        int32 GetSize() const { return Size; }
        int32 GetAlignment() const { return Alignment; }

    private:
        int32 Size;
        int32 Alignment;
    };

    /** The operations of C++ type T. */
    template<class T>
    class TCppStructOps final : public ICppStructOps
    {
    public:
        TCppStructOps() : ICppStructOps(sizeof(T), alignof(T)) {}
        void Construct(void* Dest) const override { new (Dest) T(); }
        void Destruct(void* Dest) const override { static_cast<T*>(Dest)->~T(); }
        void Copy(void* Dest, const void* Src, int32 Count) const override
        {
            for (int32 Index = 0; Index < Count; ++Index)
            {
                static_cast<T*>(Dest)[Index] = static_cast<const T*>(Src)[Index];
            }
        }
        bool Identical(const void* A, const void* B, bool& bOutResult) const override
        {
            if constexpr (requires(const T& X, const T& Y) { X == Y; })
            {
                bOutResult = *static_cast<const T*>(A) == *static_cast<const T*>(B);
                return true;
            }
            else
            {
                return false;
            }
        }
        bool ExportText(FString& Out, const void* Value) const override
        {
            if constexpr (requires(const T& X) { X.ToString(); })
            {
                Out += static_cast<const T*>(Value)->ToString();
                return true;
            }
            else
            {
                return false;
            }
        }
        const FScriptArrayOps* GetArrayOps() const override;
    };

    /** The struct's C++ operations (null for a struct built at run time). */
    ICppStructOps* GetCppStructOps() const { return CppStructOps; }
    /** Sets the C++ operations (not owned) and takes size and alignment from them. */
    void SetCppStructOps(ICppStructOps* Ops);

    /** Constructs a default value in raw memory at Dest. */
    void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
    /** Destroys the value at Dest. */
    void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;
    /** Copies Src over Dest (both initialised). */
    void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;
    /** True when the values are equal (operator== of the C++ type, else property by property). */
    bool CompareScriptStruct(const void* A, const void* B) const;
    /** Appends the text of the value: the type's ToString() when it has one, else "(Name=value,...)". */
    void ExportText(FString& Out, const void* Value) const;

private:
    ICppStructOps* CppStructOps = nullptr;
};

/** An enum: names with values, in declaration order. */
class COREUOBJECT_API UEnum : public UField
{
    DECLARE_CLASS(UEnum, UField, TEXT("/Script/CoreUObject"))
public:
    static void StaticRegisterNativesUEnum() {}

    /** How the enum is declared in C++. */
    enum class ECppForm : uint8
    {
        /** enum E { A, B }: names are "A". */
        Regular,
        /** namespace E { enum Type { A } }: names are "E::A". */
        Namespaced,
        /** enum class E { A }: names are "E::A". */
        EnumClass,
    };

    /** The C++ type name. */
    FString CppType;

    /**
     * Sets the names and values (as recorded: "A" or "E::A"). When bAddMaxKeyIfMissing, appends
     * "<Enum>_MAX" (or "E::E_MAX") with the largest value plus one unless such a name is there.
     */
    void SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, EEnumFlags InFlags = EEnumFlags::None,
                  bool bAddMaxKeyIfMissing = true);

    /** Number of names (including the generated _MAX). */
    int32 NumEnums() const { return Names.Num(); }
    /** The recorded name at Index ("A" or "E::A"), none when out of range. */
    FName GetNameByIndex(int32 Index) const;
    /** The short name at Index (without "E::"). */
    FString GetNameStringByIndex(int32 Index) const;
    /** The value at Index, INDEX_NONE when out of range. */
    int64 GetValueByIndex(int32 Index) const;
    /** The recorded name of Value, none when absent. */
    FName GetNameByValue(int64 Value) const;
    /** The short name of Value, empty when absent. */
    FString GetNameStringByValue(int64 Value) const;
    /**
     * The value with that name, INDEX_NONE when absent. Accepts the recorded name, the short name (for enum
     * classes and namespaced enums) and "<Enum>::<Name>" for regular enums.
     */
    int64 GetValueByName(FName InName) const;
    /** The index of the name (same forms as GetValueByName), INDEX_NONE when absent. */
    int32 GetIndexByName(FName InName) const;
    /** The index of the first name with Value, INDEX_NONE when absent. */
    int32 GetIndexByValue(int64 Value) const;
    /** True when some name has Value. */
    bool IsValidEnumValue(int64 Value) const { return GetIndexByValue(Value) != INDEX_NONE; }
    /** The largest value (the generated _MAX when present). */
    int64 GetMaxEnumValue() const;
    /** How the enum is declared. */
    ECppForm GetCppForm() const { return CppForm; }
    /** The enum's flags. */
    EEnumFlags GetEnumFlags() const { return EnumFlags; }
    /** True when the enum is declared `enum class`. */
    bool IsEnumClass() const { return CppForm == ECppForm::EnumClass; }

private:
    TArray<TPair<FName, int64>> Names;
    ECppForm CppForm = ECppForm::Regular;
    EEnumFlags EnumFlags = EEnumFlags::None;
};

/** The struct object of a C++ struct type that has one (FVector, FVector2D). */
template<class T>
struct TBaseStructure;

/** The intrinsic struct /Script/CoreUObject.Vector (X, Y, Z doubles). */
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FVector();
/** The intrinsic struct /Script/CoreUObject.Vector2D (X, Y doubles). */
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FVector2D();

template<>
struct TBaseStructure<FVector>
{
    static UScriptStruct* Get() { return Z_Construct_UScriptStruct_FVector(); }
};
template<>
struct TBaseStructure<FVector2D>
{
    static UScriptStruct* Get() { return Z_Construct_UScriptStruct_FVector2D(); }
};

/** Class objects of the intrinsic classes, as generated code refers to them. */
COREUOBJECT_API UClass* Z_Construct_UClass_UField();
COREUOBJECT_API UClass* Z_Construct_UClass_UField_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UStruct();
COREUOBJECT_API UClass* Z_Construct_UClass_UStruct_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UClass();
COREUOBJECT_API UClass* Z_Construct_UClass_UClass_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UFunction();
COREUOBJECT_API UClass* Z_Construct_UClass_UFunction_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UScriptStruct();
COREUOBJECT_API UClass* Z_Construct_UClass_UScriptStruct_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UEnum();
COREUOBJECT_API UClass* Z_Construct_UClass_UEnum_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UPackage();
COREUOBJECT_API UClass* Z_Construct_UClass_UPackage_NoRegister();

#include "UObject/UnrealType.h"
