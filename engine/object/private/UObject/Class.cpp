/*
 * Implements the reflection types that describe structs, functions, classes, script structs and
 * enums at run time. A struct keeps its properties and child fields in linked lists; linking walks
 * the properties to assign offsets, size and alignment, and the script struct operations then use
 * that layout to build, destroy, copy, compare and print values. Classes add function and native
 * thunk lookup and a lazily made default object. The last part builds the intrinsic classes and
 * the two vector structs through the code generation helpers, under the shared registration lock.
 */
#include "UObject/Class.h"

#include "Logging/LogMacros.h"
#include "ObjectInternals.h"
#include "UObject/CodeGen.h"
#include "UObject/CompiledInRegistry.h"
#include "UObject/GCObject.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <algorithm>

using namespace UE::CoreUObject::Private;

namespace
{
// Rounds up by integer division, so 13 with alignment 8 gives (13 + 7) / 8 * 8 = 16, and 16 stays
// 16. Alignments of 0 and 1 leave the value as it is.
int32 AlignUp(int32 Value, int32 Alignment)
{
    return Alignment > 1 ? (Value + Alignment - 1) / Alignment * Alignment : Value;
}

/** Puts Property at the first offset from Offset its alignment allows; moves Offset past it and widens Alignment. */
void PlaceProperty(FProperty* Property, int32& Offset, int32& Alignment)
{
    Offset = AlignUp(Offset, Property->GetMinAlignment());
    Property->SetOffset_Internal(Offset);
    Offset += Property->GetSize();
    // The container must be at least as strictly aligned as its strictest member, or the member
    // offsets would not give aligned addresses.
    Alignment = std::max(Alignment, Property->GetMinAlignment());
}
} // namespace

// UStruct

UStruct::~UStruct()
{
    // The struct owns its properties and deletes them here. The Children list is left alone: those
    // are objects, which AddReferencedObjects reports to the collector instead.
    FField* Field = ChildProperties;
    while (Field)
    {
        // Next has to be read before the field is deleted.
        FField* NextField = Field->Next;
        delete Field;
        Field = NextField;
    }
    ChildProperties = nullptr;
    LastChildProperty = nullptr;
}

// Counts a struct as a child of itself, and answers false for a null base.
bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
    if (!SomeBase)
    {
        return false;
    }
    for (const UStruct* Current = this; Current; Current = Current->SuperStruct)
    {
        if (Current == SomeBase)
        {
            return true;
        }
    }
    return false;
}

// Takes ownership of Property, which the destructor deletes, so it must be heap allocated and
// belong to one struct. Order of addition matters, since StaticLink lays properties out in list
// order.
void UStruct::AddProperty(FProperty* Property)
{
    check(Property);
    Property->Next = nullptr;
    if (!ChildProperties)
    {
        ChildProperties = Property;
        LastChildProperty = Property;
        return;
    }
    // Appending at the remembered tail keeps building a struct of many properties linear; the walk only catches
    // up with properties linked in some other way since the last append.
    FField* Tail = LastChildProperty ? LastChildProperty : ChildProperties;
    while (Tail->Next)
    {
        Tail = Tail->Next;
    }
    Tail->Next = Property;
    LastChildProperty = Property;
}

void UStruct::AddChild(UField* Child)
{
    check(Child);
    Child->Next = nullptr;
    UField** Link = &Children;
    while (*Link)
    {
        if (*Link == Child)
        {
            return;
        }
        Link = &(*Link)->Next;
    }
    *Link = Child;
}

// Searches this struct before its supers, so a property here hides one of the same name further
// up.
FProperty* UStruct::FindPropertyByName(FName InName) const
{
    for (const UStruct* Current = this; Current; Current = Current->SuperStruct)
    {
        for (FField* Field = Current->ChildProperties; Field; Field = Field->Next)
        {
            if (Field->GetFName() == InName)
            {
                return static_cast<FProperty*>(Field);
            }
        }
    }
    return nullptr;
}

// The distance between neighbours in an array of this struct. A PropertiesSize of 12 with
// alignment 8 gives 16, so that the second element is aligned as well.
int32 UStruct::GetStructureSize() const
{
    return AlignUp(PropertiesSize, MinAlignment);
}

