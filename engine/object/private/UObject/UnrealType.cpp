/*
 * Implements the property types that describe a value in memory, so that generic code can
 * construct, destroy, copy, compare, print and scan it without knowing its C++ type. The public
 * calls on FProperty forward to the Internal methods, which treat values as plain bytes unless a
 * type overrides them. Structs, arrays and maps pass the work to their struct or operations table
 * and recurse into their inner properties. Two kinds of reference are reported separately:
 * CollectReferences visits objects held in a value, while AddReferencedObjects visits the
 * reflection objects the property itself points to.
 */
#include "UObject/UnrealType.h"

#include "UObject/Class.h"
#include "UObject/GCObject.h"
#include "UObject/ScriptDelegates.h"

#include <charconv>
#include <cmath>

// FField

FField::FField(FFieldVariant InOwner, FName InName) : Owner(InOwner), NamePrivate(InName) {}

FField::~FField() = default;

FString FField::GetName() const
{
    return NamePrivate.ToString();
}

// Climbs through owning fields until it meets the first UObject. For the inner property of an
// array, that means going from the inner property to the array property and then to the struct
// that declares it. The result is null when that first object is not a UStruct.
UStruct* FField::GetOwnerStruct() const
{
    FFieldVariant Current = Owner;
    while (Current.IsValid())
    {
        if (UObject* Object = Current.ToUObject())
        {
            return Object->IsA(UStruct::StaticClass()) ? static_cast<UStruct*>(Object) : nullptr;
        }
        Current = Current.ToField()->Owner;
    }
    return nullptr;
}

// Starts at the owning struct and follows the outers. A function parameter is owned by a
// UFunction, which is not a class, so the search goes on to the function's outer.
UClass* FField::GetOwnerClass() const
{
    for (UObject* Object = GetOwnerStruct(); Object; Object = Object->GetOuter())
    {
        if (Object->IsA(UClass::StaticClass()))
        {
            return static_cast<UClass*>(Object);
        }
    }
    return nullptr;
}

// FProperty

FProperty::FProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InElementSize,
                     int32 InAlignment)
    : FField(InOwner, InName), ElementSize(InElementSize), PropertyFlags(InFlags), Offset_Internal(InOffset),
      MinAlignment(InAlignment)
{
}

void FProperty::InitializeValue(void* Dest) const
{
    InitializeValueInternal(Dest);
}

void FProperty::DestroyValue(void* Dest) const
{
    DestroyValueInternal(Dest);
}

// Copies all ArrayDim elements. Dest must already hold a constructed value, because several
// overrides assign to it rather than construct it. Copying a value onto itself is skipped, which
// also keeps Memcpy from getting overlapping ranges.
void FProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
    if (Dest != Src)
    {
        CopyValuesInternal(Dest, Src, ArrayDim);
    }
}

// Destroying first releases what the old value owned; initializing straight after leaves Dest a
// valid default value that can be destroyed again later.
void FProperty::ClearValue(void* Dest) const
{
    DestroyValueInternal(Dest);
    InitializeValueInternal(Dest);
}

// The cast is unchecked, so a property may only be chained through Next to other properties.
FProperty* FProperty::GetNextProperty() const
{
    return static_cast<FProperty*>(Next);
}

// Suits types whose default value is all zero bytes. A type that needs its constructor run has to
// override this, as structs, arrays, maps and delegates do below.
void FProperty::InitializeValueInternal(void* Dest) const
{
    FMemory::Memzero(Dest, static_cast<SIZE_T>(GetSize()));
}

// Copies bits only, so types that own memory must override it or two values would share one
// allocation. For example, Count 3 with an ElementSize of 4 copies 12 bytes.
void FProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
    FMemory::Memcpy(Dest, Src, static_cast<SIZE_T>(Count * ElementSize));
}

// Numbers

namespace
{
// Shortest text that reads back as the same float, always with a fractional part or exponent ("1.0", "0.1").
void AppendFloat(FString& Out, float Value)
{
    // NaN and infinity are written by hand because their text has neither a point nor an exponent,
    // so the step below would turn "inf" into "inf.0".
    if (std::isnan(Value))
    {
        Out += FString(TEXT("nan"));
        return;
    }
    if (std::isinf(Value))
    {
        Out += FString(Value < 0 ? TEXT("-inf") : TEXT("inf"));
        return;
    }
    char Buffer[64];
    // The 3 bytes held back leave room for ".", "0" and the terminator, so the number itself may
    // fill at most 61 of the 64 bytes.
    const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer) - 3, Value);
    char* End = Result.ptr;
    bool bHasPointOrExponent = false;
    for (const char* It = Buffer; It != End; ++It)
    {
        bHasPointOrExponent |= (*It == '.' || *It == 'e');
    }
    // 1.0f comes out of to_chars as "1" and becomes "1.0", while "0.5" and "1e+05" already show
    // that they are floats and stay as they are.
    if (!bHasPointOrExponent)
    {
        *End++ = '.';
        *End++ = '0';
    }
    *End = '\0';
    Out += FString(Buffer);
}
} // namespace

