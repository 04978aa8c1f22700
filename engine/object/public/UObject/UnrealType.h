#pragma once

// Properties: the reflected description of one value (a class member, a function parameter, a struct
// member, an array element...). Properties are plain C++ objects owned by their UStruct (or by the
// container property they are the inner of); each knows how to initialise, destroy, copy, compare and
// print a value of its type and which object references the value holds.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"

#include <new>
#include <type_traits>

class UObject;
class UStruct;
class UClass;
class UScriptStruct;
class UEnum;
class UFunction;
class FField;
class FProperty;
class FReferenceCollector;

/** The owner of a field: a UStruct (or other object) or another field. */
class COREUOBJECT_API FFieldVariant
{
public:
    FFieldVariant() = default;
    FFieldVariant(std::nullptr_t) {}
    FFieldVariant(const FField* InField) : Field(const_cast<FField*>(InField)) {}
    FFieldVariant(const UObject* InObject) : Object(const_cast<UObject*>(InObject)) {}
    template<class T, class = std::enable_if_t<std::is_base_of_v<UObject, T>>>
    FFieldVariant(const T* InObject) : Object(const_cast<UObject*>(static_cast<const UObject*>(InObject)))
    {
    }

    /** True when the owner is an object. */
    bool IsUObject() const { return Object != nullptr; }
    /** True when there is an owner. */
    bool IsValid() const { return Object || Field; }
    /** The owner object, or null. */
    UObject* ToUObject() const { return Object; }
    /** The owner field, or null. */
    FField* ToField() const { return Field; }

private:
    UObject* Object = nullptr;
    FField* Field = nullptr;
};

/** Cast bits of the field classes (one per class; a field's flags hold its class's bit and its supers'). */
enum EFieldCastFlags : uint64
{
    CASTFIELD_FField = 1ull << 0,
    CASTFIELD_FProperty = 1ull << 1,
    CASTFIELD_FNumericProperty = 1ull << 2,
    CASTFIELD_FBoolProperty = 1ull << 3,
    CASTFIELD_FByteProperty = 1ull << 4,
    CASTFIELD_FIntProperty = 1ull << 5,
    CASTFIELD_FFloatProperty = 1ull << 6,
    CASTFIELD_FDoubleProperty = 1ull << 7,
    CASTFIELD_FStrProperty = 1ull << 8,
    CASTFIELD_FNameProperty = 1ull << 9,
    CASTFIELD_FObjectProperty = 1ull << 10,
    CASTFIELD_FStructProperty = 1ull << 11,
    CASTFIELD_FEnumProperty = 1ull << 12,
    CASTFIELD_FArrayProperty = 1ull << 13,
    CASTFIELD_FMapProperty = 1ull << 14,
    CASTFIELD_FMulticastInlineDelegateProperty = 1ull << 15,
};

