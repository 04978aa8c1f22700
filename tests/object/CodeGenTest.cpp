// The construction API driven by hand-written records shaped like generated code, and by the generator's
// real output for ObjectTestTypes.h.

#include "ObjectTestTypes.h"

#include "UObject/GeneratedCppIncludes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A class whose reflection records are written by hand.
class UHandBuilt : public UObject
{
    // The package path must equal the name in PackageParams below; a test expects the class to
    // have that package as its outer.
    DECLARE_CLASS(UHandBuilt, UObject, TEXT("/Script/HandBuilt"))
public:
    static void StaticRegisterNativesUHandBuilt();
    // The exec functions are the native entry points: they read arguments from the script frame
    // and forward them to Flip and Scale.
    DECLARE_FUNCTION(execFlip);
    DECLARE_FUNCTION(execScale);

    // Factor is widened first, so the product is computed in double: 4 and 2.5f give 10.0.
    static double Scale(int32 Count, float Factor) { return Count * static_cast<double>(Factor); }
    bool Flip(bool bValue, FString& OutLabel)
    {
        // The label tells the incoming state and the return value is its opposite: true gives "was
        // on" and returns false.
        OutLabel = bValue ? FString(TEXT("was on")) : FString(TEXT("was off"));
        return !bValue;
    }

    // The one property of the class that the records describe.
    int32 Counter = 3;
};

// Unscoped and outside a namespace, which is what ECppForm::Regular in EnumParams states.
enum EHandBuilt
{
    HB_One = 1,
    HB_Two = 2,
};

namespace
{
// Logs the package's singleton functions in the order they run; the package construction test
// reads its first two entries.
std::vector<std::string> GSingletonCalls;
}

DEFINE_FUNCTION(UHandBuilt::execScale)
{
    // Arguments must be fetched in declaration order, since each fetch moves on through the frame,
    // and P_FINISH has to come after the last one. The result pointer is untyped, so the cast must
    // match the declared return type.
    P_GET_PROPERTY(FIntProperty, Z_Param_Count);
    P_GET_PROPERTY(FFloatProperty, Z_Param_Factor);
    P_FINISH;
    *(double*)Z_Param__Result = UHandBuilt::Scale(Z_Param_Count, Z_Param_Factor);
}

DEFINE_FUNCTION(UHandBuilt::execFlip)
{
    P_GET_UBOOL(Z_Param_bValue);
    // Fetched by reference, so Flip writes to the caller's string and not to a temporary.
    P_GET_PROPERTY_REF(FStrProperty, Z_Param_Out_OutLabel);
    P_FINISH;
    *(bool*)Z_Param__Result = P_THIS->Flip(!!Z_Param_bValue, Z_Param_Out_OutLabel);
}

void UHandBuilt::StaticRegisterNativesUHandBuilt()
{
    UClass* Class = UHandBuilt::StaticClass();
    // Natives are bound by name: each string must equal the name in the matching FFunctionParams,
    // or that function would not get its native pointer.
    static const FNameNativePtrPair Funcs[] = {
        {"Flip", &UHandBuilt::execFlip},
        {"Scale", &UHandBuilt::execScale},
    };
    FNativeFunctionRegistrar::RegisterFunctions(Class, Funcs, UE_ARRAY_COUNT(Funcs));
}

// Declared early because the records below take the addresses of these functions before their
// definitions.
UPackage* Z_Construct_UPackage__Script_HandBuilt();
UClass* Z_Construct_UClass_UHandBuilt();
UFunction* Z_Construct_UDelegateFunction_HandBuilt_HandPing__DelegateSignature();

// The memory block a call to Scale passes around: parameters in declaration order, then the return
// value. The property records take their offsets from it and the function record its size, so a
// change to the signature must be made here too.
struct HandBuilt_eventScale_Parms
{
    int32 Count;
    float Factor;
    double ReturnValue;
};
// The out parameter is a member of the block like the others, so a caller reads OutLabel from here
// after the call.
struct HandBuilt_eventFlip_Parms
{
    bool bValue;
    FString OutLabel;
    bool ReturnValue;
};
// Parameter block of the HandPing signature, which has no return value.
struct _Script_HandBuilt_eventHandPing_Parms
{
    int32 Times;
};

