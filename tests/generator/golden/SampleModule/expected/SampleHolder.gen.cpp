// generated
#include "UObject/GeneratedCppIncludes.h"
#include "SampleHolder.h"
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// cross-module references
COREUOBJECT_API UClass* Z_Construct_UClass_UObject_NoRegister();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FVector();
SAMPLE_API UClass* Z_Construct_UClass_USampleHolder();
SAMPLE_API UClass* Z_Construct_UClass_USampleHolder_NoRegister();
SAMPLE_API UClass* Z_Construct_UClass_USampleObject();
SAMPLE_API UClass* Z_Construct_UClass_USampleObject_NoRegister();
SAMPLE_API UEnum* Z_Construct_UEnum_Sample_ESampleMode();
SAMPLE_API UEnum* Z_Construct_UEnum_Sample_ESamplePins();
SAMPLE_API UFunction* Z_Construct_UDelegateFunction_Sample_OnBegin__DelegateSignature();
SAMPLE_API UFunction* Z_Construct_UDelegateFunction_Sample_OnChanged__DelegateSignature();
SAMPLE_API UFunction* Z_Construct_UDelegateFunction_Sample_OnDone__DelegateSignature();
UPackage* Z_Construct_UPackage__Script_Sample();

// Empty because USampleHolder declares no UFUNCTION, so there are no native thunks to bind.
void USampleHolder::StaticRegisterNativesUSampleHolder()
{
}

// Defines the Z_Registration_Info_UClass_USampleHolder object used further down, so it must stay
// above those uses. Registration itself is left to the static object at the end of the file.
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(USampleHolder);
// Returns the class object without running the full construction below, which lets other property
// tables refer to the class without forcing its properties to be built.
UClass* Z_Construct_UClass_USampleHolder_NoRegister() { return USampleHolder::StaticClass(); }
// Groups the constant tables that describe the class. They nest: ClassParams points to
// PropPointers, which points to the property records, and container or enum records point to their
// inner records.
struct Z_Construct_UClass_USampleHolder_Statics
{
    static UObject* (*const DependentSingletons[])();
    static void NewProp_bEnabled_SetBit(void* Obj);
    static const UECodeGen_Private::FPropertyParams NewProp_Attributes_Key;
    static const UECodeGen_Private::FPropertyParams NewProp_Attributes_Value;
    static const UECodeGen_Private::FPropertyParams NewProp_Attributes;
    static const UECodeGen_Private::FPropertyParams NewProp_Children_Inner;
    static const UECodeGen_Private::FPropertyParams NewProp_Children;
    static const UECodeGen_Private::FPropertyParams NewProp_bEnabled;
    static const UECodeGen_Private::FPropertyParams NewProp_Completed;
    static const UECodeGen_Private::FPropertyParams NewProp_Changed;
    static const UECodeGen_Private::FPropertyParams NewProp_Cached;
    static const UECodeGen_Private::FPropertyParams NewProp_Mode;
    static const UECodeGen_Private::FPropertyParams NewProp_Pin_Underlying;
    static const UECodeGen_Private::FPropertyParams NewProp_Pin;
    static const UECodeGen_Private::FPropertyParams NewProp_Offset;
    static const UECodeGen_Private::FPropertyParams NewProp_Pins_Inner_Underlying;
    static const UECodeGen_Private::FPropertyParams NewProp_Pins_Inner;
    static const UECodeGen_Private::FPropertyParams NewProp_Pins;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FClassParams ClassParams;
};
// Superclass and owning package, which have to exist before this class can be constructed.
UObject* (*const Z_Construct_UClass_USampleHolder_Statics::DependentSingletons[])() = {
    (UObject* (*)())Z_Construct_UClass_USampleObject,
    (UObject* (*)())Z_Construct_UPackage__Script_Sample,
};
// Writes true to bEnabled in a raw object buffer. The bool record carries this function in place
// of an offset, so the field is located through the write it makes.
void Z_Construct_UClass_USampleHolder_Statics::NewProp_bEnabled_SetBit(void* Obj)
{
    *(bool*)((uint8*)Obj + STRUCT_OFFSET(USampleHolder, bEnabled)) = 1;
}
// Key and value records use offset 0 because they describe map contents and not fields of
// USampleHolder; the real offset is in the map record.
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_USampleHolder_Statics::NewProp_Attributes_Key =
    UECodeGen_Private::MakeParams<FString>("Attributes_Key", CPF_ZeroConstructor, 0);
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_USampleHolder_Statics::NewProp_Attributes_Value =
    UECodeGen_Private::MakeParams<FString>("Attributes", CPF_ZeroConstructor, 0);
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_USampleHolder_Statics::NewProp_Attributes =
    UECodeGen_Private::MakeMapParams<TMap<FString, FString>>("Attributes", CPF_Edit | CPF_BlueprintVisible | CPF_ZeroConstructor | CPF_NativeAccessSpecifierPublic, STRUCT_OFFSET(USampleHolder, Attributes), &NewProp_Attributes_Key, &NewProp_Attributes_Value);