FByteProperty::FByteProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UEnum* InEnum)
    : TProperty_Numeric<uint8>(InOwner, InName, InFlags, InOffset), Enum(InEnum)
{
}

// Prints the enum's short name for the value. Without an enum, or when no name has this value (the
// lookup then returns an empty string), it prints the number, so a value such as 200 still shows
// up in the text.
void FByteProperty::ExportTextItem(FString& Out, const void* Value) const
{
    const uint8 Byte = *static_cast<const uint8*>(Value);
    if (Enum)
    {
        const FString Name = Enum->GetNameStringByValue(Byte);
        if (!Name.IsEmpty())
        {
            Out += Name;
            return;
        }
    }
    Out += FString::FromInt(Byte);
}

// Regular and namespaced enums are wrapped, so a CppType of "EColor" gives "TEnumAsByte<EColor>".
// A property without an enum, or with an enum class, reports the plain byte type.
FString FByteProperty::GetCPPType() const
{
    if (Enum && !Enum->IsEnumClass())
    {
        return FString(TEXT("TEnumAsByte<")) + Enum->CppType + FString(TEXT(">"));
    }
    return FString(TEXT("uint8"));
}

void FByteProperty::AddReferencedObjects(FReferenceCollector& Collector)
{
    Collector.AddReferencedObject(Enum);
}

void FIntProperty::ExportTextItem(FString& Out, const void* Value) const
{
    Out += FString::FromInt(*static_cast<const int32*>(Value));
}

void FFloatProperty::ExportTextItem(FString& Out, const void* Value) const
{
    AppendFloat(Out, *static_cast<const float*>(Value));
}

void FDoubleProperty::ExportTextItem(FString& Out, const void* Value) const
{
    Out += FString::SanitizeFloat(*static_cast<const double*>(Value));
}

// Bool

FBoolProperty::FBoolProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset)
    : FProperty(InOwner, InName, InFlags, InOffset, sizeof(bool), alignof(bool))
{
}

void FBoolProperty::ExportTextItem(FString& Out, const void* Value) const
{
    Out += FString(GetPropertyValue(Value) ? TEXT("true") : TEXT("false"));
}

// Moves the value as a raw byte, so its bits reach the script side unchanged; the function below
// does the same in the other direction.
void FBoolProperty::CopyCompleteValueToScriptVM(void* Dest, const void* Src) const
{
    *static_cast<uint8*>(Dest) = *static_cast<const uint8*>(Src);
}

void FBoolProperty::CopyCompleteValueFromScriptVM(void* Dest, const void* Src) const
{
    *static_cast<uint8*>(Dest) = *static_cast<const uint8*>(Src);
}

// Strings and names

bool FStrProperty::Identical(const void* A, const void* B) const
{
    // Case matters here: "Abc" and "abc" count as different values.
    return static_cast<const FString*>(A)->Equals(*static_cast<const FString*>(B), ESearchCase::CaseSensitive);
}

void FStrProperty::ExportTextItem(FString& Out, const void* Value) const
{
    Out += *static_cast<const FString*>(Value);
}

void FNameProperty::ExportTextItem(FString& Out, const void* Value) const
{
    Out += static_cast<const FName*>(Value)->ToString();
}

// Objects

FObjectProperty::FObjectProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset,
                                 UClass* InPropertyClass)
    : TProperty<UObject*>(InOwner, InName, InFlags, InOffset), PropertyClass(InPropertyClass)
{
}

// Prints the object's bare name without its path, and "None" for a null pointer.
void FObjectProperty::ExportTextItem(FString& Out, const void* Value) const
{
    const UObject* Object = GetObjectPropertyValue(Value);
    Out += Object ? Object->GetName() : FString(TEXT("None"));
}