// Places this struct's own properties behind those of the super, which must have its final size by
// now. With a super of size 8 and alignment 8, a one-byte property lands at 8, a four-byte one
// with alignment 4 at 12, and the size becomes 16.
void UStruct::StaticLink()
{
    int32 Offset = SuperStruct ? SuperStruct->GetPropertiesSize() : 0;
    // Starting from the super's alignment keeps a derived struct from being aligned less strictly
    // than the part it begins with.
    int32 Alignment = SuperStruct ? SuperStruct->GetMinAlignment() : 1;
    for (FField* Field = ChildProperties; Field; Field = Field->Next)
    {
        PlaceProperty(static_cast<FProperty*>(Field), Offset, Alignment);
    }
    MinAlignment = Alignment;
    PropertiesSize = AlignUp(Offset, Alignment);
}

void UStruct::AddReferencedObjects(FReferenceCollector& Collector)
{
    Super::AddReferencedObjects(Collector);
    Collector.AddReferencedObject(SuperStruct);
    for (UField* Child = Children; Child; Child = Child->Next)
    {
        // The collector is handed a separate pointer, so nothing it does to its argument can
        // disturb the loop's own cursor.
        UObject* ChildObject = Child;
        Collector.AddReferencedObject(ChildObject);
    }
    for (FField* Field = ChildProperties; Field; Field = Field->Next)
    {
        // Properties are not objects themselves, so they are asked to report the objects they
        // refer to.
        Field->AddReferencedObjects(Collector);
    }
}

// UFunction

FProperty* UFunction::GetReturnProperty() const
{
    // The return value is stored among the parameters and known by its flag alone. Null means that
    // the function returns nothing.
    for (FField* Field = ChildProperties; Field; Field = Field->Next)
    {
        FProperty* Property = static_cast<FProperty*>(Field);
        if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
        {
            return Property;
        }
    }
    return nullptr;
}

void UFunction::Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL)
{
    // Func must have been set before the first call; ConstructUFunction does this for native
    // functions from the class's table of thunks.
    checkf(Func, "function %s has no thunk", TCHAR_TO_UTF8(*GetName()));
    Func(Obj, Stack, RESULT_PARAM);
}

// Walks outwards to the nearest enclosing class. Null when no outer is a class, as for a function
// placed directly in a package.
UClass* UFunction::GetOwnerClass() const
{
    for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
    {
        if (Outer->IsA(UClass::StaticClass()))
        {
            return static_cast<UClass*>(Outer);
        }
    }
    return nullptr;
}

UFunction* UFunction::GetSuperFunction() const
{
    UClass* Owner = GetOwnerClass();
    UClass* SuperClass = Owner ? Owner->GetSuperClass() : nullptr;
    // The search starts at the superclass, so a function that overrides another finds the
    // overridden one and not itself.
    return SuperClass ? SuperClass->FindFunctionByName(GetFName()) : nullptr;
}

// Lays out the call frame from offset 0, with nothing taken from a super, and measures the
// parameter part apart from the whole. An int32 parameter at 0, a double return value at 8 and a
// one-byte local at 16 give ParmsSize 16 and PropertiesSize 24.
void UFunction::StaticLink()
{
    int32 Offset = 0;
    int32 Alignment = 1;
    int32 ParmsEnd = 0;
    int32 ParmsAlignment = 1;
    for (FField* Field = ChildProperties; Field; Field = Field->Next)
    {
        FProperty* Property = static_cast<FProperty*>(Field);
        PlaceProperty(Property, Offset, Alignment);
        if (Property->HasAnyPropertyFlags(CPF_Parm))
        {
            // Offset already lies past this property, so after the loop ParmsEnd is the end of the
            // last parameter. A local listed ahead of a parameter would be counted in, so
            // parameters belong first in the list.
            ParmsEnd = Offset;
            ParmsAlignment = std::max(ParmsAlignment, Property->GetMinAlignment());
        }
    }
    MinAlignment = Alignment;
    PropertiesSize = AlignUp(Offset, Alignment);
    ParmsSize = static_cast<uint16>(AlignUp(ParmsEnd, ParmsAlignment));
    // Must follow the layout loop, because ReturnValueOffset is copied from the offset the return
    // property was just given.
    InitializeDerivedMembers();
}