/** Declares a field class's cast bits and its Super. */
#define DECLARE_FIELD(TClass, TSuperClass, CastBit)                                                                    \
public:                                                                                                                \
    using Super = TSuperClass;                                                                                         \
    static constexpr uint64 StaticClassCastFlag = CastBit;                                                             \
    static constexpr uint64 StaticClassCastFlags = CastBit | TSuperClass::StaticClassCastFlags;                        \
    uint64 GetCastFlags() const override                                                                               \
    {                                                                                                                  \
        return StaticClassCastFlags;                                                                                   \
    }                                                                                                                  \
    const TCHAR* GetFieldClassName() const override                                                                    \
    {                                                                                                                  \
        return &TEXT(#TClass)[1];                                                                                      \
    }

/** The base of every field: a name, an owner and a link to the next field of the owner. */
class COREUOBJECT_API FField
{
public:
    static constexpr uint64 StaticClassCastFlag = CASTFIELD_FField;
    static constexpr uint64 StaticClassCastFlags = CASTFIELD_FField;

    FField(FFieldVariant InOwner, FName InName);
    virtual ~FField();
    FField(const FField&) = delete;
    FField& operator=(const FField&) = delete;

    /** This field's class cast bits (its class's bit and its supers'). */
    virtual uint64 GetCastFlags() const { return StaticClassCastFlags; }
    /** The field class's name without prefix, e.g. "IntProperty". */
    virtual const TCHAR* GetFieldClassName() const { return TEXT("Field"); }
    /** True when this field is a T (or derives from it). */
    template<class T>
    bool IsA() const
    {
        return (GetCastFlags() & T::StaticClassCastFlag) != 0;
    }

    /** The field's name. */
    FName GetFName() const { return NamePrivate; }
    /** The field's name as text. */
    FString GetName() const;
    /** The owner (object or field). */
    FFieldVariant GetOwnerVariant() const { return Owner; }
    /** The struct this field belongs to, through owning fields; null for a free-standing field. */
    UStruct* GetOwnerStruct() const;
    /** The class this field belongs to, or null. */
    UClass* GetOwnerClass() const;

    /** Changes the owner (container properties adopt their inner properties). */
    void SetOwner(FFieldVariant NewOwner) { Owner = NewOwner; }

    /** Reports the reflection objects this field refers to (classes, structs, enums) to the collector. */
    virtual void AddReferencedObjects(FReferenceCollector& Collector) {}

    /** The next field of the same owner, in declaration order. */
    FField* Next = nullptr;

protected:
    FFieldVariant Owner;
    FName NamePrivate;
};

/** Casts a field to T, or null when it is not a T. */
template<class T>
T* CastField(FField* Field)
{
    return (Field && (Field->GetCastFlags() & T::StaticClassCastFlag)) ? static_cast<T*>(Field) : nullptr;
}
template<class T>
const T* CastField(const FField* Field)
{
    return (Field && (Field->GetCastFlags() & T::StaticClassCastFlag)) ? static_cast<const T*>(Field) : nullptr;
}
/** Casts a field to T; it must be a T. */
template<class T>
T* CastFieldChecked(FField* Field)
{
    T* Result = CastField<T>(Field);
    check(Result);
    return Result;
}

/**
 * One reflected value. Offset is the value's place inside its container (object, struct or parameter
 * block); value functions take the address of the value itself unless named *_InContainer.
 */
class COREUOBJECT_API FProperty : public FField
{
public:
    static constexpr uint64 StaticClassCastFlag = CASTFIELD_FProperty;
    static constexpr uint64 StaticClassCastFlags = CASTFIELD_FProperty | FField::StaticClassCastFlags;
    uint64 GetCastFlags() const override { return StaticClassCastFlags; }
    const TCHAR* GetFieldClassName() const override { return TEXT("Property"); }
    using Super = FField;

    FProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InElementSize,
              int32 InAlignment);

    /** Number of elements of a fixed C array; always 1 here. */
    int32 ArrayDim = 1;
    /** Size of one element. */
    int32 ElementSize = 0;
    /** The property's flags. */
    EPropertyFlags PropertyFlags = CPF_None;

    bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) != 0; }
    bool HasAllPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) == Flags; }
    void SetPropertyFlags(EPropertyFlags Flags) { PropertyFlags |= Flags; }
    void ClearPropertyFlags(EPropertyFlags Flags) { PropertyFlags &= ~Flags; }

    /** The value's offset inside its container. */
    int32 GetOffset_ForInternal() const { return Offset_Internal; }
    /** Sets the offset (struct layout). */
    void SetOffset_Internal(int32 NewOffset) { Offset_Internal = NewOffset; }
    /** The size of the whole value. */
    int32 GetSize() const { return ArrayDim * ElementSize; }
    /** The alignment the value needs. */
    int32 GetMinAlignment() const { return MinAlignment; }

    /** Address of the value (element ArrayIndex) inside Container. */
    template<typename T = void>
    T* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
    {
        return reinterpret_cast<T*>(static_cast<uint8*>(Container) + Offset_Internal + ArrayIndex * ElementSize);
    }
    template<typename T = void>
    const T* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
    {
        return reinterpret_cast<const T*>(static_cast<const uint8*>(Container) + Offset_Internal +
                                          ArrayIndex * ElementSize);
    }

    /** Constructs a default value in raw (uninitialised) memory at Dest. */
    void InitializeValue(void* Dest) const;
    /** Destroys the value at Dest (the memory stays). */
    void DestroyValue(void* Dest) const;
    /** Copies the whole value from Src to Dest (both initialised). */
    void CopyCompleteValue(void* Dest, const void* Src) const;
    /** Copies one element. */
    void CopySingleValue(void* Dest, const void* Src) const { CopyValuesInternal(Dest, Src, 1); }
    /** Resets the value at Dest to its default. */
    void ClearValue(void* Dest) const;
    /** Copies a value into script VM storage (a bool writes its stored byte into Dest's first byte). */
    virtual void CopyCompleteValueToScriptVM(void* Dest, const void* Src) const { CopyCompleteValue(Dest, Src); }
    /** Copies a value from script VM storage (a bool reads Src's first byte). */
    virtual void CopyCompleteValueFromScriptVM(void* Dest, const void* Src) const { CopyCompleteValue(Dest, Src); }

    void InitializeValue_InContainer(void* Container) const
    {
        InitializeValue(ContainerPtrToValuePtr<void>(Container));
    }
    void DestroyValue_InContainer(void* Container) const { DestroyValue(ContainerPtrToValuePtr<void>(Container)); }
    void CopyCompleteValue_InContainer(void* Dest, const void* Src) const
    {
        CopyCompleteValue(ContainerPtrToValuePtr<void>(Dest), ContainerPtrToValuePtr<void>(Src));
    }

    /** True when the two values are equal. */
    virtual bool Identical(const void* A, const void* B) const = 0;
    /**
     * Appends readable text of the value at Value to Out: numbers, "true"/"false", strings unquoted, enum
     * names, object names or "None", vectors "X=.. Y=..", arrays "(a,b)", maps "((k,v),(k,v))".
     */
    virtual void ExportTextItem(FString& Out, const void* Value) const = 0;
    /** The C++ type, e.g. "int32", "FString", "TArray<FString>", "UVX_XMLElement*". */
    virtual FString GetCPPType() const = 0;
    /** True when a value of this type can hold object references. */
    virtual bool ContainsObjectReference() const { return false; }
    /** Reports every object held inside the value at Value. */
    virtual void CollectReferences(void* Value, FReferenceCollector& Collector) const {}

    /** The next property of the same owner, in declaration order. */
    FProperty* GetNextProperty() const;

