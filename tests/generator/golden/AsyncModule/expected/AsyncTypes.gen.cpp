// generated
#include "UObject/GeneratedCppIncludes.h"
#include "AsyncTypes.h"
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// cross-module references
ASYNCNODES_API UEnum* Z_Construct_UEnum_AsyncNodes_ELoadResult();
ASYNCNODES_API UEnum* Z_Construct_UEnum_AsyncNodes_VXNetMode();
ASYNCNODES_API UFunction* Z_Construct_UDelegateFunction_AsyncNodes_LoadFailedPin__DelegateSignature();
ASYNCNODES_API UFunction* Z_Construct_UDelegateFunction_AsyncNodes_ProcessDonePin__DelegateSignature();
ASYNCNODES_API UFunction* Z_Construct_UDelegateFunction_AsyncNodes_RequestCompletedPin__DelegateSignature();
ASYNCNODES_API UFunction* Z_Construct_UDelegateFunction_AsyncNodes_SoundLoadedPin__DelegateSignature();
// The NoRegister form is enough here, because the SoundWave parameter only has to reach its class
// object.
UClass* Z_Construct_UClass_USoundWave_NoRegister();
UPackage* Z_Construct_UPackage__Script_AsyncNodes();

// Holds two pointers for one enum: InnerSingleton is filled by the construct function below,
// OuterSingleton by ELoadResult_StaticEnum(). A null pointer marks the one that has not been built
// yet.
static FEnumRegistrationInfo Z_Registration_Info_UEnum_ELoadResult;
// On the first call the package is constructed as an argument to GetStaticEnum, so it exists
// before the enum is requested. The construct function is handed over uncalled. Later calls only
// read OuterSingleton.
static UEnum* ELoadResult_StaticEnum()
{
    if (!Z_Registration_Info_UEnum_ELoadResult.OuterSingleton)
        Z_Registration_Info_UEnum_ELoadResult.OuterSingleton = GetStaticEnum(Z_Construct_UEnum_AsyncNodes_ELoadResult, Z_Construct_UPackage__Script_AsyncNodes(), TEXT("ELoadResult"));
    return Z_Registration_Info_UEnum_ELoadResult.OuterSingleton;
}
template<> ASYNCNODES_API UEnum* StaticEnum<ELoadResult>() { return ELoadResult_StaticEnum(); }
struct Z_Construct_UEnum_AsyncNodes_ELoadResult_Statics
{
    // Declared without a size, so UE_ARRAY_COUNT(Enumerators) compiles only after the definition
    // that supplies the entries. Keep that definition above EnumParams.
    static const UECodeGen_Private::FEnumeratorParam Enumerators[];
    static const UECodeGen_Private::FEnumParams EnumParams;
};
// Names carry the ELoadResult:: prefix because this is a scoped enum. The cast to int64 is needed
// for the same reason: enum class values do not convert to integers implicitly. The values come
// from the enum itself, so renumbering it needs no change here.
const UECodeGen_Private::FEnumeratorParam Z_Construct_UEnum_AsyncNodes_ELoadResult_Statics::Enumerators[] = {
    { "ELoadResult::Loaded", (int64)ELoadResult::Loaded },
    { "ELoadResult::Failed", (int64)ELoadResult::Failed },
};
const UECodeGen_Private::FEnumParams Z_Construct_UEnum_AsyncNodes_ELoadResult_Statics::EnumParams = {
    (UObject*(*)())Z_Construct_UPackage__Script_AsyncNodes, "ELoadResult", "ELoadResult",
    Enumerators, UE_ARRAY_COUNT(Enumerators), EEnumFlags::None, UEnum::ECppForm::EnumClass };