// Holds the constant records for Scale. A struct per function lets names such as PropPointers and
// FuncParams repeat without clashing.
struct Z_Construct_UFunction_UHandBuilt_Scale_Statics
{
    static const UECodeGen_Private::FPropertyParams NewProp_Count;
    static const UECodeGen_Private::FPropertyParams NewProp_Factor;
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// MakeParams takes the C++ type as its template argument; it must agree with the field whose
// offset is given.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UHandBuilt_Scale_Statics::NewProp_Count =
    UECodeGen_Private::MakeParams<int32>("Count", CPF_Parm | CPF_ZeroConstructor,
                                         STRUCT_OFFSET(HandBuilt_eventScale_Parms, Count));
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UHandBuilt_Scale_Statics::NewProp_Factor =
    UECodeGen_Private::MakeParams<float>("Factor", CPF_Parm | CPF_ZeroConstructor,
                                         STRUCT_OFFSET(HandBuilt_eventScale_Parms, Factor));
// A return value is marked as an out parameter as well as with CPF_ReturnParm, which sets it apart
// from ordinary out parameters.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UHandBuilt_Scale_Statics::NewProp_ReturnValue =
    UECodeGen_Private::MakeParams<double>("ReturnValue", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor | CPF_ReturnParm,
                                          STRUCT_OFFSET(HandBuilt_eventScale_Parms, ReturnValue));
// This order is the order in which the finished function lists its parameters, with the return
// value last; the layout test compares the names in sequence.
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_UHandBuilt_Scale_Statics::PropPointers[] = {
    &NewProp_Count, &NewProp_Factor, &NewProp_ReturnValue};
// The first entry is the constructor of the owning class, cast to the common signature the record
// stores. A static function still belongs to its class and is only marked by FUNC_Static.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UHandBuilt_Scale_Statics::FuncParams = {
    (UObject * (*)()) Z_Construct_UClass_UHandBuilt,
    "Scale",
    sizeof(HandBuilt_eventScale_Parms),
    PropPointers,
    UE_ARRAY_COUNT(PropPointers),
    FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_BlueprintCallable};
// Builds the function on the first call and returns the same pointer afterwards. Class and
// function refer to each other through FuncInfo and FuncParams, so building one can lead to the
// other; the static pointer is passed by address for the builder to fill.
UFunction* Z_Construct_UFunction_UHandBuilt_Scale()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
        UECodeGen_Private::ConstructUFunction(&ReturnFunction,
                                              Z_Construct_UFunction_UHandBuilt_Scale_Statics::FuncParams);
    return ReturnFunction;
}

// Records for Flip. Unlike those for Scale they include setter functions, because boolean
// properties are described by a function and not by an offset.
struct Z_Construct_UFunction_UHandBuilt_Flip_Statics
{
    // Sets the one field to 1 in a block given as raw memory, so the field's position can be told
    // from what was written.
    static void NewProp_bValue_SetBit(void* Obj) { ((HandBuilt_eventFlip_Parms*)Obj)->bValue = 1; }
    static void NewProp_ReturnValue_SetBit(void* Obj) { ((HandBuilt_eventFlip_Parms*)Obj)->ReturnValue = 1; }
    static const UECodeGen_Private::FPropertyParams NewProp_bValue;
    static const UECodeGen_Private::FPropertyParams NewProp_OutLabel;
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// No offset is given: the record carries the size of the bool, the size of the whole block and the
// setter that finds the field in it.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UHandBuilt_Flip_Statics::NewProp_bValue =
    UECodeGen_Private::MakeBoolParams("bValue", CPF_Parm | CPF_ZeroConstructor, sizeof(bool),
                                      sizeof(HandBuilt_eventFlip_Parms), &NewProp_bValue_SetBit);
// CPF_OutParm without CPF_ReturnParm makes this an ordinary out parameter, which goes with
// FUNC_HasOutParms in the function record below.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UHandBuilt_Flip_Statics::NewProp_OutLabel =
    UECodeGen_Private::MakeParams<FString>("OutLabel", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor,
                                           STRUCT_OFFSET(HandBuilt_eventFlip_Parms, OutLabel));
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UHandBuilt_Flip_Statics::NewProp_ReturnValue =
    UECodeGen_Private::MakeBoolParams("ReturnValue", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor | CPF_ReturnParm,
                                      sizeof(bool), sizeof(HandBuilt_eventFlip_Parms), &NewProp_ReturnValue_SetBit);
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_UHandBuilt_Flip_Statics::PropPointers[] = {
    &NewProp_bValue, &NewProp_OutLabel, &NewProp_ReturnValue};
// FUNC_HasOutParms is here because of OutLabel. Scale does without it although its return value
// has CPF_OutParm, so a return value alone does not call for the flag.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UHandBuilt_Flip_Statics::FuncParams = {
    (UObject * (*)()) Z_Construct_UClass_UHandBuilt,
    "Flip",
    sizeof(HandBuilt_eventFlip_Parms),
    PropPointers,
    UE_ARRAY_COUNT(PropPointers),
    FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable};