// Joins prefix, name and star: a class named "Pawn" with the prefix "A" gives "APawn*". Without a
// class it falls back to the base object type.
FString FObjectProperty::GetCPPType() const
{
    if (!PropertyClass)
    {
        return FString(TEXT("UObject*"));
    }
    return PropertyClass->GetPrefixCPP() + PropertyClass->GetName() + FString(TEXT("*"));
}

// Value points to the first of ArrayDim consecutive pointers, so a member declared as UObject*
// Items[4] has all four reported.
void FObjectProperty::CollectReferences(void* Value, FReferenceCollector& Collector) const
{
    for (int32 Index = 0; Index < ArrayDim; ++Index)
    {
        Collector.AddReferencedObject(static_cast<UObject**>(Value)[Index]);
    }
}

void FObjectProperty::AddReferencedObjects(FReferenceCollector& Collector)
{
    Collector.AddReferencedObject(PropertyClass);
}

// Structs

FStructProperty::FStructProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset,
                                 UScriptStruct* InStruct)
    : FProperty(InOwner, InName, InFlags, InOffset, InStruct ? InStruct->GetStructureSize() : 0,
                InStruct ? InStruct->GetMinAlignment() : 1),
      Struct(InStruct)
{
    // The initializers above run before this check and therefore test InStruct themselves, using
    // size 0 and alignment 1 for null so that this line is reached.
    check(InStruct);
}

bool FStructProperty::Identical(const void* A, const void* B) const
{
    return Struct->CompareScriptStruct(A, B);
}

void FStructProperty::ExportTextItem(FString& Out, const void* Value) const
{
    Struct->ExportText(Out, Value);
}

FString FStructProperty::GetCPPType() const
{
    return FString(TEXT("F")) + Struct->GetName();
}

// Recurses through nested structs and containers, since each field answers for its own contents.
// It stops at the first field that holds a reference, and a struct with no fields gives false.
bool FStructProperty::ContainsObjectReference() const
{
    for (TFieldIterator<FProperty> It(Struct); It; ++It)
    {
        if (It->ContainsObjectReference())
        {
            return true;
        }
    }
    return false;
}

void FStructProperty::CollectReferences(void* Value, FReferenceCollector& Collector) const
{
    for (int32 Index = 0; Index < ArrayDim; ++Index)
    {
        // Finds the start of one array element; each field's own offset is then added to it. With
        // an ElementSize of 24, the element at index 2 starts 48 bytes in.
        uint8* Element = static_cast<uint8*>(Value) + Index * ElementSize;
        for (TFieldIterator<FProperty> It(Struct); It; ++It)
        {
            // Fields without references are skipped, so plain numbers cost one test per element
            // rather than a visit.
            if (It->ContainsObjectReference())
            {
                It->CollectReferences(It->ContainerPtrToValuePtr<void>(Element), Collector);
            }
        }
    }
}

void FStructProperty::AddReferencedObjects(FReferenceCollector& Collector)
{
    Collector.AddReferencedObject(Struct);
}

// Passes ArrayDim on so that every element is constructed; zeroing the memory, as the base does,
// would not run the struct's constructors.
void FStructProperty::InitializeValueInternal(void* Dest) const
{
    Struct->InitializeStruct(Dest, ArrayDim);
}

void FStructProperty::DestroyValueInternal(void* Dest) const
{
    Struct->DestroyStruct(Dest, ArrayDim);
}

void FStructProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
    Struct->CopyScriptStruct(Dest, Src, Count);
}

// Enums

FEnumProperty::FEnumProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UEnum* InEnum,
                             FNumericProperty* InUnderlying)
    : FProperty(InOwner, InName, InFlags, InOffset, InUnderlying ? InUnderlying->ElementSize : 1,
                InUnderlying ? InUnderlying->GetMinAlignment() : 1),
      Enum(InEnum), UnderlyingProp(InUnderlying)
{
    // A byte is the default storage, which matches the size 1 and alignment 1 the initializers
    // chose for a null InUnderlying.
    if (!UnderlyingProp)
    {
        UnderlyingProp = new FByteProperty(this, FName(TEXT("UnderlyingType")), CPF_None, 0);
    }
    // Takes ownership: the destructor deletes this property, so a caller must pass one made with
    // new and not share it with another owner.
    UnderlyingProp->SetOwner(this);
}

FEnumProperty::~FEnumProperty()
{
    delete UnderlyingProp;
}

