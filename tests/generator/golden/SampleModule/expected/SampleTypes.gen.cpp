// generated
#include "UObject/GeneratedCppIncludes.h"
#include "SampleTypes.h"
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// cross-module references
SAMPLE_API UEnum* Z_Construct_UEnum_Sample_ESampleMode();
SAMPLE_API UEnum* Z_Construct_UEnum_Sample_ESamplePins();
SAMPLE_API UFunction* Z_Construct_UDelegateFunction_Sample_OnAlarm__DelegateSignature();
SAMPLE_API UFunction* Z_Construct_UDelegateFunction_Sample_OnChanged__DelegateSignature();
SAMPLE_API UFunction* Z_Construct_UDelegateFunction_Sample_OnDone__DelegateSignature();
// Used in two ways below: called directly for the package, and passed uncalled as a function
// pointer in the parameter blocks. It lacks the SAMPLE_API export of the five functions above.
UPackage* Z_Construct_UPackage__Script_Sample();

// Two cached pointers to the enum: InnerSingleton belongs to the construct function,
// OuterSingleton to ESampleMode_StaticEnum. Static storage starts zeroed, so the null tests below
// hold even during start-up.
static FEnumRegistrationInfo Z_Registration_Info_UEnum_ESampleMode;
// Gets the enum on first use through GetStaticEnum, which is handed the construct function rather
// than its result, and caches what comes back. Later calls skip the lookup.
static UEnum* ESampleMode_StaticEnum()
{
    if (!Z_Registration_Info_UEnum_ESampleMode.OuterSingleton)
        Z_Registration_Info_UEnum_ESampleMode.OuterSingleton = GetStaticEnum(Z_Construct_UEnum_Sample_ESampleMode, Z_Construct_UPackage__Script_Sample(), TEXT("ESampleMode"));
    return Z_Registration_Info_UEnum_ESampleMode.OuterSingleton;
}
// Lets template code reach the same cached object by enum type, so StaticEnum<ESampleMode>() and
// the registration table below agree.
template<> SAMPLE_API UEnum* StaticEnum<ESampleMode>() { return ESampleMode_StaticEnum(); }
struct Z_Construct_UEnum_Sample_ESampleMode_Statics
{
    // Declared without a bound; the definition below gives it one. UE_ARRAY_COUNT therefore works
    // only after that definition, which fixes the order of the two.
    static const UECodeGen_Private::FEnumeratorParam Enumerators[];
    static const UECodeGen_Private::FEnumParams EnumParams;
};
// The names carry no enum prefix, matching ECppForm::Regular below. The values are cast from the
// enumerators themselves, so renumbering the header needs no edit here, while a renamed or added
// enumerator does.
const UECodeGen_Private::FEnumeratorParam Z_Construct_UEnum_Sample_ESampleMode_Statics::Enumerators[] = {
    { "SM_Standalone", (int64)SM_Standalone },
    { "SM_Server", (int64)SM_Server },
    { "SM_Client", (int64)SM_Client },
};
// The package function is cast to return UObject* so that it fits the field, and is stored without
// being called. The count comes from the array, here 3.
const UECodeGen_Private::FEnumParams Z_Construct_UEnum_Sample_ESampleMode_Statics::EnumParams = {
    (UObject*(*)())Z_Construct_UPackage__Script_Sample, "ESampleMode", "ESampleMode",
    Enumerators, UE_ARRAY_COUNT(Enumerators), EEnumFlags::None, UEnum::ECppForm::Regular };
// Builds the enum from EnumParams once. ConstructUEnum receives the InnerSingleton slot itself,
// and the return reads that slot afterwards.
UEnum* Z_Construct_UEnum_Sample_ESampleMode()
{
    if (!Z_Registration_Info_UEnum_ESampleMode.InnerSingleton)
        UECodeGen_Private::ConstructUEnum(Z_Registration_Info_UEnum_ESampleMode.InnerSingleton, Z_Construct_UEnum_Sample_ESampleMode_Statics::EnumParams);
    return Z_Registration_Info_UEnum_ESampleMode.InnerSingleton;
}