// Builds once and then returns the stored pointer, as for Scale.
UFunction* Z_Construct_UFunction_UHandBuilt_Flip()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
        UECodeGen_Private::ConstructUFunction(&ReturnFunction,
                                              Z_Construct_UFunction_UHandBuilt_Flip_Statics::FuncParams);
    return ReturnFunction;
}

// Leaves registration to the Z_CompiledInDeferFile object further down, which lists this class in
// its ClassInfo.
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UHandBuilt)
UClass* Z_Construct_UClass_UHandBuilt_NoRegister()
{
    // Gives the class without running the full construction in Z_Construct_UClass_UHandBuilt.
    return UHandBuilt::StaticClass();
}
// Records for the class itself: what must exist before it, its functions and its property.
struct Z_Construct_UClass_UHandBuilt_Statics
{
    static UObject* (*const DependentSingletons[])();
    static const FClassFunctionLinkInfo FuncInfo[];
    static const UECodeGen_Private::FPropertyParams NewProp_Counter;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FClassParams ClassParams;
};
// The superclass and the package, which the class needs as its parent and its outer.
UObject* (*const Z_Construct_UClass_UHandBuilt_Statics::DependentSingletons[])() = {
    (UObject * (*)()) Z_Construct_UClass_UObject,
    (UObject * (*)()) Z_Construct_UPackage__Script_HandBuilt,
};
// Pairs each function's constructor with its name. The construction test expects iteration over
// the class to give Flip and then Scale, as here.
const FClassFunctionLinkInfo Z_Construct_UClass_UHandBuilt_Statics::FuncInfo[] = {
    {&Z_Construct_UFunction_UHandBuilt_Flip, "Flip"},
    {&Z_Construct_UFunction_UHandBuilt_Scale, "Scale"},
};
// Here the offset is measured in the object, not in a parameter block, and the flags have no
// CPF_Parm.
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_UHandBuilt_Statics::NewProp_Counter =
    UECodeGen_Private::MakeParams<int32>("Counter", CPF_Edit | CPF_ZeroConstructor | CPF_NativeAccessSpecifierPublic,
                                         STRUCT_OFFSET(UHandBuilt, Counter));
const UECodeGen_Private::FPropertyParams* const Z_Construct_UClass_UHandBuilt_Statics::PropPointers[] = {
    &NewProp_Counter};
// CLASS_Constructed is not listed: construction adds it, and the tests expect it on the finished
// class.
const UECodeGen_Private::FClassParams Z_Construct_UClass_UHandBuilt_Statics::ClassParams = {
    &UHandBuilt::StaticClass,
    DependentSingletons,
    UE_ARRAY_COUNT(DependentSingletons),
    FuncInfo,
    UE_ARRAY_COUNT(FuncInfo),
    PropPointers,
    UE_ARRAY_COUNT(PropPointers),
    CLASS_Native | CLASS_MatchedSerializers};
// Runs the construction while OuterSingleton is null. The result is the same UClass that
// StaticClass returns, now filled in, and repeated calls return it unchanged.
UClass* Z_Construct_UClass_UHandBuilt()
{
    if (!Z_Registration_Info_UClass_UHandBuilt.OuterSingleton)
        UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_UHandBuilt.OuterSingleton,
                                           Z_Construct_UClass_UHandBuilt_Statics::ClassParams);
    return Z_Registration_Info_UClass_UHandBuilt.OuterSingleton;
}

// Has two slots: Z_Construct_UEnum_HandBuilt_EHandBuilt fills InnerSingleton and
// EHandBuilt_StaticEnum fills OuterSingleton. Both end up with the same UEnum.
static FEnumRegistrationInfo Z_Registration_Info_UEnum_EHandBuilt;
struct Z_Construct_UEnum_HandBuilt_EHandBuilt_Statics
{
    static const UECodeGen_Private::FEnumeratorParam Enumerators[];
    static const UECodeGen_Private::FEnumParams EnumParams;
};
// The names are stored as text and the values widened to int64, so HB_Two can be looked up by name
// and gives 2.
const UECodeGen_Private::FEnumeratorParam Z_Construct_UEnum_HandBuilt_EHandBuilt_Statics::Enumerators[] = {
    {"HB_One", (int64)HB_One},
    {"HB_Two", (int64)HB_Two},
};
const UECodeGen_Private::FEnumParams Z_Construct_UEnum_HandBuilt_EHandBuilt_Statics::EnumParams = {
    (UObject * (*)()) Z_Construct_UPackage__Script_HandBuilt,
    "EHandBuilt",
    "EHandBuilt",
    Enumerators,
    UE_ARRAY_COUNT(Enumerators),
    EEnumFlags::None,
    UEnum::ECppForm::Regular};