// Reads both sides as signed 64-bit integers through the underlying property, so one comparison
// serves every storage width.
bool FEnumProperty::Identical(const void* A, const void* B) const
{
    return UnderlyingProp->GetSignedIntPropertyValue(A) == UnderlyingProp->GetSignedIntPropertyValue(B);
}

// Uses the short name when the enum has one for this value. A missing enum and an unknown value
// both give an empty name, and the number is printed instead.
void FEnumProperty::ExportTextItem(FString& Out, const void* Value) const
{
    const int64 Number = UnderlyingProp->GetSignedIntPropertyValue(Value);
    const FString Name = Enum ? Enum->GetNameStringByValue(Number) : FString();
    Out += Name.IsEmpty() ? FString::FromInt(Number) : Name;
}

FString FEnumProperty::GetCPPType() const
{
    return Enum ? Enum->CppType : UnderlyingProp->GetCPPType();
}

void FEnumProperty::AddReferencedObjects(FReferenceCollector& Collector)
{
    Collector.AddReferencedObject(Enum);
}

// Arrays

FArrayProperty::FArrayProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset,
                               FProperty* InInner, const FScriptArrayOps* InOps)
    : FProperty(InOwner, InName, InFlags, InOffset, 0, 1), Inner(InInner), ArrayOps(InOps)
{
    check(Inner);
    // Makes this property the owner, so that GetOwnerStruct called on Inner can climb through it.
    // The destructor deletes Inner.
    Inner->SetOwner(this);
    if (!ArrayOps)
    {
        // The lookup needs only the element property, so a caller may leave InOps null for element
        // types that FindOpsForInner knows.
        ArrayOps = FindOpsForInner(Inner);
    }
    checkf(ArrayOps, "no TArray operations for elements of type %s", TCHAR_TO_UTF8(*Inner->GetCPPType()));
    // This is the size of the array object itself, not of one of its elements. The base was built
    // with the placeholders 0 and 1 because the operations were not settled until this point.
    ElementSize = ArrayOps->Size;
    MinAlignment = ArrayOps->Alignment;
}

FArrayProperty::~FArrayProperty()
{
    delete Inner;
}

// Compares lengths first, then elements position by position, so (1,2) and (2,1) differ and two
// empty arrays are equal.
bool FArrayProperty::Identical(const void* A, const void* B) const
{
    FScriptArrayHelper HelperA(this, A);
    FScriptArrayHelper HelperB(this, B);
    if (HelperA.Num() != HelperB.Num())
    {
        return false;
    }
    for (int32 Index = 0; Index < HelperA.Num(); ++Index)
    {
        if (!Inner->Identical(HelperA.GetRawPtr(Index), HelperB.GetRawPtr(Index)))
        {
            return false;
        }
    }
    return true;
}

// Writes the elements in parentheses with commas between them, for example "(1,2,3)"; an empty
// array gives "()". Nested arrays nest their parentheses, because each element is printed by
// Inner.
void FArrayProperty::ExportTextItem(FString& Out, const void* Value) const
{
    FScriptArrayHelper Helper(this, Value);
    Out.AppendChar(u'(');
    for (int32 Index = 0; Index < Helper.Num(); ++Index)
    {
        if (Index > 0)
        {
            Out.AppendChar(u',');
        }
        Inner->ExportTextItem(Out, Helper.GetRawPtr(Index));
    }
    Out.AppendChar(u')');
}

FString FArrayProperty::GetCPPType() const
{
    return FString(TEXT("TArray<")) + Inner->GetCPPType() + FString(TEXT(">"));
}

// Depends on the element type and not on the current contents, so an empty array of object
// pointers still answers true.
bool FArrayProperty::ContainsObjectReference() const
{
    return Inner->ContainsObjectReference();
}

void FArrayProperty::CollectReferences(void* Value, FReferenceCollector& Collector) const
{
    FScriptArrayHelper Helper(this, Value);
    const int32 Num = Helper.Num();
    for (int32 Index = 0; Index < Num; ++Index)
    {
        Inner->CollectReferences(Helper.GetRawPtr(Index), Collector);
    }
}

// Inner is a field rather than a UObject, so whatever class, struct or enum it points to is
// reported through its owner.
void FArrayProperty::AddReferencedObjects(FReferenceCollector& Collector)
{
    Inner->AddReferencedObjects(Collector);
}

void FArrayProperty::InitializeValueInternal(void* Dest) const
{
    ArrayOps->Construct(Dest);
}

void FArrayProperty::DestroyValueInternal(void* Dest) const
{
    ArrayOps->Destruct(Dest);
}