// Fills InnerSingleton and leaves OuterSingleton alone; the outer slot is set by
// ELoadResult_StaticEnum() from what GetStaticEnum returns.
UEnum* Z_Construct_UEnum_AsyncNodes_ELoadResult()
{
    if (!Z_Registration_Info_UEnum_ELoadResult.InnerSingleton)
        UECodeGen_Private::ConstructUEnum(Z_Registration_Info_UEnum_ELoadResult.InnerSingleton, Z_Construct_UEnum_AsyncNodes_ELoadResult_Statics::EnumParams);
    return Z_Registration_Info_UEnum_ELoadResult.InnerSingleton;
}

static FEnumRegistrationInfo Z_Registration_Info_UEnum_VXNetMode;
static UEnum* VXNetMode_StaticEnum()
{
    if (!Z_Registration_Info_UEnum_VXNetMode.OuterSingleton)
        Z_Registration_Info_UEnum_VXNetMode.OuterSingleton = GetStaticEnum(Z_Construct_UEnum_AsyncNodes_VXNetMode, Z_Construct_UPackage__Script_AsyncNodes(), TEXT("VXNetMode"));
    return Z_Registration_Info_UEnum_VXNetMode.OuterSingleton;
}
// C++ callers of StaticEnum<VXNetMode>() and the registration table at the end share this
// accessor, so both get the pointer cached in OuterSingleton.
template<> ASYNCNODES_API UEnum* StaticEnum<VXNetMode>() { return VXNetMode_StaticEnum(); }
struct Z_Construct_UEnum_AsyncNodes_VXNetMode_Statics
{
    static const UECodeGen_Private::FEnumeratorParam Enumerators[];
    static const UECodeGen_Private::FEnumParams EnumParams;
};
// An unscoped enum, so its enumerators are registered without a VXNetMode:: prefix. VXNM_MAX is
// listed like the others, so code walking this table meets five entries, not four.
const UECodeGen_Private::FEnumeratorParam Z_Construct_UEnum_AsyncNodes_VXNetMode_Statics::Enumerators[] = {
    { "VXNM_Standalone", (int64)VXNM_Standalone },
    { "VXNM_DedicatedServer", (int64)VXNM_DedicatedServer },
    { "VXNM_ListenServer", (int64)VXNM_ListenServer },
    { "VXNM_Client", (int64)VXNM_Client },
    { "VXNM_MAX", (int64)VXNM_MAX },
};
// ECppForm::Regular has to agree with the unprefixed names above, as EnumClass does with the
// prefixed names of ELoadResult.
const UECodeGen_Private::FEnumParams Z_Construct_UEnum_AsyncNodes_VXNetMode_Statics::EnumParams = {
    (UObject*(*)())Z_Construct_UPackage__Script_AsyncNodes, "VXNetMode", "VXNetMode",
    Enumerators, UE_ARRAY_COUNT(Enumerators), EEnumFlags::None, UEnum::ECppForm::Regular };
UEnum* Z_Construct_UEnum_AsyncNodes_VXNetMode()
{
    if (!Z_Registration_Info_UEnum_VXNetMode.InnerSingleton)
        UECodeGen_Private::ConstructUEnum(Z_Registration_Info_UEnum_VXNetMode.InnerSingleton, Z_Construct_UEnum_AsyncNodes_VXNetMode_Statics::EnumParams);
    return Z_Registration_Info_UEnum_VXNetMode.InnerSingleton;
}

struct Z_Construct_UDelegateFunction_AsyncNodes_LoadFailedPin__DelegateSignature_Statics
{
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// Without parameters there is no parameter struct: the size is 0 and the property list is nullptr
// with count 0. FUNC_Delegate marks the function as a signature, and FUNC_MulticastDelegate says
// that several listeners may be bound.
const UECodeGen_Private::FFunctionParams Z_Construct_UDelegateFunction_AsyncNodes_LoadFailedPin__DelegateSignature_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UPackage__Script_AsyncNodes, "LoadFailedPin__DelegateSignature", 0,
    nullptr, 0,
    FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate };
UFunction* Z_Construct_UDelegateFunction_AsyncNodes_LoadFailedPin__DelegateSignature()
{
    // A local static is the cache here, in place of the registration object used for enums.
    // ConstructUFunction gets its address and writes the new object through it, so the next call
    // skips the build.
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UDelegateFunction_AsyncNodes_LoadFailedPin__DelegateSignature_Statics::FuncParams);
    return ReturnFunction;
}

struct Z_Construct_UDelegateFunction_AsyncNodes_RequestCompletedPin__DelegateSignature_Statics
{
    // Describes the buffer that a broadcast passes to its listeners. Only its size and member
    // offsets are used here, so its members must keep the order and types of the struct that the
    // delegate wrapper fills.
    struct _Script_AsyncNodes_eventRequestCompletedPin_Parms
    {
        FString Response;
    };
    static const UECodeGen_Private::FPropertyParams NewProp_Response;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// STRUCT_OFFSET lets the compiler work out where Response lies, so the description follows the
// struct when members are moved.
const UECodeGen_Private::FPropertyParams Z_Construct_UDelegateFunction_AsyncNodes_RequestCompletedPin__DelegateSignature_Statics::NewProp_Response =
    UECodeGen_Private::MakeParams<FString>("Response", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(_Script_AsyncNodes_eventRequestCompletedPin_Parms, Response));
const UECodeGen_Private::FPropertyParams* const Z_Construct_UDelegateFunction_AsyncNodes_RequestCompletedPin__DelegateSignature_Statics::PropPointers[] = {
    &NewProp_Response,
};
// The size is that of the whole struct, padding included, and the count comes from PropPointers,
// so a new parameter has to be added to both the struct and that list.
const UECodeGen_Private::FFunctionParams Z_Construct_UDelegateFunction_AsyncNodes_RequestCompletedPin__DelegateSignature_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UPackage__Script_AsyncNodes, "RequestCompletedPin__DelegateSignature", sizeof(_Script_AsyncNodes_eventRequestCompletedPin_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate };
UFunction* Z_Construct_UDelegateFunction_AsyncNodes_RequestCompletedPin__DelegateSignature()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UDelegateFunction_AsyncNodes_RequestCompletedPin__DelegateSignature_Statics::FuncParams);
    return ReturnFunction;
}

struct Z_Construct_UDelegateFunction_AsyncNodes_SoundLoadedPin__DelegateSignature_Statics
{
    struct _Script_AsyncNodes_eventSoundLoadedPin_Parms
    {
        USoundWave* SoundWave;
    };
    static const UECodeGen_Private::FPropertyParams NewProp_SoundWave;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// An object parameter also needs its class. It is given as a function to call later, so the class
// need not exist while this table is initialised.
const UECodeGen_Private::FPropertyParams Z_Construct_UDelegateFunction_AsyncNodes_SoundLoadedPin__DelegateSignature_Statics::NewProp_SoundWave =
    UECodeGen_Private::MakeObjectParams("SoundWave", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(_Script_AsyncNodes_eventSoundLoadedPin_Parms, SoundWave), Z_Construct_UClass_USoundWave_NoRegister);
const UECodeGen_Private::FPropertyParams* const Z_Construct_UDelegateFunction_AsyncNodes_SoundLoadedPin__DelegateSignature_Statics::PropPointers[] = {
    &NewProp_SoundWave,
};
const UECodeGen_Private::FFunctionParams Z_Construct_UDelegateFunction_AsyncNodes_SoundLoadedPin__DelegateSignature_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UPackage__Script_AsyncNodes, "SoundLoadedPin__DelegateSignature", sizeof(_Script_AsyncNodes_eventSoundLoadedPin_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate };
UFunction* Z_Construct_UDelegateFunction_AsyncNodes_SoundLoadedPin__DelegateSignature()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UDelegateFunction_AsyncNodes_SoundLoadedPin__DelegateSignature_Statics::FuncParams);
    return ReturnFunction;
}