// Separate slots from those of ESampleMode, so creating one enum does not touch the other.
static FEnumRegistrationInfo Z_Registration_Info_UEnum_ESamplePins;
static UEnum* ESamplePins_StaticEnum()
{
    if (!Z_Registration_Info_UEnum_ESamplePins.OuterSingleton)
        Z_Registration_Info_UEnum_ESamplePins.OuterSingleton = GetStaticEnum(Z_Construct_UEnum_Sample_ESamplePins, Z_Construct_UPackage__Script_Sample(), TEXT("ESamplePins"));
    return Z_Registration_Info_UEnum_ESamplePins.OuterSingleton;
}
template<> SAMPLE_API UEnum* StaticEnum<ESamplePins>() { return ESamplePins_StaticEnum(); }
struct Z_Construct_UEnum_Sample_ESamplePins_Statics
{
    static const UECodeGen_Private::FEnumeratorParam Enumerators[];
    static const UECodeGen_Private::FEnumParams EnumParams;
};
// Scoped enumerators are listed with their enum's name, as in "ESamplePins::First", which goes
// with ECppForm::EnumClass below.
const UECodeGen_Private::FEnumeratorParam Z_Construct_UEnum_Sample_ESamplePins_Statics::Enumerators[] = {
    { "ESamplePins::First", (int64)ESamplePins::First },
    { "ESamplePins::Second", (int64)ESamplePins::Second },
};
const UECodeGen_Private::FEnumParams Z_Construct_UEnum_Sample_ESamplePins_Statics::EnumParams = {
    (UObject*(*)())Z_Construct_UPackage__Script_Sample, "ESamplePins", "ESamplePins",
    Enumerators, UE_ARRAY_COUNT(Enumerators), EEnumFlags::None, UEnum::ECppForm::EnumClass };
UEnum* Z_Construct_UEnum_Sample_ESamplePins()
{
    if (!Z_Registration_Info_UEnum_ESamplePins.InnerSingleton)
        UECodeGen_Private::ConstructUEnum(Z_Registration_Info_UEnum_ESamplePins.InnerSingleton, Z_Construct_UEnum_Sample_ESamplePins_Statics::EnumParams);
    return Z_Registration_Info_UEnum_ESamplePins.InnerSingleton;
}

// Groups what describes the OnDone signature: a parameter block, one property per parameter, the
// list of them and the function's own parameters.
struct Z_Construct_UDelegateFunction_Sample_OnDone__DelegateSignature_Statics
{
    // Repeats the members and order of the struct of this name in SampleTypes.generated.h. The
    // offsets and size below are measured on this copy while the delegate wrapper fills the other,
    // so both must change together.
    struct _Script_Sample_eventOnDone_Parms
    {
        FString Response;
        int32 Code;
    };
    static const UECodeGen_Private::FPropertyParams NewProp_Response;
    static const UECodeGen_Private::FPropertyParams NewProp_Code;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
const UECodeGen_Private::FPropertyParams Z_Construct_UDelegateFunction_Sample_OnDone__DelegateSignature_Statics::NewProp_Response =
    UECodeGen_Private::MakeParams<FString>("Response", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(_Script_Sample_eventOnDone_Parms, Response));
// STRUCT_OFFSET lets the compiler place Code after the FString, padding included, instead of
// relying on a fixed number.
const UECodeGen_Private::FPropertyParams Z_Construct_UDelegateFunction_Sample_OnDone__DelegateSignature_Statics::NewProp_Code =
    UECodeGen_Private::MakeParams<int32>("Code", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(_Script_Sample_eventOnDone_Parms, Code));
// The order follows the signature: Response, then Code.
const UECodeGen_Private::FPropertyParams* const Z_Construct_UDelegateFunction_Sample_OnDone__DelegateSignature_Statics::PropPointers[] = {
    &NewProp_Response,
    &NewProp_Code,
};
// Ties the block's size to its two properties. FUNC_MulticastDelegate marks a signature that is
// broadcast to several bindings.
const UECodeGen_Private::FFunctionParams Z_Construct_UDelegateFunction_Sample_OnDone__DelegateSignature_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UPackage__Script_Sample, "OnDone__DelegateSignature", sizeof(_Script_Sample_eventOnDone_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate };
UFunction* Z_Construct_UDelegateFunction_Sample_OnDone__DelegateSignature()
{
    // The function-local cache starts null. Its address goes to ConstructUFunction, so the first
    // call fills it and later calls return the same object.
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UDelegateFunction_Sample_OnDone__DelegateSignature_Statics::FuncParams);
    return ReturnFunction;
}