protected:
    /** Constructs ArrayDim default values; the default zero-fills. */
    virtual void InitializeValueInternal(void* Dest) const;
    /** Destroys ArrayDim values; the default does nothing. */
    virtual void DestroyValueInternal(void* Dest) const {}
    /** Copies Count elements; the default copies bytes. */
    virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const;

    int32 Offset_Internal = 0;
    int32 MinAlignment = 1;
};

/** A property whose value is a C++ value of InTCppType handled by its own constructors and operators. */
template<typename InTCppType, typename TBase = FProperty>
class TProperty : public TBase
{
public:
    using TCppType = InTCppType;

    TProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset = 0)
        : TBase(InOwner, InName, InFlags, InOffset, sizeof(TCppType), alignof(TCppType))
    {
    }

    /** The value a fresh parameter local starts with. */
    static TCppType GetDefaultPropertyValue() { return TCppType(); }
    /** The value at A. */
    static TCppType GetPropertyValue(const void* A) { return *static_cast<const TCppType*>(A); }
    /** Stores Value at A. */
    static void SetPropertyValue(void* A, const TCppType& Value) { *static_cast<TCppType*>(A) = Value; }
    /** A pointer to the value at A. */
    static TCppType* GetPropertyValuePtr(void* A) { return static_cast<TCppType*>(A); }
    static const TCppType* GetPropertyValuePtr(const void* A) { return static_cast<const TCppType*>(A); }
    /** The value inside Container. */
    TCppType GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
    {
        return *this->template ContainerPtrToValuePtr<TCppType>(Container, ArrayIndex);
    }
    /** Stores Value inside Container. */
    void SetPropertyValue_InContainer(void* Container, const TCppType& Value, int32 ArrayIndex = 0) const
    {
        *this->template ContainerPtrToValuePtr<TCppType>(Container, ArrayIndex) = Value;
    }
    /** A pointer to the value inside Container. */
    TCppType* GetPropertyValuePtr_InContainer(void* Container, int32 ArrayIndex = 0) const
    {
        return this->template ContainerPtrToValuePtr<TCppType>(Container, ArrayIndex);
    }

    bool Identical(const void* A, const void* B) const override
    {
        return *static_cast<const TCppType*>(A) == *static_cast<const TCppType*>(B);
    }

protected:
    void InitializeValueInternal(void* Dest) const override
    {
        for (int32 Index = 0; Index < this->ArrayDim; ++Index)
        {
            new (static_cast<uint8*>(Dest) + Index * sizeof(TCppType)) TCppType();
        }
    }
    void DestroyValueInternal(void* Dest) const override
    {
        if constexpr (!std::is_trivially_destructible_v<TCppType>)
        {
            for (int32 Index = 0; Index < this->ArrayDim; ++Index)
            {
                reinterpret_cast<TCppType*>(static_cast<uint8*>(Dest) + Index * sizeof(TCppType))->~TCppType();
            }
        }
    }
    void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override
    {
        for (int32 Index = 0; Index < Count; ++Index)
        {
            static_cast<TCppType*>(Dest)[Index] = static_cast<const TCppType*>(Src)[Index];
        }
    }
};

/** The base of the number properties: reads and writes any of them as integer or floating point. */
class COREUOBJECT_API FNumericProperty : public FProperty
{
    DECLARE_FIELD(FNumericProperty, FProperty, CASTFIELD_FNumericProperty)
public:
    using FProperty::FProperty;

    /** True for float and double. */
    virtual bool IsFloatingPoint() const = 0;
    /** True for the integer kinds. */
    bool IsInteger() const { return !IsFloatingPoint(); }
    /** The enum of an enum-valued byte, or null. */
    virtual UEnum* GetIntPropertyEnum() const { return nullptr; }
    /** The value at Data as a signed integer. */
    virtual int64 GetSignedIntPropertyValue(const void* Data) const = 0;
    /** The value at Data as a double. */
    virtual double GetFloatingPointPropertyValue(const void* Data) const = 0;
    /** Stores an integer (converted to the property's type). */
    virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
    /** Stores a floating-point value (converted to the property's type). */
    virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
};