// Describes one array element. It names the class through the NoRegister function, so building
// this property does not itself demand a fully constructed USampleObject.
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_USampleHolder_Statics::NewProp_Children_Inner =
    UECodeGen_Private::MakeObjectParams("Children", CPF_ZeroConstructor, 0, Z_Construct_UClass_USampleObject_NoRegister);
// The read-only flag follows BlueprintReadOnly in the header, whereas Attributes is
// BlueprintReadWrite and lacks it. Flags must be kept in step with the specifiers there.
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_USampleHolder_Statics::NewProp_Children =
    UECodeGen_Private::MakeArrayParams<TArray<USampleObject*>>("Children", CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_ZeroConstructor | CPF_NativeAccessSpecifierPublic, STRUCT_OFFSET(USampleHolder, Children), &NewProp_Children_Inner);
// Takes the size of the bool and of the whole object along with the setter, unlike its neighbours,
// which pass STRUCT_OFFSET.
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_USampleHolder_Statics::NewProp_bEnabled =
    UECodeGen_Private::MakeBoolParams("bEnabled", CPF_ZeroConstructor | CPF_NativeAccessSpecifierPublic, sizeof(bool), sizeof(USampleHolder), &NewProp_bEnabled_SetBit);
// Links the property to its signature function, so the parameters of FOnDone are described once,
// by that function, and not here.
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_USampleHolder_Statics::NewProp_Completed =
    UECodeGen_Private::MakeDelegateParams<FOnDone>("Completed", CPF_InstancedReference | CPF_BlueprintAssignable | CPF_NativeAccessSpecifierPublic, STRUCT_OFFSET(USampleHolder, Completed), Z_Construct_UDelegateFunction_Sample_OnDone__DelegateSignature);
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_USampleHolder_Statics::NewProp_Changed =
    UECodeGen_Private::MakeDelegateParams<FOnChanged>("Changed", CPF_InstancedReference | CPF_BlueprintAssignable | CPF_NativeAccessSpecifierPublic, STRUCT_OFFSET(USampleHolder, Changed), Z_Construct_UDelegateFunction_Sample_OnChanged__DelegateSignature);
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_USampleHolder_Statics::NewProp_Cached =
    UECodeGen_Private::MakeObjectParams("Cached", CPF_ZeroConstructor | CPF_Transient | CPF_NativeAccessSpecifierProtected, STRUCT_OFFSET(USampleHolder, Cached), Z_Construct_UClass_UObject_NoRegister);
// ESampleMode is a plain enum wrapped in TEnumAsByte, so it is described as a byte property with
// an enum attached and needs no underlying record.
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_USampleHolder_Statics::NewProp_Mode =
    UECodeGen_Private::MakeByteParams("Mode", CPF_Edit | CPF_ZeroConstructor | CPF_NativeAccessSpecifierProtected, STRUCT_OFFSET(USampleHolder, Mode), Z_Construct_UEnum_Sample_ESampleMode);
// ESamplePins is an enum class over uint8, so its property needs this separate record for the
// storage type.
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_USampleHolder_Statics::NewProp_Pin_Underlying =
    UECodeGen_Private::MakeParams<uint8>("UnderlyingType", CPF_ZeroConstructor, 0);
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_USampleHolder_Statics::NewProp_Pin =
    UECodeGen_Private::MakeEnumParams("Pin", CPF_Edit | CPF_ZeroConstructor | CPF_NativeAccessSpecifierProtected, STRUCT_OFFSET(USampleHolder, Pin), Z_Construct_UEnum_Sample_ESamplePins, &NewProp_Pin_Underlying);
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_USampleHolder_Statics::NewProp_Offset =
    UECodeGen_Private::MakeStructParams("Offset", CPF_ZeroConstructor | CPF_NativeAccessSpecifierPrivate, STRUCT_OFFSET(USampleHolder, Offset), Z_Construct_UScriptStruct_FVector);