// Works out the call data that depends on the parameter list. StaticLink calls it after computing
// offsets, ConstructUFunction after taking them from the generated parameters; in both cases the
// offsets must be final.
void UFunction::InitializeDerivedMembers()
{
    NumParms = 0;
    // This value stays when there is no return property, so it stands for "no return value" and
    // must be tested before it is used as an offset.
    ReturnValueOffset = MAX_uint16;
    bool bHasOutParms = false;
    for (FField* Field = ChildProperties; Field; Field = Field->Next)
    {
        FProperty* Property = static_cast<FProperty*>(Field);
        if (!Property->HasAnyPropertyFlags(CPF_Parm))
        {
            continue;
        }
        // The return value counts as a parameter here.
        ++NumParms;
        // Tested before the out flag, so that a return property carrying both flags does not make
        // the function count as having out parameters.
        if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
        {
            ReturnValueOffset = static_cast<uint16>(Property->GetOffset_ForInternal());
        }
        else if (Property->HasAnyPropertyFlags(CPF_OutParm))
        {
            bHasOutParms = true;
        }
    }
    if (bHasOutParms)
    {
        FunctionFlags |= FUNC_HasOutParms;
    }
}

// UClass

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
    // The common case returns without the lock. With bCreateIfNeeded false the result can be null.
    if (ClassDefaultObject || !bCreateIfNeeded)
    {
        return ClassDefaultObject;
    }
    std::lock_guard<FRegistrationLock> Guard(GetRegistrationLock());
    // Checked again under the lock, since another thread may have made the object between the
    // first test and here.
    if (!ClassDefaultObject)
    {
        // Default objects are made from the base down, so the super's exists before this class's
        // constructor runs.
        if (UClass* SuperClass = GetSuperClass())
        {
            SuperClass->GetDefaultObject(true);
        }
        FStaticConstructObjectParameters Params(this);
        // The default object sits beside the class, in the class's own outer, under a name derived
        // from the class; a class named Actor gets "Default__Actor".
        Params.Outer = GetOuter();
        Params.Name = GetDefaultObjectName();
        Params.SetFlags = RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject;
        ClassDefaultObject = StaticConstructObject_Internal(Params);
    }
    return ClassDefaultObject;
}

FName UClass::GetDefaultObjectName() const
{
    FString Name(TEXT("Default__"));
    Name += GetName();
    return FName(Name);
}

// Records the thunk under its name for ConstructUFunction to find later. Registering a name again
// replaces the pointer, so the table holds one entry per name.
void UClass::AddNativeFunction(const char* NameUTF8, FNativeFuncPtr Pointer)
{
    const FName Name(NameUTF8);
    for (FNativeFunctionLookup& Entry : NativeFunctionLookupTable)
    {
        if (Entry.Name == Name)
        {
            Entry.Pointer = Pointer;
            return;
        }
    }
    NativeFunctionLookupTable.Add(FNativeFunctionLookup{Name, Pointer});
}

void UClass::AddNativeFunction(const TCHAR* Name, FNativeFuncPtr Pointer)
{
    // The converted text is a temporary that lives until the call returns, which is enough because
    // the callee turns it into an FName at once.
    AddNativeFunction(TCHAR_TO_UTF8(Name), Pointer);
}

// Looks in this class's own table and not in its supers, unlike FindFunctionByName, so a thunk
// must be registered with the class that owns the function.
FNativeFuncPtr UClass::FindNativeFunction(FName InName) const
{
    for (const FNativeFunctionLookup& Entry : NativeFunctionLookupTable)
    {
        if (Entry.Name == InName)
        {
            return Entry.Pointer;
        }
    }
    return nullptr;
}

UFunction* UClass::FindFunctionByName(FName InName, bool bIncludeSuper) const
{
    // With bIncludeSuper false the step yields null and the loop ends after this class. Starting
    // with the most derived class makes an override win over the function it overrides.
    for (const UClass* Current = this; Current; Current = bIncludeSuper ? Current->GetSuperClass() : nullptr)
    {
        if (UFunction* const* Found = Current->FuncMap.Find(InName))
        {
            return *Found;
        }
    }
    return nullptr;
}