/** A number property of C++ type InTCppType. */
template<typename InTCppType>
class TProperty_Numeric : public TProperty<InTCppType, FNumericProperty>
{
public:
    using TProperty<InTCppType, FNumericProperty>::TProperty;
    using TCppType = InTCppType;

    bool IsFloatingPoint() const override { return std::is_floating_point_v<TCppType>; }
    int64 GetSignedIntPropertyValue(const void* Data) const override
    {
        return static_cast<int64>(*static_cast<const TCppType*>(Data));
    }
    double GetFloatingPointPropertyValue(const void* Data) const override
    {
        return static_cast<double>(*static_cast<const TCppType*>(Data));
    }
    void SetIntPropertyValue(void* Data, int64 Value) const override
    {
        *static_cast<TCppType*>(Data) = static_cast<TCppType>(Value);
    }
    void SetFloatingPointPropertyValue(void* Data, double Value) const override
    {
        *static_cast<TCppType*>(Data) = static_cast<TCppType>(Value);
    }
};

/** uint8, optionally holding a value of Enum (TEnumAsByte). */
class COREUOBJECT_API FByteProperty : public TProperty_Numeric<uint8>
{
    DECLARE_FIELD(FByteProperty, FNumericProperty, CASTFIELD_FByteProperty)
public:
    FByteProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset = 0,
                  UEnum* InEnum = nullptr);

    /** The enum the byte holds values of, or null for a plain byte. */
    UEnum* Enum = nullptr;

    UEnum* GetIntPropertyEnum() const override { return Enum; }
    void ExportTextItem(FString& Out, const void* Value) const override;
    FString GetCPPType() const override;
    void AddReferencedObjects(FReferenceCollector& Collector) override;
};

/** int32. */
class COREUOBJECT_API FIntProperty : public TProperty_Numeric<int32>
{
    DECLARE_FIELD(FIntProperty, FNumericProperty, CASTFIELD_FIntProperty)
public:
    using TProperty_Numeric<int32>::TProperty_Numeric;
    void ExportTextItem(FString& Out, const void* Value) const override;
    FString GetCPPType() const override { return FString(TEXT("int32")); }
};

/** float. */
class COREUOBJECT_API FFloatProperty : public TProperty_Numeric<float>
{
    DECLARE_FIELD(FFloatProperty, FNumericProperty, CASTFIELD_FFloatProperty)
public:
    using TProperty_Numeric<float>::TProperty_Numeric;
    void ExportTextItem(FString& Out, const void* Value) const override;
    FString GetCPPType() const override { return FString(TEXT("float")); }
};

/** double. */
class COREUOBJECT_API FDoubleProperty : public TProperty_Numeric<double>
{
    DECLARE_FIELD(FDoubleProperty, FNumericProperty, CASTFIELD_FDoubleProperty)
public:
    using TProperty_Numeric<double>::TProperty_Numeric;
    void ExportTextItem(FString& Out, const void* Value) const override;
    FString GetCPPType() const override { return FString(TEXT("double")); }
};

/** A native C++ bool (one byte). */
class COREUOBJECT_API FBoolProperty : public FProperty
{
    DECLARE_FIELD(FBoolProperty, FProperty, CASTFIELD_FBoolProperty)
public:
    using TCppType = bool;

    FBoolProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset = 0);

    /** The value a fresh parameter local starts with. */
    static bool GetDefaultPropertyValue() { return false; }
    /** The value at A: any nonzero stored byte is true. */
    bool GetPropertyValue(const void* A) const { return (*static_cast<const uint8*>(A) & FieldMask) != 0; }
    /** Stores Value at A as 0 or 1. */
    void SetPropertyValue(void* A, bool Value) const { *static_cast<uint8*>(A) = Value ? 1 : 0; }
    bool GetPropertyValue_InContainer(const void* Container) const
    {
        return GetPropertyValue(ContainerPtrToValuePtr<void>(Container));
    }
    void SetPropertyValue_InContainer(void* Container, bool Value) const
    {
        SetPropertyValue(ContainerPtrToValuePtr<void>(Container), Value);
    }

    /** Offset of the stored byte inside the value (0 for a native bool). */
    uint8 GetByteOffset() const { return 0; }
    /** The bits of the stored byte that hold the value (0xFF for a native bool). */
    uint8 GetFieldMask() const { return FieldMask; }
    /** Always true: bit-field bools are not reflected. */
    bool IsNativeBool() const { return true; }

    bool Identical(const void* A, const void* B) const override { return GetPropertyValue(A) == GetPropertyValue(B); }
    void ExportTextItem(FString& Out, const void* Value) const override;
    FString GetCPPType() const override { return FString(TEXT("bool")); }
    void CopyCompleteValueToScriptVM(void* Dest, const void* Src) const override;
    void CopyCompleteValueFromScriptVM(void* Dest, const void* Src) const override;