struct Z_Construct_UDelegateFunction_Sample_OnChanged__DelegateSignature_Statics
{
    struct _Script_Sample_eventOnChanged_Parms
    {
        bool bSuccess;
    };
    // A bool is described by a setter instead of an offset, so this function stands where OnDone's
    // properties use STRUCT_OFFSET.
    static void NewProp_bSuccess_SetBit(void* Obj);
    static const UECodeGen_Private::FPropertyParams NewProp_bSuccess;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// Obj must point at a whole _Script_Sample_eventOnChanged_Parms block. Writing 1 into the field
// marks where in the block it lies.
void Z_Construct_UDelegateFunction_Sample_OnChanged__DelegateSignature_Statics::NewProp_bSuccess_SetBit(void* Obj)
{
    ((_Script_Sample_eventOnChanged_Parms*)Obj)->bSuccess = 1;
}
// Passes the size of the bool, then the size of the whole block, then the setter. The setter alone
// tells where the field is, so it must write bSuccess and nothing else.
const UECodeGen_Private::FPropertyParams Z_Construct_UDelegateFunction_Sample_OnChanged__DelegateSignature_Statics::NewProp_bSuccess =
    UECodeGen_Private::MakeBoolParams("bSuccess", CPF_Parm | CPF_ZeroConstructor, sizeof(bool), sizeof(_Script_Sample_eventOnChanged_Parms), &NewProp_bSuccess_SetBit);
const UECodeGen_Private::FPropertyParams* const Z_Construct_UDelegateFunction_Sample_OnChanged__DelegateSignature_Statics::PropPointers[] = {
    &NewProp_bSuccess,
};
const UECodeGen_Private::FFunctionParams Z_Construct_UDelegateFunction_Sample_OnChanged__DelegateSignature_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UPackage__Script_Sample, "OnChanged__DelegateSignature", sizeof(_Script_Sample_eventOnChanged_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate };
UFunction* Z_Construct_UDelegateFunction_Sample_OnChanged__DelegateSignature()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UDelegateFunction_Sample_OnChanged__DelegateSignature_Statics::FuncParams);
    return ReturnFunction;
}

// OnAlarm takes no parameters, so there is neither a block nor a property list.
struct Z_Construct_UDelegateFunction_Sample_OnAlarm__DelegateSignature_Statics
{
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// Size 0, a null list and count 0 belong together, and match the wrapper in
// SampleTypes.generated.h, which broadcasts with a null block.
const UECodeGen_Private::FFunctionParams Z_Construct_UDelegateFunction_Sample_OnAlarm__DelegateSignature_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UPackage__Script_Sample, "OnAlarm__DelegateSignature", 0,
    nullptr, 0,
    FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate };
UFunction* Z_Construct_UDelegateFunction_Sample_OnAlarm__DelegateSignature()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UDelegateFunction_Sample_OnAlarm__DelegateSignature_Statics::FuncParams);
    return ReturnFunction;
}

// Holds the table that announces this module's two enums to the engine.
struct Z_CompiledInDeferFile_FID_Sample_SampleTypes_h_Statics
{
    static const FEnumRegisterCompiledInInfo EnumInfo[];
};
// Each row joins a getter, the enum's name and the address of its registration slots. The getters
// are stored, not called, so listing an enum does not construct it.
const FEnumRegisterCompiledInInfo Z_CompiledInDeferFile_FID_Sample_SampleTypes_h_Statics::EnumInfo[] = {
    { ESampleMode_StaticEnum, TEXT("ESampleMode"), &Z_Registration_Info_UEnum_ESampleMode },
    { ESamplePins_StaticEnum, TEXT("ESamplePins"), &Z_Registration_Info_UEnum_ESamplePins },
};
// A file-scope object whose constructor registers the table under /Script/Sample during static
// initialisation. It stands after EnumInfo because objects in one source file are initialised in
// order of definition. The leading null pointer and 0 are an empty list; the second pair carries
// the 2 enums.
static FRegisterCompiledInInfo Z_CompiledInDeferFile_FID_Sample_SampleTypes_h_4137164071(TEXT("/Script/Sample"),
    nullptr, 0,
    Z_CompiledInDeferFile_FID_Sample_SampleTypes_h_Statics::EnumInfo, UE_ARRAY_COUNT(Z_CompiledInDeferFile_FID_Sample_SampleTypes_h_Statics::EnumInfo));