// The map serves lookup by name, while the child list is what AddReferencedObjects walks. A
// function put in the map alone would not be reported to the collector from here.
void UClass::AddFunctionToFunctionMap(UFunction* Function, FName FuncName)
{
    check(Function);
    FuncMap.Add(FuncName, Function);
    AddChild(Function);
}

// The answer is "A" for the class named Actor and those derived from it, "U" for the rest. It
// depends on the names in the super chain, not on a flag.
FString UClass::GetPrefixCPP() const
{
    static const FName ActorName(TEXT("Actor"));
    for (const UClass* Current = this; Current; Current = Current->GetSuperClass())
    {
        if (Current->GetFName() == ActorName)
        {
            return FString(TEXT("A"));
        }
    }
    return FString(TEXT("U"));
}

void UClass::StaticLink()
{
    UStruct::StaticLink();
}

// Reports the two object pointers a class adds to those its base types already report.
void UClass::AddReferencedObjects(FReferenceCollector& Collector)
{
    Super::AddReferencedObjects(Collector);
    Collector.AddReferencedObject(ClassWithin);
    Collector.AddReferencedObject(ClassDefaultObject);
}

// Makes a class at run time that has no C++ type of its own, so everything native about it is
// borrowed from Super. Returns null if the object can't be made.
UClass* CreateScriptClass(UClass* Super, UPackage* Package, FName Name)
{
    check(Super);
    std::lock_guard<FRegistrationLock> Guard(GetRegistrationLock());
    UClass* NewClass = NewObject<UClass>(Package, UClass::StaticClass(), Name, RF_Public);
    if (!NewClass)
    {
        return nullptr;
    }
    NewClass->SetSuperStruct(Super);
    // Instances are built by the super's constructor, which knows nothing of properties added to
    // this class later.
    NewClass->ClassConstructor = Super->ClassConstructor;
    // Size and alignment begin as the super's. They grow once properties are added and StaticLink
    // is run, which starts from the super again and so does not count anything twice.
    NewClass->SetPropertiesSize(Super->GetPropertiesSize());
    NewClass->SetMinAlignment(Super->GetMinAlignment());
    // Of the super's flags just those in CLASS_Inherit pass on. CLASS_Constructed is set at once
    // because there is no later generated construction step to set it.
    NewClass->ClassFlags = (Super->ClassFlags & CLASS_Inherit) | CLASS_CompiledFromBlueprint | CLASS_Constructed;
    NewClass->ClassWithin = Super->ClassWithin;
    NewClass->ClassConfigName = Super->ClassConfigName;
    return NewClass;
}

// UScriptStruct

void UScriptStruct::SetCppStructOps(ICppStructOps* Ops)
{
    CppStructOps = Ops;
    // With operations present the C++ type decides size and alignment. Passing null detaches the
    // operations and leaves the layout as it was.
    if (Ops)
    {
        PropertiesSize = Ops->GetSize();
        MinAlignment = Ops->GetAlignment();
    }
}

// Builds ArrayDim values in raw memory, which must hold ArrayDim times GetStructureSize bytes.
void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
    const int32 Stride = GetStructureSize();
    for (int32 Index = 0; Index < ArrayDim; ++Index)
    {
        uint8* Element = static_cast<uint8*>(Dest) + Index * Stride;
        if (CppStructOps)
        {
            CppStructOps->Construct(Element);
        }
        else
        {
            // Clears the whole stride first, so padding and bytes no property covers have a known
            // value before the properties set up theirs.
            FMemory::Memzero(Element, static_cast<SIZE_T>(Stride));
            for (TFieldIterator<FProperty> It(this); It; ++It)
            {
                It->InitializeValue_InContainer(Element);
            }
        }
    }
}