// Each step copies one whole array through its operations. ElementSize is the stride between array
// objects in a fixed-size member, whatever the number of elements in each.
void FArrayProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
    for (int32 Index = 0; Index < Count; ++Index)
    {
        ArrayOps->Copy(static_cast<uint8*>(Dest) + Index * ElementSize,
                       static_cast<const uint8*>(Src) + Index * ElementSize);
    }
}

// Maps

FMapProperty::FMapProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset,
                           FProperty* InKeyProp, FProperty* InValueProp, const FScriptMapOps* InOps)
    : FProperty(InOwner, InName, InFlags, InOffset, 0, 1), KeyProp(InKeyProp), ValueProp(InValueProp), MapOps(InOps)
{
    check(KeyProp && ValueProp);
    // Both inner properties now belong to this one, which deletes them in its destructor, so the
    // key and the value need two separate property objects.
    KeyProp->SetOwner(this);
    ValueProp->SetOwner(this);
    if (!MapOps)
    {
        MapOps = FindOpsForKeyValue(KeyProp, ValueProp);
    }
    // Has to come before the two lines below, which read the size and alignment from the table
    // found here.
    checkf(MapOps, "no TMap operations for %s", TCHAR_TO_UTF8(*GetCPPType()));
    ElementSize = MapOps->Size;
    MinAlignment = MapOps->Alignment;
}

FMapProperty::~FMapProperty()
{
    delete KeyProp;
    delete ValueProp;
}

namespace
{
// State handed to the ForEachPair callbacks through their void pointer, since those lambdas
// capture nothing. Printing fills in Out and collecting fills in Collector, with the other left
// null; bFirst matters only for printing.
struct FMapVisitContext
{
    const FMapProperty* Property;
    FString* Out;
    FReferenceCollector* Collector;
    bool bFirst;
};
} // namespace

bool FMapProperty::Identical(const void* A, const void* B) const
{
    FScriptMapHelper HelperA(this, A);
    FScriptMapHelper HelperB(this, B);
    const int32 Num = HelperA.Num();
    if (Num != HelperB.Num())
    {
        return false;
    }
    for (int32 Index = 0; Index < Num; ++Index)
    {
        if (!KeyProp->Identical(HelperA.GetKeyPtr(Index), HelperB.GetKeyPtr(Index)) ||
            !ValueProp->Identical(HelperA.GetValuePtr(Index), HelperB.GetValuePtr(Index)))
        {
            return false;
        }
    }
    return true;
}

// Writes each pair in its own parentheses, so a map from A to 1 and B to 2 gives "((A,1),(B,2))"
// and an empty map gives "()". The pairs come in the order in which ForEachPair visits them.
void FMapProperty::ExportTextItem(FString& Out, const void* Value) const
{
    FMapVisitContext Context{this, &Out, nullptr, true};
    Out.AppendChar(u'(');
    MapOps->ForEachPair(
        const_cast<void*>(Value),
        [](void* RawContext, void* Key, void* PairValue)
        {
            FMapVisitContext& Ctx = *static_cast<FMapVisitContext*>(RawContext);
            // The comma goes before every pair except the first, so none is left trailing and the
            // pair count is not needed.
            if (!Ctx.bFirst)
            {
                Ctx.Out->AppendChar(u',');
            }
            Ctx.bFirst = false;
            Ctx.Out->AppendChar(u'(');
            Ctx.Property->KeyProp->ExportTextItem(*Ctx.Out, Key);
            Ctx.Out->AppendChar(u',');
            Ctx.Property->ValueProp->ExportTextItem(*Ctx.Out, PairValue);
            Ctx.Out->AppendChar(u')');
        },
        &Context);
    Out.AppendChar(u')');
}

FString FMapProperty::GetCPPType() const
{
    return FString(TEXT("TMap<")) + KeyProp->GetCPPType() + FString(TEXT(",")) + ValueProp->GetCPPType() +
           FString(TEXT(">"));
}

// Either side is enough: a map with plain keys and object values still has to be scanned.
bool FMapProperty::ContainsObjectReference() const
{
    return KeyProp->ContainsObjectReference() || ValueProp->ContainsObjectReference();
}