// Pins nests two levels: the array record points to an enum element, which points to this uint8
// record.
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_USampleHolder_Statics::NewProp_Pins_Inner_Underlying =
    UECodeGen_Private::MakeParams<uint8>("UnderlyingType", CPF_ZeroConstructor, 0);
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_USampleHolder_Statics::NewProp_Pins_Inner =
    UECodeGen_Private::MakeEnumParams("Pins", CPF_ZeroConstructor, 0, Z_Construct_UEnum_Sample_ESamplePins, &NewProp_Pins_Inner_Underlying);
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_USampleHolder_Statics::NewProp_Pins =
    UECodeGen_Private::MakeArrayParams<TArray<ESamplePins>>("Pins", CPF_ZeroConstructor | CPF_NativeAccessSpecifierPrivate, STRUCT_OFFSET(USampleHolder, Pins), &NewProp_Pins_Inner);
// Lists only the top-level properties, in the order the header declares them. Key, value, inner
// and underlying records are reached through their owners and must not be added here.
const UECodeGen_Private::FPropertyParams* const Z_Construct_UClass_USampleHolder_Statics::PropPointers[] = {
    &NewProp_Attributes,
    &NewProp_Children,
    &NewProp_bEnabled,
    &NewProp_Completed,
    &NewProp_Changed,
    &NewProp_Cached,
    &NewProp_Mode,
    &NewProp_Pin,
    &NewProp_Offset,
    &NewProp_Pins,
};
// The nullptr and 0 pair is the empty function list. CLASS_HasInstancedReference goes with the
// CPF_InstancedReference flag on Completed and Changed.
const UECodeGen_Private::FClassParams Z_Construct_UClass_USampleHolder_Statics::ClassParams = {
    &USampleHolder::StaticClass,
    DependentSingletons, UE_ARRAY_COUNT(DependentSingletons),
    nullptr, 0,
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    CLASS_Native | CLASS_MatchedSerializers | CLASS_RequiredAPI | CLASS_HasInstancedReference };
// Constructs the full class once and caches it in the registration info, the same object that the
// table at the end of the file registers.
UClass* Z_Construct_UClass_USampleHolder()
{
    if (!Z_Registration_Info_UClass_USampleHolder.OuterSingleton)
        UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_USampleHolder.OuterSingleton, Z_Construct_UClass_USampleHolder_Statics::ClassParams);
    return Z_Registration_Info_UClass_USampleHolder.OuterSingleton;
}
template<> SAMPLE_API UClass* StaticClass<USampleHolder>() { return USampleHolder::StaticClass(); }

struct Z_Construct_UDelegateFunction_Sample_OnBegin__DelegateSignature_Statics
{
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// OnBegin has no parameters, so the parameter size is 0 and the property list is null. The
// registered name drops the F prefix of FOnBegin and adds the signature suffix.
const UECodeGen_Private::FFunctionParams Z_Construct_UDelegateFunction_Sample_OnBegin__DelegateSignature_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UPackage__Script_Sample, "OnBegin__DelegateSignature", 0,
    nullptr, 0,
    FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate };
UFunction* Z_Construct_UDelegateFunction_Sample_OnBegin__DelegateSignature()
{
    // Cached in a function-local static, unlike the class, which keeps its pointer in shared
    // registration info. The package's function table and direct callers therefore get the same
    // UFunction.
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UDelegateFunction_Sample_OnBegin__DelegateSignature_Statics::FuncParams);
    return ReturnFunction;
}

struct Z_CompiledInDeferFile_FID_Sample_SampleHolder_h_Statics
{
    static const FClassRegisterCompiledInInfo ClassInfo[];
};
// Pairs the full constructor with StaticClass, so the class can be registered first and have its
// properties built later.
const FClassRegisterCompiledInInfo Z_CompiledInDeferFile_FID_Sample_SampleHolder_h_Statics::ClassInfo[] = {
    { Z_Construct_UClass_USampleHolder, USampleHolder::StaticClass, TEXT("USampleHolder"), &Z_Registration_Info_UClass_USampleHolder },
};
// Never referenced by name: its constructor does the work during static initialization, submitting
// the class table under the package name. That name must match the one used to construct the
// package.
static FRegisterCompiledInInfo Z_CompiledInDeferFile_FID_Sample_SampleHolder_h_2159333762(TEXT("/Script/Sample"),
    Z_CompiledInDeferFile_FID_Sample_SampleHolder_h_Statics::ClassInfo, UE_ARRAY_COUNT(Z_CompiledInDeferFile_FID_Sample_SampleHolder_h_Statics::ClassInfo),
    nullptr, 0);