// The counterpart of InitializeStruct and the same choice of branch. CppStructOps must not change
// between the two calls, or a value would be taken down differently from how it was built.
void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
    const int32 Stride = GetStructureSize();
    for (int32 Index = 0; Index < ArrayDim; ++Index)
    {
        uint8* Element = static_cast<uint8*>(Dest) + Index * Stride;
        if (CppStructOps)
        {
            CppStructOps->Destruct(Element);
        }
        else
        {
            for (TFieldIterator<FProperty> It(this); It; ++It)
            {
                It->DestroyValue_InContainer(Element);
            }
        }
    }
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
    if (CppStructOps)
    {
        // The operations get the whole array in one call, whereas the fallback below steps through
        // the elements itself.
        CppStructOps->Copy(Dest, Src, ArrayDim);
        return;
    }
    const int32 Stride = GetStructureSize();
    for (int32 Index = 0; Index < ArrayDim; ++Index)
    {
        for (TFieldIterator<FProperty> It(this); It; ++It)
        {
            It->CopyCompleteValue_InContainer(static_cast<uint8*>(Dest) + Index * Stride,
                                              static_cast<const uint8*>(Src) + Index * Stride);
        }
    }
}

// Identical returns whether the C++ type can compare at all and puts the answer in bResult, which
// therefore counts only when the call returned true. Otherwise the properties are compared one by
// one and the first difference decides.
bool UScriptStruct::CompareScriptStruct(const void* A, const void* B) const
{
    bool bResult = false;
    if (CppStructOps && CppStructOps->Identical(A, B, bResult))
    {
        return bResult;
    }
    for (TFieldIterator<FProperty> It(this); It; ++It)
    {
        if (!It->Identical(It->ContainerPtrToValuePtr<void>(A), It->ContainerPtrToValuePtr<void>(B)))
        {
            return false;
        }
    }
    return true;
}

// The C++ type may write its own format. If it declines, two properties X and Y come out as
// "(X=...,Y=...)", and a struct without properties as "()".
void UScriptStruct::ExportText(FString& Out, const void* Value) const
{
    if (CppStructOps && CppStructOps->ExportText(Out, Value))
    {
        return;
    }
    Out.AppendChar(u'(');
    bool bFirst = true;
    for (TFieldIterator<FProperty> It(this); It; ++It)
    {
        if (!bFirst)
        {
            Out.AppendChar(u',');
        }
        bFirst = false;
        Out += It->GetName();
        Out.AppendChar(u'=');
        It->ExportTextItem(Out, It->ContainerPtrToValuePtr<void>(Value));
    }
    Out.AppendChar(u')');
}

// UEnum