private:
    uint8 FieldMask = 0xFF;
};

/** FString. */
class COREUOBJECT_API FStrProperty : public TProperty<FString>
{
    DECLARE_FIELD(FStrProperty, FProperty, CASTFIELD_FStrProperty)
public:
    using TProperty<FString>::TProperty;
    bool Identical(const void* A, const void* B) const override;
    void ExportTextItem(FString& Out, const void* Value) const override;
    FString GetCPPType() const override { return FString(TEXT("FString")); }
};

/** FName. */
class COREUOBJECT_API FNameProperty : public TProperty<FName>
{
    DECLARE_FIELD(FNameProperty, FProperty, CASTFIELD_FNameProperty)
public:
    using TProperty<FName>::TProperty;
    void ExportTextItem(FString& Out, const void* Value) const override;
    FString GetCPPType() const override { return FString(TEXT("FName")); }
};

/** A pointer to an object of PropertyClass (or a subclass). */
class COREUOBJECT_API FObjectProperty : public TProperty<UObject*>
{
    DECLARE_FIELD(FObjectProperty, FProperty, CASTFIELD_FObjectProperty)
public:
    FObjectProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset = 0,
                    UClass* InPropertyClass = nullptr);

    /** The class the pointer is declared with. */
    UClass* PropertyClass = nullptr;

    /** The object at A. */
    UObject* GetObjectPropertyValue(const void* A) const { return *static_cast<UObject* const*>(A); }
    /** Stores Value at A. */
    void SetObjectPropertyValue(void* A, UObject* Value) const { *static_cast<UObject**>(A) = Value; }

    void ExportTextItem(FString& Out, const void* Value) const override;
    FString GetCPPType() const override;
    bool ContainsObjectReference() const override { return true; }
    void CollectReferences(void* Value, FReferenceCollector& Collector) const override;
    void AddReferencedObjects(FReferenceCollector& Collector) override;
};

/** A struct value described by Struct (FVector, FVector2D, module structs). */
class COREUOBJECT_API FStructProperty : public FProperty
{
    DECLARE_FIELD(FStructProperty, FProperty, CASTFIELD_FStructProperty)
public:
    FStructProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset,
                    UScriptStruct* InStruct);

    /** The struct of the value. */
    UScriptStruct* Struct = nullptr;

    bool Identical(const void* A, const void* B) const override;
    void ExportTextItem(FString& Out, const void* Value) const override;
    FString GetCPPType() const override;
    bool ContainsObjectReference() const override;
    void CollectReferences(void* Value, FReferenceCollector& Collector) const override;
    void AddReferencedObjects(FReferenceCollector& Collector) override;

protected:
    void InitializeValueInternal(void* Dest) const override;
    void DestroyValueInternal(void* Dest) const override;
    void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
};

/** A value of an enum class, stored in its underlying integer property (named "UnderlyingType"). */
class COREUOBJECT_API FEnumProperty : public FProperty
{
    DECLARE_FIELD(FEnumProperty, FProperty, CASTFIELD_FEnumProperty)
public:
    /** Makes the property; a null Underlying gets a uint8 property. The property owns Underlying. */
    FEnumProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UEnum* InEnum,
                  FNumericProperty* InUnderlying = nullptr);
    ~FEnumProperty() override;

    /** The enum of the value. */
    UEnum* GetEnum() const { return Enum; }
    /** The integer property the value is stored as. */
    FNumericProperty* GetUnderlyingProperty() const { return UnderlyingProp; }

    bool Identical(const void* A, const void* B) const override;
    void ExportTextItem(FString& Out, const void* Value) const override;
    FString GetCPPType() const override;
    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    UEnum* Enum = nullptr;
    FNumericProperty* UnderlyingProp = nullptr;
};

/** Type-erased operations on a TArray<T> value, captured by the code generator's factories. */
struct FScriptArrayOps
{
    int32 Size;
    int32 Alignment;
    void (*Construct)(void* Array);
    void (*Destruct)(void* Array);
    void (*Copy)(void* Dest, const void* Src);
    int32 (*Num)(const void* Array);
    void* (*GetRawPtr)(void* Array, int32 Index);
    /** Appends Count default elements; returns the index of the first. */
    int32 (*AddDefaulted)(void* Array, int32 Count);
    void (*SetNum)(void* Array, int32 Num);
    void (*RemoveAt)(void* Array, int32 Index, int32 Count);
    void (*Empty)(void* Array);
};