struct Z_Construct_UDelegateFunction_AsyncNodes_ProcessDonePin__DelegateSignature_Statics
{
    // With a 16-byte FString aligned to 8, Output lies at offset 0 and success at 16, and the
    // struct is padded from 17 to 24 bytes.
    struct _Script_AsyncNodes_eventProcessDonePin_Parms
    {
        FString Output;
        bool success;
    };
    // A bool property is described by a setter instead of an offset: run on a zeroed buffer, it
    // shows the runtime which byte and bit the write changes. That is why MakeBoolParams below
    // also takes the size of the whole struct.
    static void NewProp_success_SetBit(void* Obj);
    static const UECodeGen_Private::FPropertyParams NewProp_Output;
    static const UECodeGen_Private::FPropertyParams NewProp_success;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
void Z_Construct_UDelegateFunction_AsyncNodes_ProcessDonePin__DelegateSignature_Statics::NewProp_success_SetBit(void* Obj)
{
    ((_Script_AsyncNodes_eventProcessDonePin_Parms*)Obj)->success = 1;
}
const UECodeGen_Private::FPropertyParams Z_Construct_UDelegateFunction_AsyncNodes_ProcessDonePin__DelegateSignature_Statics::NewProp_Output =
    UECodeGen_Private::MakeParams<FString>("Output", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(_Script_AsyncNodes_eventProcessDonePin_Parms, Output));
const UECodeGen_Private::FPropertyParams Z_Construct_UDelegateFunction_AsyncNodes_ProcessDonePin__DelegateSignature_Statics::NewProp_success =
    UECodeGen_Private::MakeBoolParams("success", CPF_Parm | CPF_ZeroConstructor, sizeof(bool), sizeof(_Script_AsyncNodes_eventProcessDonePin_Parms), &NewProp_success_SetBit);
// The order must follow the signature, Output before success, since parameters are matched by
// position.
const UECodeGen_Private::FPropertyParams* const Z_Construct_UDelegateFunction_AsyncNodes_ProcessDonePin__DelegateSignature_Statics::PropPointers[] = {
    &NewProp_Output,
    &NewProp_success,
};
const UECodeGen_Private::FFunctionParams Z_Construct_UDelegateFunction_AsyncNodes_ProcessDonePin__DelegateSignature_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UPackage__Script_AsyncNodes, "ProcessDonePin__DelegateSignature", sizeof(_Script_AsyncNodes_eventProcessDonePin_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate };
UFunction* Z_Construct_UDelegateFunction_AsyncNodes_ProcessDonePin__DelegateSignature()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UDelegateFunction_AsyncNodes_ProcessDonePin__DelegateSignature_Statics::FuncParams);
    return ReturnFunction;
}

struct Z_CompiledInDeferFile_FID_AsyncNodes_AsyncTypes_h_Statics
{
    static const FEnumRegisterCompiledInInfo EnumInfo[];
};
// Pairs each accessor with the enum's name and registration object. The delegate signatures are
// not listed, because they are reached through the package's SingletonFuncArray.
const FEnumRegisterCompiledInInfo Z_CompiledInDeferFile_FID_AsyncNodes_AsyncTypes_h_Statics::EnumInfo[] = {
    { ELoadResult_StaticEnum, TEXT("ELoadResult"), &Z_Registration_Info_UEnum_ELoadResult },
    { VXNetMode_StaticEnum, TEXT("VXNetMode"), &Z_Registration_Info_UEnum_VXNetMode },
};
// The constructor runs during static initialisation. It stands last because objects in one source
// file are initialised from top to bottom, so the tables it points to are ready. The empty first
// pair is the class list; enums go in the second.
static FRegisterCompiledInInfo Z_CompiledInDeferFile_FID_AsyncNodes_AsyncTypes_h_3951979018(TEXT("/Script/AsyncNodes"),
    nullptr, 0,
    Z_CompiledInDeferFile_FID_AsyncNodes_AsyncTypes_h_Statics::EnumInfo, UE_ARRAY_COUNT(Z_CompiledInDeferFile_FID_AsyncNodes_AsyncTypes_h_Statics::EnumInfo));