namespace
{
// Cuts everything up to the last "::", so "EColor::Red" finds it at 6 and keeps the text from 8,
// "Red". A name without a qualifier is returned whole.
FString ShortEnumName(const FString& Name)
{
    int32 Index = Name.Find(TEXT("::"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
    return Index == INDEX_NONE ? Name : Name.RightChop(Index + 2);
}
} // namespace

// Replaces all enumerators and may append a closing one whose value lies just above the largest.
void UEnum::SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, EEnumFlags InFlags,
                     bool bAddMaxKeyIfMissing)
{
    // Stored before the closing name is worked out, because GetMaxEnumValue and the search for an
    // existing key read Names and not the argument.
    Names = InNames;
    CppForm = InCppForm;
    EnumFlags = InFlags;
    if (!bAddMaxKeyIfMissing)
    {
        return;
    }
    // The _MAX name follows the names' common prefix up to its last underscore ("VXNM_MAX"), else the enum's name.
    FString Prefix;
    if (Names.Num() > 0)
    {
        Prefix = Names[0].Key.ToString();
        // Shrinks the prefix to what it shares with each further name: "VXNM_Standalone" and
        // "VXNM_Client" leave "VXNM_". With a single enumerator the whole name is the starting
        // prefix.
        for (int32 Index = 1; Index < Names.Num(); ++Index)
        {
            const FString Other = Names[Index].Key.ToString();
            int32 Common = 0;
            while (Common < Prefix.Len() && Common < Other.Len() && Prefix[Common] == Other[Common])
            {
                ++Common;
            }
            Prefix = Prefix.Left(Common);
        }
        const int32 Underscore = Prefix.Find(TEXT("_"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
        // Cutting at the last underscore drops a partly shared word: "Mode_Start" and "Mode_Stop"
        // share "Mode_St", which becomes "Mode". An underscore in first place would leave nothing,
        // so it is treated like none at all.
        Prefix = Underscore > 0 ? Prefix.Left(Underscore) : FString();
        if (Prefix.Contains(TEXT("::"), ESearchCase::CaseSensitive))
        {
            // The qualifier is taken off here because the enum's name is put in front again below;
            // otherwise it would appear twice.
            Prefix = ShortEnumName(Prefix);
        }
    }
    if (Prefix.IsEmpty())
    {
        Prefix = GetName();
    }
    FString MaxName = Prefix + FString(TEXT("_MAX"));
    // Enumerators of scoped forms are stored with their qualifier, so the added key needs it as
    // well. An enum EColor with the names "EColor::Red" and "EColor::Blue" shares no underscore
    // and ends up with "EColor::EColor_MAX".
    if (CppForm != ECppForm::Regular)
    {
        MaxName = GetName() + FString(TEXT("::")) + MaxName;
    }
    const FName MaxKey(MaxName);
    for (const TPair<FName, int64>& Entry : Names)
    {
        // An enumerator that already has this name keeps its declared value and nothing is added.
        if (Entry.Key == MaxKey)
        {
            return;
        }
    }
    // Values 0, 1 and 4 give 5. The empty enum is handled apart because GetMaxEnumValue answers 0
    // for it, and adding one would start it at 1.
    const int64 MaxValue = Names.Num() ? GetMaxEnumValue() + 1 : 0;
    Names.Add(TPair<FName, int64>(MaxKey, MaxValue));
}

FName UEnum::GetNameByIndex(int32 Index) const
{
    return Names.IsValidIndex(Index) ? Names[Index].Key : FName();
}

// Gives the name as a reader would write it, without the qualifier for scoped forms;
// GetNameByIndex gives the stored key instead.
FString UEnum::GetNameStringByIndex(int32 Index) const
{
    if (!Names.IsValidIndex(Index))
    {
        return FString();
    }
    const FString Full = Names[Index].Key.ToString();
    return CppForm == ECppForm::Regular ? Full : ShortEnumName(Full);
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
    return Names.IsValidIndex(Index) ? Names[Index].Value : INDEX_NONE;
}

FName UEnum::GetNameByValue(int64 Value) const
{
    // A value no enumerator has becomes INDEX_NONE, which the index lookup rejects, so the result
    // is the none name.
    return GetNameByIndex(GetIndexByValue(Value));
}

FString UEnum::GetNameStringByValue(int64 Value) const
{
    return GetNameStringByIndex(GetIndexByValue(Value));
}

// Tries the exact stored key first, then the looser spellings that depend on the enum's form. The
// none name is refused at the start and never matches.
int32 UEnum::GetIndexByName(FName InName) const
{
    if (InName.IsNone())
    {
        return INDEX_NONE;
    }
    for (int32 Index = 0; Index < Names.Num(); ++Index)
    {
        if (Names[Index].Key == InName)
        {
            return Index;
        }
    }
    const FString Text = InName.ToString();
    // For scoped forms an unqualified name is accepted: "Red" finds "EColor::Red". Text that has a
    // qualifier already had its chance in the exact search.
    if (CppForm != ECppForm::Regular && !Text.Contains(TEXT("::"), ESearchCase::CaseSensitive))
    {
        for (int32 Index = 0; Index < Names.Num(); ++Index)
        {
            if (ShortEnumName(Names[Index].Key.ToString()) == Text)
            {
                return Index;
            }
        }
    }
    if (CppForm == ECppForm::Regular)
    {
        // "VXNetMode::VXNM_Standalone" names a value of a plain enum too.
        FString Qualifier;
        FString Short;
        if (Text.Split(TEXT("::"), &Qualifier, &Short) && Qualifier == GetName())
        {
            // The qualifier has been checked against this enum's name, so the rest is looked up
            // afresh. The text gets shorter with each such call, so the recursion ends.
            return GetIndexByName(FName(Short));
        }
    }
    return INDEX_NONE;
}

int64 UEnum::GetValueByName(FName InName) const
{
    const int32 Index = GetIndexByName(InName);
    return Index == INDEX_NONE ? INDEX_NONE : Names[Index].Value;
}

// Several enumerators may share a value; the one listed first is found, which also settles the
// name GetNameByValue reports.
int32 UEnum::GetIndexByValue(int64 Value) const
{
    for (int32 Index = 0; Index < Names.Num(); ++Index)
    {
        if (Names[Index].Value == Value)
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

int64 UEnum::GetMaxEnumValue() const
{
    if (Names.Num() == 0)
    {
        return 0;
    }
    // Starts from a real entry and not from 0, so an enum holding just -5 and -2 gives -2.
    int64 MaxValue = Names[0].Value;
    for (const TPair<FName, int64>& Entry : Names)
    {
        MaxValue = std::max(MaxValue, Entry.Value);
    }
    return MaxValue;
}

// The intrinsic classes of /Script/CoreUObject.

IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UField)
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UStruct)
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UFunction)
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UClass)
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UScriptStruct)
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UEnum)
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UPackage)