/** The FScriptArrayOps of TArray<T>. */
template<typename T>
struct TScriptArrayOps
{
    using ArrayType = TArray<T>;
    static void Construct(void* A) { new (A) ArrayType(); }
    static void Destruct(void* A) { static_cast<ArrayType*>(A)->~ArrayType(); }
    static void Copy(void* D, const void* S) { *static_cast<ArrayType*>(D) = *static_cast<const ArrayType*>(S); }
    static int32 Num(const void* A) { return static_cast<const ArrayType*>(A)->Num(); }
    static void* GetRawPtr(void* A, int32 Index) { return static_cast<ArrayType*>(A)->GetData() + Index; }
    static int32 AddDefaulted(void* A, int32 Count) { return static_cast<ArrayType*>(A)->AddDefaulted(Count); }
    static void SetNum(void* A, int32 Count) { static_cast<ArrayType*>(A)->SetNum(Count); }
    static void RemoveAt(void* A, int32 Index, int32 Count) { static_cast<ArrayType*>(A)->RemoveAt(Index, Count); }
    static void Empty(void* A) { static_cast<ArrayType*>(A)->Empty(); }

    static constexpr FScriptArrayOps Ops = {sizeof(ArrayType), alignof(ArrayType), &Construct, &Destruct, &Copy, &Num,
                                            &GetRawPtr,        &AddDefaulted,      &SetNum,    &RemoveAt, &Empty};
};

template<class T>
const FScriptArrayOps* UScriptStruct::TCppStructOps<T>::GetArrayOps() const
{
    return &TScriptArrayOps<T>::Ops;
}

/** Type-erased operations on a TMap<K, V> value, captured by the code generator's factories. */
struct FScriptMapOps
{
    int32 Size;
    int32 Alignment;
    void (*Construct)(void* Map);
    void (*Destruct)(void* Map);
    void (*Copy)(void* Dest, const void* Src);
    int32 (*Num)(const void* Map);
    /** The key and value of the Index-th pair in insertion order. */
    void (*GetPair)(void* Map, int32 Index, void** OutKey, void** OutValue);
    /** Calls Visit for each pair in insertion order. */
    void (*ForEachPair)(void* Map, void (*Visit)(void* Context, void* Key, void* Value), void* Context);
    /** Adds or replaces the pair with an equal key. */
    void (*AddPair)(void* Map, const void* Key, const void* Value);
    /** The value for Key, or null. */
    void* (*FindValue)(void* Map, const void* Key);
    /** The value for Key, added with a default value when absent. */
    void* (*FindOrAddValue)(void* Map, const void* Key);
    /** Removes the pair with Key; returns the number removed. */
    int32 (*Remove)(void* Map, const void* Key);
    void (*Empty)(void* Map);
};

/** The FScriptMapOps of TMap<K, V>. */
template<typename K, typename V>
struct TScriptMapOps
{
    using MapType = TMap<K, V>;
    static void Construct(void* M) { new (M) MapType(); }
    static void Destruct(void* M) { static_cast<MapType*>(M)->~MapType(); }
    static void Copy(void* D, const void* S) { *static_cast<MapType*>(D) = *static_cast<const MapType*>(S); }
    static int32 Num(const void* M) { return static_cast<const MapType*>(M)->Num(); }
    static void GetPair(void* M, int32 Index, void** OutKey, void** OutValue)
    {
        int32 Current = 0;
        for (auto& Pair : *static_cast<MapType*>(M))
        {
            if (Current++ == Index)
            {
                *OutKey = const_cast<std::remove_const_t<std::remove_reference_t<decltype(Pair.Key)>>*>(&Pair.Key);
                *OutValue = &Pair.Value;
                return;
            }
        }
        *OutKey = nullptr;
        *OutValue = nullptr;
    }
    static void ForEachPair(void* M, void (*Visit)(void*, void*, void*), void* Context)
    {
        for (auto& Pair : *static_cast<MapType*>(M))
        {
            Visit(Context, const_cast<std::remove_const_t<std::remove_reference_t<decltype(Pair.Key)>>*>(&Pair.Key),
                  &Pair.Value);
        }
    }
    static void AddPair(void* M, const void* Key, const void* Value)
    {
        static_cast<MapType*>(M)->Add(*static_cast<const K*>(Key), *static_cast<const V*>(Value));
    }
    static void* FindValue(void* M, const void* Key)
    {
        return static_cast<MapType*>(M)->Find(*static_cast<const K*>(Key));
    }
    static void* FindOrAddValue(void* M, const void* Key)
    {
        return &static_cast<MapType*>(M)->FindOrAdd(*static_cast<const K*>(Key));
    }
    static int32 Remove(void* M, const void* Key)
    {
        return static_cast<MapType*>(M)->Remove(*static_cast<const K*>(Key));
    }
    static void Empty(void* M) { static_cast<MapType*>(M)->Empty(); }