// Builds the enum from its records once and keeps it in InnerSingleton.
UEnum* Z_Construct_UEnum_HandBuilt_EHandBuilt()
{
    if (!Z_Registration_Info_UEnum_EHandBuilt.InnerSingleton)
        UECodeGen_Private::ConstructUEnum(Z_Registration_Info_UEnum_EHandBuilt.InnerSingleton,
                                          Z_Construct_UEnum_HandBuilt_EHandBuilt_Statics::EnumParams);
    return Z_Registration_Info_UEnum_EHandBuilt.InnerSingleton;
}
// The entry point named in EnumInfo. It asks for the package first, as an argument, and hands the
// constructor above to GetStaticEnum, so the enum is built on first use.
static UEnum* EHandBuilt_StaticEnum()
{
    if (!Z_Registration_Info_UEnum_EHandBuilt.OuterSingleton)
        Z_Registration_Info_UEnum_EHandBuilt.OuterSingleton = GetStaticEnum(
            Z_Construct_UEnum_HandBuilt_EHandBuilt, Z_Construct_UPackage__Script_HandBuilt(), TEXT("EHandBuilt"));
    return Z_Registration_Info_UEnum_EHandBuilt.OuterSingleton;
}

// Records for a multicast delegate signature, which is described as a function with parameters but
// no body.
struct Z_Construct_UDelegateFunction_HandBuilt_HandPing__DelegateSignature_Statics
{
    static const UECodeGen_Private::FPropertyParams NewProp_Times;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
const UECodeGen_Private::FPropertyParams
    Z_Construct_UDelegateFunction_HandBuilt_HandPing__DelegateSignature_Statics::NewProp_Times =
        UECodeGen_Private::MakeParams<int32>("Times", CPF_Parm | CPF_ZeroConstructor,
                                             STRUCT_OFFSET(_Script_HandBuilt_eventHandPing_Parms, Times));
const UECodeGen_Private::FPropertyParams* const
    Z_Construct_UDelegateFunction_HandBuilt_HandPing__DelegateSignature_Statics::PropPointers[] = {&NewProp_Times};
// The outer is the package, not a class, so GetOwnerClass gives null. FUNC_Native is absent, and
// the package test expects no native function.
const UECodeGen_Private::FFunctionParams
    Z_Construct_UDelegateFunction_HandBuilt_HandPing__DelegateSignature_Statics::FuncParams = {
        (UObject * (*)()) Z_Construct_UPackage__Script_HandBuilt,
        "HandPing__DelegateSignature",
        sizeof(_Script_HandBuilt_eventHandPing_Parms),
        PropPointers,
        UE_ARRAY_COUNT(PropPointers),
        FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate};
UFunction* Z_Construct_UDelegateFunction_HandBuilt_HandPing__DelegateSignature()
{
    static UFunction* ReturnFunction = nullptr;
    // Logged before the check, so repeated calls add entries even when the function already
    // exists.
    GSingletonCalls.push_back("HandPing");
    if (!ReturnFunction)
        UECodeGen_Private::ConstructUFunction(
            &ReturnFunction, Z_Construct_UDelegateFunction_HandBuilt_HandPing__DelegateSignature_Statics::FuncParams);
    return ReturnFunction;
}
// Builds nothing; it is there to leave a second mark in the log, so the order of the package's
// singleton calls can be seen.
static UObject* HandBuiltSecondSingleton()
{
    GSingletonCalls.push_back("Second");
    return nullptr;
}

static FPackageRegistrationInfo Z_Registration_Info_UPackage__Script_HandBuilt;
// Builds the package and, through SingletonFuncArray, the objects that belong directly to it. The
// HandPing record names this function as its outer, so it is entered again during construction;
// the check on OuterSingleton ends that loop once the builder has set it.
UPackage* Z_Construct_UPackage__Script_HandBuilt()
{
    if (!Z_Registration_Info_UPackage__Script_HandBuilt.OuterSingleton)
    {
        // Called in array order, which the log must show as "HandPing" and then "Second".
        static UObject* (*const SingletonFuncArray[])() = {
            (UObject * (*)()) Z_Construct_UDelegateFunction_HandBuilt_HandPing__DelegateSignature,
            &HandBuiltSecondSingleton,
        };
        // The two numbers at the end become the first two parts of the package's GUID; the test
        // expects the other two to be zero.
        static const UECodeGen_Private::FPackageParams PackageParams = {
            "/Script/HandBuilt", SingletonFuncArray, UE_ARRAY_COUNT(SingletonFuncArray),
            PKG_CompiledIn,      0xDEADBEEF,         0x0BADF00D};
        UECodeGen_Private::ConstructUPackage(Z_Registration_Info_UPackage__Script_HandBuilt.OuterSingleton,
                                             PackageParams);
    }
    return Z_Registration_Info_UPackage__Script_HandBuilt.OuterSingleton;
}

struct Z_CompiledInDeferFile_FID_HandBuilt_Statics
{
    static const FClassRegisterCompiledInInfo ClassInfo[];
    static const FEnumRegisterCompiledInInfo EnumInfo[];
};
// Each entry carries the full constructor, StaticClass, the C++ name with its prefix and the
// registration slot that construction fills.
const FClassRegisterCompiledInInfo Z_CompiledInDeferFile_FID_HandBuilt_Statics::ClassInfo[] = {
    {Z_Construct_UClass_UHandBuilt, UHandBuilt::StaticClass, TEXT("UHandBuilt"),
     &Z_Registration_Info_UClass_UHandBuilt},
};
const FEnumRegisterCompiledInInfo Z_CompiledInDeferFile_FID_HandBuilt_Statics::EnumInfo[] = {
    {EHandBuilt_StaticEnum, TEXT("EHandBuilt"), &Z_Registration_Info_UEnum_EHandBuilt},
};
// Its constructor runs during static initialisation and only registers the records; building comes
// later. The counts are written out as 1, so they must be raised when an entry is added to either
// array.
static FRegisterCompiledInInfo
    Z_CompiledInDeferFile_FID_HandBuilt(TEXT("/Script/HandBuilt"),
                                        Z_CompiledInDeferFile_FID_HandBuilt_Statics::ClassInfo, 1,
                                        Z_CompiledInDeferFile_FID_HandBuilt_Statics::EnumInfo, 1);
// Defined after the object above, and statics in one source file initialise in order of
// definition. The registration order test relies on this: class, enum, then package.
static FRegisterCompiledInInfo Z_CompiledInDeferPackage_HandBuilt(Z_Construct_UPackage__Script_HandBuilt,
                                                                  TEXT("/Script/HandBuilt"),
                                                                  Z_Registration_Info_UPackage__Script_HandBuilt);

// A class registered after boot.
class UHandLate : public UObject
{
    DECLARE_CLASS(UHandLate, UObject, TEXT("/Script/HandBuilt"))
public:
    // Empty because the class has no native functions to bind.
    static void StaticRegisterNativesUHandLate() {}
};
// No static registration object follows for this class, so it stays unbuilt until the late
// registration test registers it.
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UHandLate)
UClass* Z_Construct_UClass_UHandLate()
{
    // Names just the superclass; the package comes from the path given in DECLARE_CLASS.
    static UObject* (*const Dependencies[])() = {(UObject * (*)()) Z_Construct_UClass_UObject};
    // Each null pointer followed by 0 is an empty list, one for functions and one for properties.
    static const UECodeGen_Private::FClassParams Params = {
        &UHandLate::StaticClass, Dependencies, 1, nullptr, 0, nullptr, 0, CLASS_Native};
    if (!Z_Registration_Info_UClass_UHandLate.OuterSingleton)
        UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_UHandLate.OuterSingleton, Params);
    return Z_Registration_Info_UClass_UHandLate.OuterSingleton;
}