#define VX_IMPLEMENT_INTRINSIC_CONSTRUCT(TClass, TSuperConstruct)                                                      \
    UClass* Z_Construct_UClass_##TClass##_NoRegister()                                                                 \
    {                                                                                                                  \
        return TClass::StaticClass();                                                                                  \
    }                                                                                                                  \
    UClass* Z_Construct_UClass_##TClass()                                                                              \
    {                                                                                                                  \
        if (!Z_Registration_Info_UClass_##TClass.OuterSingleton)                                                       \
        {                                                                                                              \
            static UObject* (*const Dependencies[])() = {(UObject * (*)()) TSuperConstruct};                           \
            static const UECodeGen_Private::FClassParams ClassParams = {&TClass::StaticClass,                          \
                                                                        Dependencies,                                  \
                                                                        1,                                             \
                                                                        nullptr,                                       \
                                                                        0,                                             \
                                                                        nullptr,                                       \
                                                                        0,                                             \
                                                                        CLASS_Native | CLASS_Intrinsic |               \
                                                                            CLASS_MatchedSerializers};                 \
            UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_##TClass.OuterSingleton, ClassParams);       \
        }                                                                                                              \
        return Z_Registration_Info_UClass_##TClass.OuterSingleton;                                                     \
    }                                                                                                                  \
    template<>                                                                                                         \
    UClass* StaticClass<TClass>()                                                                                      \
    {                                                                                                                  \
        return TClass::StaticClass();                                                                                  \
    }

VX_IMPLEMENT_INTRINSIC_CONSTRUCT(UField, Z_Construct_UClass_UObject)
VX_IMPLEMENT_INTRINSIC_CONSTRUCT(UStruct, Z_Construct_UClass_UField)
VX_IMPLEMENT_INTRINSIC_CONSTRUCT(UFunction, Z_Construct_UClass_UStruct)
VX_IMPLEMENT_INTRINSIC_CONSTRUCT(UClass, Z_Construct_UClass_UStruct)
VX_IMPLEMENT_INTRINSIC_CONSTRUCT(UScriptStruct, Z_Construct_UClass_UStruct)
VX_IMPLEMENT_INTRINSIC_CONSTRUCT(UEnum, Z_Construct_UClass_UField)
VX_IMPLEMENT_INTRINSIC_CONSTRUCT(UPackage, Z_Construct_UClass_UObject)

// The intrinsic structs.

namespace
{
// Serves as the outer function of the intrinsic structs and is also called directly below, so it
// can run several times and relies on CreatePackage for the package's identity.
UObject* CoreUObjectPackage()
{
    UPackage* Package = CreatePackage(UObject::StaticPackage());
    Package->SetPackageFlags(PKG_CompiledIn);
    Package->AtomicallySetInternalFlags(EInternalObjectFlags::Native);
    return Package;
}

FStructRegistrationInfo Z_Registration_Info_UScriptStruct_FVector;
FStructRegistrationInfo Z_Registration_Info_UScriptStruct_FVector2D;
} // namespace

// Builds the struct on first use and returns the stored object afterwards. The parameter tables
// are function statics, so the pointers between them stay valid for the whole run.
UScriptStruct* Z_Construct_UScriptStruct_FVector()
{
    if (!LoadSingleton(Z_Registration_Info_UScriptStruct_FVector.OuterSingleton))
    {
        using namespace UECodeGen_Private;
        constexpr EPropertyFlags Flags =
            CPF_Edit | CPF_BlueprintVisible | CPF_ZeroConstructor | CPF_NativeAccessSpecifierPublic;
        // Offsets, size and alignment come from the compiler's view of the C++ type, so the
        // reflected layout follows the real one without StaticLink being run.
        static const FPropertyParams X = MakeParams<double>("X", Flags, STRUCT_OFFSET(FVector, X));
        static const FPropertyParams Y = MakeParams<double>("Y", Flags, STRUCT_OFFSET(FVector, Y));
        static const FPropertyParams Z = MakeParams<double>("Z", Flags, STRUCT_OFFSET(FVector, Z));
        static const FPropertyParams* const Props[] = {&X, &Y, &Z};
        // The operations supplied here make the struct's initialise, destroy and copy methods go
        // through the C++ type and not property by property. The null is the super struct
        // function: there is no base.
        static const FStructParams Params = {
            &CoreUObjectPackage,   nullptr,         &MakeStructOps<FVector>, "Vector", Props,
            UE_ARRAY_COUNT(Props), sizeof(FVector), alignof(FVector)};
        ConstructUScriptStruct(Z_Registration_Info_UScriptStruct_FVector.OuterSingleton, Params);
    }
    return Z_Registration_Info_UScriptStruct_FVector.OuterSingleton;
}

// Follows the same pattern as the FVector function with two members; a member added to either type
// needs its own parameter entry and a place in Props to be visible to reflection.
UScriptStruct* Z_Construct_UScriptStruct_FVector2D()
{
    if (!LoadSingleton(Z_Registration_Info_UScriptStruct_FVector2D.OuterSingleton))
    {
        using namespace UECodeGen_Private;
        constexpr EPropertyFlags Flags =
            CPF_Edit | CPF_BlueprintVisible | CPF_ZeroConstructor | CPF_NativeAccessSpecifierPublic;
        static const FPropertyParams X = MakeParams<double>("X", Flags, STRUCT_OFFSET(FVector2D, X));
        static const FPropertyParams Y = MakeParams<double>("Y", Flags, STRUCT_OFFSET(FVector2D, Y));
        static const FPropertyParams* const Props[] = {&X, &Y};
        static const FStructParams Params = {
            &CoreUObjectPackage,   nullptr,           &MakeStructOps<FVector2D>, "Vector2D", Props,
            UE_ARRAY_COUNT(Props), sizeof(FVector2D), alignof(FVector2D)};
        ConstructUScriptStruct(Z_Registration_Info_UScriptStruct_FVector2D.OuterSingleton, Params);
    }
    return Z_Registration_Info_UScriptStruct_FVector2D.OuterSingleton;
}

// Lets templated code reach the struct from its C++ type; the call builds it if that has not
// happened yet.
template<>
UScriptStruct* StaticStruct<FVector>()
{
    return Z_Construct_UScriptStruct_FVector();
}

template<>
UScriptStruct* StaticStruct<FVector2D>()
{
    return Z_Construct_UScriptStruct_FVector2D();
}

namespace UE::CoreUObject::Private
{
// Builds every intrinsic type once, bases before the types derived from them. Later calls return
// at once, though they still wait for the lock and so do not get past a construction running on
// another thread.
void EnsureIntrinsicTypesConstructed()
{
    std::lock_guard<FRegistrationLock> Guard(GetRegistrationLock());
    static bool bDone = false;
    if (bDone)
    {
        return;
    }
    // Set before the work starts, so that a nested call on the same thread returns and does not
    // begin the sequence again.
    bDone = true;
    CoreUObjectPackage();
    Z_Construct_UClass_UObject();
    Z_Construct_UClass_UField();
    Z_Construct_UClass_UStruct();
    Z_Construct_UClass_UFunction();
    Z_Construct_UClass_UClass();
    Z_Construct_UClass_UScriptStruct();
    Z_Construct_UClass_UEnum();
    Z_Construct_UClass_UPackage();
    Z_Construct_UScriptStruct_FVector();
    Z_Construct_UScriptStruct_FVector2D();
    GetTransientPackage();
}
} // namespace UE::CoreUObject::Private