    static constexpr FScriptMapOps Ops = {
        sizeof(MapType), alignof(MapType), &Construct, &Destruct,       &Copy,   &Num,  &GetPair,
        &ForEachPair,    &AddPair,         &FindValue, &FindOrAddValue, &Remove, &Empty};
};

/** A TArray of Inner values. The property owns Inner. */
class COREUOBJECT_API FArrayProperty : public FProperty
{
    DECLARE_FIELD(FArrayProperty, FProperty, CASTFIELD_FArrayProperty)
public:
    /**
     * Makes the property. Ops are the TArray operations of the inner C++ type; when null they are looked up
     * by the inner property's type (see FindOpsForInner), which must be known.
     */
    FArrayProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, FProperty* InInner,
                   const FScriptArrayOps* InOps = nullptr);
    ~FArrayProperty() override;

    /** The element property. */
    FProperty* Inner = nullptr;
    /** The TArray operations. */
    const FScriptArrayOps* ArrayOps = nullptr;

    /**
     * The TArray operations for elements of Inner's type, or null when none is known. Known: bool, int32,
     * float, double, uint8 (also enums), FString, FName, object pointers, FVector, FVector2D, and every element
     * type generated code has used.
     */
    static const FScriptArrayOps* FindOpsForInner(const FProperty* Inner);

    bool Identical(const void* A, const void* B) const override;
    void ExportTextItem(FString& Out, const void* Value) const override;
    FString GetCPPType() const override;
    bool ContainsObjectReference() const override;
    void CollectReferences(void* Value, FReferenceCollector& Collector) const override;
    void AddReferencedObjects(FReferenceCollector& Collector) override;

protected:
    void InitializeValueInternal(void* Dest) const override;
    void DestroyValueInternal(void* Dest) const override;
    void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
};

/** A TMap of KeyProp to ValueProp values, in insertion order. The property owns both. */
class COREUOBJECT_API FMapProperty : public FProperty
{
    DECLARE_FIELD(FMapProperty, FProperty, CASTFIELD_FMapProperty)
public:
    /** Makes the property; null Ops are looked up by the key and value types (see FindOpsForKeyValue). */
    FMapProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, FProperty* InKeyProp,
                 FProperty* InValueProp, const FScriptMapOps* InOps = nullptr);
    ~FMapProperty() override;

    FProperty* KeyProp = nullptr;
    FProperty* ValueProp = nullptr;
    const FScriptMapOps* MapOps = nullptr;

    /**
     * The TMap operations for those key and value types, or null. Known: keys int32, uint8 (also enums),
     * FString, FName, object pointers; values bool, int32, float, double, uint8, FString, FName, object
     * pointers, FVector, FVector2D; and every pair of types generated code has used.
     */
    static const FScriptMapOps* FindOpsForKeyValue(const FProperty* Key, const FProperty* Value);

    bool Identical(const void* A, const void* B) const override;
    void ExportTextItem(FString& Out, const void* Value) const override;
    FString GetCPPType() const override;
    bool ContainsObjectReference() const override;
    void CollectReferences(void* Value, FReferenceCollector& Collector) const override;
    void AddReferencedObjects(FReferenceCollector& Collector) override;

protected:
    void InitializeValueInternal(void* Dest) const override;
    void DestroyValueInternal(void* Dest) const override;
    void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
};

/** A dynamic multicast delegate member (FMulticastScriptDelegate); its bindings are weak. */
class COREUOBJECT_API FMulticastInlineDelegateProperty : public FProperty
{
    DECLARE_FIELD(FMulticastInlineDelegateProperty, FProperty, CASTFIELD_FMulticastInlineDelegateProperty)
public:
    FMulticastInlineDelegateProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset,
                                     UFunction* InSignatureFunction);

    /** The signature ("<Name>__DelegateSignature") handlers must match. */
    UFunction* SignatureFunction = nullptr;

    bool Identical(const void* A, const void* B) const override;
    void ExportTextItem(FString& Out, const void* Value) const override;
    FString GetCPPType() const override;
    void AddReferencedObjects(FReferenceCollector& Collector) override;

protected:
    void InitializeValueInternal(void* Dest) const override;
    void DestroyValueInternal(void* Dest) const override;
    void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
};

/** Index-based access to a TArray value of an FArrayProperty. */
class COREUOBJECT_API FScriptArrayHelper
{
public:
    FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray)
        : Property(InProperty), Array(const_cast<void*>(InArray))
    {
    }

    int32 Num() const { return Property->ArrayOps->Num(Array); }
    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
    /** The address of element Index. */
    uint8* GetRawPtr(int32 Index = 0) const { return static_cast<uint8*>(Property->ArrayOps->GetRawPtr(Array, Index)); }
    /** Appends one default element; returns its index. */
    int32 AddValue() { return Property->ArrayOps->AddDefaulted(Array, 1); }
    /** Appends Count default elements; returns the index of the first. */
    int32 AddValues(int32 Count) { return Property->ArrayOps->AddDefaulted(Array, Count); }
    /** Grows (default elements) or shrinks the array to Count elements. */
    void Resize(int32 Count) { Property->ArrayOps->SetNum(Array, Count); }
    /** Removes Count elements from Index. */
    void RemoveValues(int32 Index, int32 Count = 1) { Property->ArrayOps->RemoveAt(Array, Index, Count); }
    /** Removes every element. */
    void EmptyValues() { Property->ArrayOps->Empty(Array); }