namespace
{
// Shortens the expected names in the comparisons below.
FString Str(const char* Text)
{
    return FString(Text);
}

// The names of the properties declared on Struct itself, in iteration order. It serves classes and
// functions alike, since both are UStructs and a function's parameters are its properties.
TArray<FString> PropertyNames(const UStruct* Struct)
{
    TArray<FString> Names;
    // The false leaves out what a superclass declares.
    for (TFieldIterator<FProperty> It(Struct, false); It; ++It)
    {
        Names.Add(It->GetName());
    }
    return Names;
}

TEST(CodeGenTest, ClassConstructionIsIdempotentAndSetsFlags)
{
    UClass* Class = Z_Construct_UClass_UHandBuilt();

    EXPECT_EQ(Z_Construct_UClass_UHandBuilt(), Class);
    EXPECT_EQ(Class, UHandBuilt::StaticClass());
    // Exact equality, so an unexpected flag fails as surely as a missing one.
    EXPECT_EQ(Class->ClassFlags, CLASS_Native | CLASS_MatchedSerializers | CLASS_Constructed);
    EXPECT_EQ(Class->GetSuperClass(), UObject::StaticClass());
    EXPECT_EQ(Class->GetName(), Str("HandBuilt"));
    EXPECT_EQ(Class->GetOuter(), Z_Construct_UPackage__Script_HandBuilt());
    // The reflected size must match the C++ object, which includes what it inherits from UObject.
    EXPECT_EQ(Class->GetPropertiesSize(), static_cast<int32>(sizeof(UHandBuilt)));
    EXPECT_EQ(Class->GetFunctionCount(), 2);
    EXPECT_EQ(PropertyNames(Class), TArray<FString>({Str("Counter")}));
    EXPECT_EQ(Class->FindPropertyByName(FName(TEXT("Counter")))->GetOffset_ForInternal(),
              STRUCT_OFFSET(UHandBuilt, Counter));

    TArray<FString> Functions;
    for (TFieldIterator<UFunction> It(Class, false); It; ++It)
    {
        Functions.Add(It->GetName());
    }
    EXPECT_EQ(Functions, TArray<FString>({Str("Flip"), Str("Scale")}));
}

TEST(CodeGenTest, FunctionConstructionLaysOutParametersInDeclarationOrder)
{
    // Expected layout of one function. The sizes and offsets come from the parameter structs, so
    // compiler padding is accounted for: in Scale an int32 and a float fill 8 bytes, so the double
    // starts at offset 8 and the block is 16 bytes long.
    struct FCase
    {
        UFunction* Function;
        TArray<FString> Params;
        int32 ParmsSize;
        int32 ReturnValueOffset;
        EFunctionFlags Flags;
    };
    const FCase Cases[] = {
        {Z_Construct_UFunction_UHandBuilt_Scale(),
         {Str("Count"), Str("Factor"), Str("ReturnValue")},
         static_cast<int32>(sizeof(HandBuilt_eventScale_Parms)),
         STRUCT_OFFSET(HandBuilt_eventScale_Parms, ReturnValue),
         FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_BlueprintCallable},
        {Z_Construct_UFunction_UHandBuilt_Flip(),
         {Str("bValue"), Str("OutLabel"), Str("ReturnValue")},
         static_cast<int32>(sizeof(HandBuilt_eventFlip_Parms)),
         STRUCT_OFFSET(HandBuilt_eventFlip_Parms, ReturnValue),
         FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(StringToUTF8(Case.Function->GetName()));
        EXPECT_EQ(PropertyNames(Case.Function), Case.Params);
        // The return value is counted: Count, Factor and ReturnValue make 3.
        EXPECT_EQ(Case.Function->NumParms, 3);
        EXPECT_EQ(Case.Function->ParmsSize, Case.ParmsSize);
        EXPECT_EQ(Case.Function->ReturnValueOffset, Case.ReturnValueOffset);
        EXPECT_EQ(Case.Function->FunctionFlags, Case.Flags);
        EXPECT_EQ(Case.Function->GetOwnerClass(), UHandBuilt::StaticClass());
        EXPECT_EQ(Case.Function->GetReturnProperty()->GetFName(), FName(TEXT("ReturnValue")));
        // Lookup by name must find the very object the constructor returned, not a second
        // function.
        EXPECT_EQ(UHandBuilt::StaticClass()->FindFunctionByName(Case.Function->GetFName()), Case.Function);
    }
    // Shows that StaticRegisterNativesUHandBuilt matched its names to the right functions.
    EXPECT_EQ(Z_Construct_UFunction_UHandBuilt_Scale()->GetNativeFunc(), &UHandBuilt::execScale);
    EXPECT_EQ(Z_Construct_UFunction_UHandBuilt_Flip()->GetNativeFunc(), &UHandBuilt::execFlip);
}

TEST(CodeGenTest, BoolParametersAreLocatedByTheirSetter)
{
    UFunction* Flip = Z_Construct_UFunction_UHandBuilt_Flip();
    FBoolProperty* Value = CastField<FBoolProperty>(Flip->FindPropertyByName(FName(TEXT("bValue"))));
    FBoolProperty* Result = CastField<FBoolProperty>(Flip->GetReturnProperty());

    // CastField gives null for a property of another type, so a wrong type stops the test before
    // the pointers are used.
    ASSERT_TRUE(Value && Result);
    EXPECT_EQ(Value->GetOffset_ForInternal(), STRUCT_OFFSET(HandBuilt_eventFlip_Parms, bValue));
    EXPECT_EQ(Result->GetOffset_ForInternal(), STRUCT_OFFSET(HandBuilt_eventFlip_Parms, ReturnValue));
    // A mask of 0xFF means that the property owns its whole byte, as a plain bool does, and not
    // one bit of a bitfield.
    EXPECT_EQ(Value->GetFieldMask(), 0xFF);
    EXPECT_TRUE(Value->IsNativeBool());
}

TEST(CodeGenTest, NativesBoundByNameRunThroughProcessEvent)
{
    UHandBuilt* Object = NewObject<UHandBuilt>();
    HandBuilt_eventScale_Parms ScaleParms{4, 2.5f, 0.0};
    // OutLabel starts as "stale", so the check below shows that the call wrote into this block.
    HandBuilt_eventFlip_Parms FlipParms{true, FString(TEXT("stale")), false};

    // One function comes straight from its constructor and the other from a lookup by name, and
    // both must reach their native code. The static Scale is also called through an instance: 4 *
    // 2.5 gives 10.0.
    Object->ProcessEvent(Z_Construct_UFunction_UHandBuilt_Scale(), &ScaleParms);
    Object->ProcessEvent(Object->FindFunctionChecked(FName(TEXT("Flip"))), &FlipParms);

    EXPECT_EQ(ScaleParms.ReturnValue, 10.0);
    EXPECT_FALSE(FlipParms.ReturnValue);
    EXPECT_EQ(FlipParms.OutLabel, Str("was on"));
}

TEST(CodeGenTest, PackageConstructionSetsFlagsGuidAndCallsSingletonsInOrder)
{
    UPackage* Package = Z_Construct_UPackage__Script_HandBuilt();

    EXPECT_EQ(Z_Construct_UPackage__Script_HandBuilt(), Package);
    EXPECT_EQ(Package->GetName(), Str("/Script/HandBuilt"));
    EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
    EXPECT_EQ(Package->GetGuid(), FGuid(0xDEADBEEF, 0x0BADF00D, 0, 0));
    // At least two, not exactly two, because the HandPing function adds an entry on each call,
    // including the one below. The first two come from building the package.
    ASSERT_GE(GSingletonCalls.size(), 2u);
    EXPECT_EQ(GSingletonCalls[0], "HandPing");
    EXPECT_EQ(GSingletonCalls[1], "Second");

    UFunction* Signature = Z_Construct_UDelegateFunction_HandBuilt_HandPing__DelegateSignature();
    EXPECT_EQ(Signature->GetOuter(), Package);
    // A signature belongs to the package directly, so there is no owning class and nothing native
    // to run.
    EXPECT_EQ(Signature->GetOwnerClass(), nullptr);
    EXPECT_EQ(Signature->GetNativeFunc(), nullptr);
    EXPECT_EQ(Signature->FunctionFlags, FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate);
}

TEST(CodeGenTest, EnumConstructionBuildsOnceInItsPackage)
{
    UEnum* Enum = EHandBuilt_StaticEnum();

    EXPECT_EQ(EHandBuilt_StaticEnum(), Enum);
    // The inner constructor and EHandBuilt_StaticEnum keep separate slots, so this checks that
    // they agree on one enum.
    EXPECT_EQ(Z_Construct_UEnum_HandBuilt_EHandBuilt(), Enum);
    EXPECT_EQ(Enum->GetOuter(), Z_Construct_UPackage__Script_HandBuilt());
    EXPECT_EQ(Enum->CppType, Str("EHandBuilt"));
    EXPECT_EQ(Enum->GetValueByName(FName(TEXT("HB_Two"))), 2);
}

TEST(CodeGenTest, GeneratedClassesCarryTheirFlagsAndMembers)
{
    UClass* Node = UObjTestNode::StaticClass();

    // Asks for these flags without ruling out others, unlike the exact comparison for UHandBuilt.
    EXPECT_TRUE(Node->HasAllClassFlags(CLASS_Native | CLASS_MatchedSerializers | CLASS_RequiredAPI | CLASS_Constructed |
                                       CLASS_HasInstancedReference));
    EXPECT_EQ(PropertyNames(Node),
              TArray<FString>({Str("Ref"), Str("Children"), Str("Named"), Str("Pinged"), Str("Value")}));
    // An inherited property is shared: looking it up on the leaf class gives the same object as on
    // the node class.
    EXPECT_EQ(UObjTestLeaf::StaticClass()->FindPropertyByName(FName(TEXT("Named"))),
              Node->FindPropertyByName(FName(TEXT("Named"))));
    UFunction* Describe = Node->FindFunctionByName(FName(TEXT("Describe")));
    ASSERT_NE(Describe, nullptr);
    EXPECT_EQ(PropertyNames(Describe),
              TArray<FString>({Str("Prefix"), Str("bLoud"), Str("OutText"), Str("Color"), Str("ReturnValue")}));
    EXPECT_TRUE(Describe->HasAnyFunctionFlags(FUNC_HasOutParms));
    EXPECT_NE(Describe->GetNativeFunc(), nullptr);
    EXPECT_EQ(UObjTestLeaf::StaticClass()->FindFunctionByName(FName(TEXT("Describe"))), Describe);
    // Passing false keeps the search to the leaf class, which does not declare Describe itself.
    EXPECT_EQ(UObjTestLeaf::StaticClass()->FindFunctionByName(FName(TEXT("Describe")), false), nullptr);
}

TEST(CodeGenTest, RegistrationOrderFollowsTheRecords)
{
    const TArray<FString> Order = GetCompiledInRegistrationOrder();
    const int32 Node = Order.Find(Str("Class /Script/ObjectTests.UObjTestNode"));
    const int32 Leaf = Order.Find(Str("Class /Script/ObjectTests.UObjTestLeaf"));
    const int32 Color = Order.Find(Str("Enum /Script/ObjectTests.EObjTestColor"));
    const int32 Package = Order.Find(Str("Package /Script/ObjectTests"));
    const int32 HandClass = Order.Find(Str("Class /Script/HandBuilt.UHandBuilt"));
    const int32 HandEnum = Order.Find(Str("Enum /Script/HandBuilt.EHandBuilt"));
    const int32 HandPackage = Order.Find(Str("Package /Script/HandBuilt"));

    // INDEX_NONE is -1 and would pass the "less than" check, so the first index is tested on its
    // own. A missing Leaf would fail the comparison by itself.
    EXPECT_NE(Node, INDEX_NONE);
    EXPECT_LT(Node, Leaf);
    EXPECT_LT(Leaf, Color);
    EXPECT_NE(Package, INDEX_NONE);
    EXPECT_NE(HandClass, INDEX_NONE);
    // The HandBuilt records must stand side by side: the enum right after the class, the package
    // right after the enum.
    EXPECT_EQ(HandEnum, HandClass + 1);
    EXPECT_EQ(HandPackage, HandEnum + 1);
}

TEST(CodeGenTest, LoaderAnnouncesClassesBeforeTheirDefaultObjects)
{
    const TArray<TPair<FString, FString>> Announced = GetAnnouncedCompiledInObjects();
    // Finds the position of one announcement by package and object name, or INDEX_NONE when there
    // is none.
    auto IndexOf = [&Announced](const char* Package, const char* Name)
    {
        return Announced.IndexOfByPredicate([&](const TPair<FString, FString>& Entry)
                                            { return Entry.Key == Str(Package) && Entry.Value == Str(Name); });
    };

    const int32 Class = IndexOf("/Script/HandBuilt", "HandBuilt");
    const int32 Enum = IndexOf("/Script/HandBuilt", "EHandBuilt");
    const int32 Default = IndexOf("/Script/HandBuilt", "Default__HandBuilt");
    EXPECT_NE(Class, INDEX_NONE);
    // Expected order within the package: the class, then the enum, then the class's default
    // object.
    EXPECT_LT(Class, Enum);
    EXPECT_LT(Enum, Default);
    EXPECT_LT(IndexOf("/Script/ObjectTests", "ObjTestNode"), IndexOf("/Script/ObjectTests", "Default__ObjTestNode"));
    // Passing false asks for the default object without creating it, so a non-null result means
    // that loading already made it.
    EXPECT_NE(UHandBuilt::StaticClass()->GetDefaultObject(false), nullptr);
}

TEST(CodeGenTest, LateRegistrationIsBuiltByTheNextProcessingOnly)
{
    // OuterSingleton stays set for the life of the process, so on a repeated run the class can no
    // longer be seen unbuilt.
    if (Z_Registration_Info_UClass_UHandLate.OuterSingleton)
    {
        GTEST_SKIP() << "the late class was built by an earlier run of this test in this process";
    }
    // Static, so the entry outlives this test in case the registration keeps a pointer to it.
    static const FClassRegisterCompiledInInfo LateInfo[] = {
        {Z_Construct_UClass_UHandLate, UHandLate::StaticClass, TEXT("UHandLate"),
         &Z_Registration_Info_UClass_UHandLate},
    };
    const int32 AnnouncedBefore = GetAnnouncedCompiledInObjects().Num();
    FRegisterCompiledInInfo Late(TEXT("/Script/HandBuilt"), LateInfo, 1, nullptr, 0);
    // Registering alone must not build the class; that is left to the processing call below.
    EXPECT_EQ(Z_Registration_Info_UClass_UHandLate.OuterSingleton, nullptr);

    ProcessNewlyLoadedUObjects();
    // Counted between the two calls, so the work of the first can be told apart from that of the
    // second, which should find nothing to do.
    const int32 AnnouncedAfter = GetAnnouncedCompiledInObjects().Num();
    ProcessNewlyLoadedUObjects();

    UClass* Class = Z_Registration_Info_UClass_UHandLate.OuterSingleton;
    ASSERT_NE(Class, nullptr);
    EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Constructed));
    EXPECT_NE(Class->GetDefaultObject(false), nullptr);
    // Two new announcements: the class and its default object.
    EXPECT_EQ(AnnouncedAfter, AnnouncedBefore + 2);
    EXPECT_EQ(GetAnnouncedCompiledInObjects().Num(), AnnouncedAfter) << "nothing pending, nothing built";
}
} // namespace