// Visits keys as well as values, because an object may be held by a key alone. Context lives on
// the stack, so the callback must not keep the pointer to it.
void FMapProperty::CollectReferences(void* Value, FReferenceCollector& Collector) const
{
    FMapVisitContext Context{this, nullptr, &Collector, true};
    MapOps->ForEachPair(
        Value,
        [](void* RawContext, void* Key, void* PairValue)
        {
            FMapVisitContext& Ctx = *static_cast<FMapVisitContext*>(RawContext);
            Ctx.Property->KeyProp->CollectReferences(Key, *Ctx.Collector);
            Ctx.Property->ValueProp->CollectReferences(PairValue, *Ctx.Collector);
        },
        &Context);
}

void FMapProperty::AddReferencedObjects(FReferenceCollector& Collector)
{
    KeyProp->AddReferencedObjects(Collector);
    ValueProp->AddReferencedObjects(Collector);
}

void FMapProperty::InitializeValueInternal(void* Dest) const
{
    MapOps->Construct(Dest);
}

void FMapProperty::DestroyValueInternal(void* Dest) const
{
    MapOps->Destruct(Dest);
}

void FMapProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
    for (int32 Index = 0; Index < Count; ++Index)
    {
        MapOps->Copy(static_cast<uint8*>(Dest) + Index * ElementSize,
                     static_cast<const uint8*>(Src) + Index * ElementSize);
    }
}

// GetPair delivers both halves of a pair at once; this keeps the key, and GetValuePtr keeps the
// value from the same call.
uint8* FScriptMapHelper::GetKeyPtr(int32 Index) const
{
    void* Key = nullptr;
    void* Value = nullptr;
    Property->MapOps->GetPair(Map, Index, &Key, &Value);
    return static_cast<uint8*>(Key);
}

uint8* FScriptMapHelper::GetValuePtr(int32 Index) const
{
    void* Key = nullptr;
    void* Value = nullptr;
    Property->MapOps->GetPair(Map, Index, &Key, &Value);
    return static_cast<uint8*>(Value);
}

// Multicast delegates

FMulticastInlineDelegateProperty::FMulticastInlineDelegateProperty(FFieldVariant InOwner, FName InName,
                                                                   EPropertyFlags InFlags, int32 InOffset,
                                                                   UFunction* InSignatureFunction)
    : FProperty(InOwner, InName, InFlags, InOffset, sizeof(FMulticastScriptDelegate),
                alignof(FMulticastScriptDelegate)),
      SignatureFunction(InSignatureFunction)
{
}

bool FMulticastInlineDelegateProperty::Identical(const void* A, const void* B) const
{
    return *static_cast<const FMulticastScriptDelegate*>(A) == *static_cast<const FMulticastScriptDelegate*>(B);
}

void FMulticastInlineDelegateProperty::ExportTextItem(FString& Out, const void* Value) const
{
    Out += static_cast<const FMulticastScriptDelegate*>(Value)->ToString();
}

// Derives the type name from the signature function: "OnHit__DelegateSignature" loses its suffix
// and becomes "FOnHit". A name without the suffix is used whole, and with no signature the generic
// delegate type is reported.
FString FMulticastInlineDelegateProperty::GetCPPType() const
{
    if (!SignatureFunction)
    {
        return FString(TEXT("FMulticastScriptDelegate"));
    }
    FString Name = SignatureFunction->GetName();
    const FString Suffix(TEXT("__DelegateSignature"));
    if (Name.EndsWith(Suffix, ESearchCase::CaseSensitive))
    {
        Name = Name.LeftChop(Suffix.Len());
    }
    return FString(TEXT("F")) + Name;
}

void FMulticastInlineDelegateProperty::AddReferencedObjects(FReferenceCollector& Collector)
{
    Collector.AddReferencedObject(SignatureFunction);
}

// Constructs in place, so Dest must be raw, suitably aligned memory; running this over a live
// delegate would drop its contents without destroying them.
void FMulticastInlineDelegateProperty::InitializeValueInternal(void* Dest) const
{
    new (Dest) FMulticastScriptDelegate();
}

// Ends the delegate's lifetime but leaves the memory itself to whoever allocated it.
void FMulticastInlineDelegateProperty::DestroyValueInternal(void* Dest) const
{
    static_cast<FMulticastScriptDelegate*>(Dest)->~FMulticastScriptDelegate();
}

// Uses assignment, so every element of Dest must already be a constructed delegate.
void FMulticastInlineDelegateProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
    for (int32 Index = 0; Index < Count; ++Index)
    {
        static_cast<FMulticastScriptDelegate*>(Dest)[Index] = static_cast<const FMulticastScriptDelegate*>(Src)[Index];
    }
}