private:
    const FArrayProperty* Property;
    void* Array;
};

/** Index-based access to a TMap value of an FMapProperty; pairs in insertion order. */
class COREUOBJECT_API FScriptMapHelper
{
public:
    FScriptMapHelper(const FMapProperty* InProperty, const void* InMap)
        : Property(InProperty), Map(const_cast<void*>(InMap))
    {
    }

    int32 Num() const { return Property->MapOps->Num(Map); }
    /** The key of the Index-th pair. */
    uint8* GetKeyPtr(int32 Index) const;
    /** The value of the Index-th pair. */
    uint8* GetValuePtr(int32 Index) const;
    /** Adds the pair, or replaces the value (and key text) of the pair with an equal key. */
    void AddPair(const void* Key, const void* Value) { Property->MapOps->AddPair(Map, Key, Value); }
    /** The value for Key, or null. */
    uint8* FindValueFromKey(const void* Key) const
    {
        return static_cast<uint8*>(Property->MapOps->FindValue(Map, Key));
    }
    /** The value for Key, added with a default value when absent. */
    uint8* FindOrAddValue(const void* Key) { return static_cast<uint8*>(Property->MapOps->FindOrAddValue(Map, Key)); }
    /** Removes the pair with Key; true when there was one. */
    bool RemovePair(const void* Key) { return Property->MapOps->Remove(Map, Key) > 0; }
    /** Removes every pair. */
    void EmptyValues() { Property->MapOps->Empty(Map); }

private:
    const FMapProperty* Property;
    void* Map;
};

/** Iterates the fields of a struct: its own in declaration order, then its super struct's. */
template<class T>
class TFieldIterator
{
    static constexpr bool bIsProperty = std::is_base_of_v<FField, T>;

public:
    explicit TFieldIterator(const UStruct* InStruct, bool bIncludeSuper = true)
        : Struct(InStruct), bWithSuper(bIncludeSuper)
    {
        if (Struct)
        {
            Current = FirstOf(Struct);
            SkipToMatch();
        }
    }

    explicit operator bool() const { return Current != nullptr; }
    bool operator!() const { return Current == nullptr; }
    TFieldIterator& operator++()
    {
        Advance();
        SkipToMatch();
        return *this;
    }
    T* operator*() const { return static_cast<T*>(Current); }
    T* operator->() const { return static_cast<T*>(Current); }
    /** The struct that declares the current field. */
    const UStruct* GetStruct() const { return Struct; }

    // Range-for support.
    TFieldIterator begin() const { return *this; }
    TFieldIterator end() const { return TFieldIterator(); }
    bool operator!=(const TFieldIterator& Other) const { return Current != Other.Current; }
    bool operator==(const TFieldIterator& Other) const { return Current == Other.Current; }

private:
    using FieldType = std::conditional_t<bIsProperty, FField, UField>;

    TFieldIterator() = default;

    static FieldType* FirstOf(const UStruct* S)
    {
        if constexpr (bIsProperty)
        {
            return S->ChildProperties;
        }
        else
        {
            return S->Children;
        }
    }
    static FieldType* NextOf(FieldType* Field)
    {
        if constexpr (bIsProperty)
        {
            return Field->Next;
        }
        else
        {
            return Field->GetNext();
        }
    }
    static bool Matches(FieldType* Field)
    {
        if constexpr (bIsProperty)
        {
            return CastField<T>(Field) != nullptr;
        }
        else
        {
            return Field->template IsA<T>();
        }
    }
    void Advance() { Current = NextOf(Current); }
    void SkipToMatch()
    {
        for (;;)
        {
            while (Current && !Matches(Current))
            {
                Current = NextOf(Current);
            }
            if (Current || !bWithSuper || !Struct)
            {
                return;
            }
            Struct = Struct->GetSuperStruct();
            if (!Struct)
            {
                return;
            }
            Current = FirstOf(Struct);
        }
    }

    const UStruct* Struct = nullptr;
    FieldType* Current = nullptr;
    bool bWithSuper = true;
};

/** The property of Struct (or its supers) named Name that is a T, or null. */
template<class T>
T* FindFProperty(const UStruct* Struct, FName Name)
{
    for (TFieldIterator<T> It(Struct); It; ++It)
    {
        if (It->GetFName() == Name)
        {
            return *It;
        }
    }
    return nullptr;
}
