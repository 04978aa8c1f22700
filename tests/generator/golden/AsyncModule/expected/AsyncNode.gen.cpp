// generated
#include "UObject/GeneratedCppIncludes.h"
#include "AsyncNode.h"
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// cross-module references
ASYNCNODES_API UClass* Z_Construct_UClass_ULoadSoundAsync();
// Returns the class through StaticClass without running the full construction. Properties that
// merely name a class use this form.
ASYNCNODES_API UClass* Z_Construct_UClass_ULoadSoundAsync_NoRegister();
ASYNCNODES_API UEnum* Z_Construct_UEnum_AsyncNodes_ELoadResult();
ASYNCNODES_API UEnum* Z_Construct_UEnum_AsyncNodes_VXNetMode();
ASYNCNODES_API UFunction* Z_Construct_UDelegateFunction_AsyncNodes_LoadFailedPin__DelegateSignature();
ASYNCNODES_API UFunction* Z_Construct_UDelegateFunction_AsyncNodes_SoundLoadedPin__DelegateSignature();
// Engine symbols with a known module carry that module's API macro, while this module's own
// symbols carry ASYNCNODES_API.
COREUOBJECT_API UClass* Z_Construct_UClass_UObject_NoRegister();
// This class and USoundWave are declared in no header of the module's own, so they carry no API
// macro. The base class is needed in its fully constructed form, USoundWave only as the type of
// array elements.
UClass* Z_Construct_UClass_UBlueprintAsyncActionBase();
UClass* Z_Construct_UClass_USoundWave_NoRegister();
UPackage* Z_Construct_UPackage__Script_AsyncNodes();

// Bridges a script call to the native function: it reads the arguments from the script frame,
// calls the function and stores the result through Z_Param__Result, cast to the real return type.
// The thunks stand in reverse of the header's declaration order, while the tables below are sorted
// by name.
DEFINE_FUNCTION(ULoadSoundAsync::execReadBuffers)
{
    // Each macro consumes the next argument of the call, so these lines must keep the order of the
    // parameters. The REF forms bind to the caller's variable, so what ReadBuffers writes reaches
    // the caller.
    P_GET_TARRAY_REF(uint8, Z_Param_Out_Bytes);
    P_GET_TARRAY_REF(float, Z_Param_Out_OutAmplitudes);
    P_GET_TARRAY_REF(USoundWave*, Z_Param_Out_Sounds);
    P_GET_TARRAY_REF(FString, Z_Param_Out_FileNames);
    // Closes the argument list of the script call. It must come after the last argument is read
    // and before the native call.
    P_FINISH;
    P_NATIVE_BEGIN;
    *(bool*)Z_Param__Result = ULoadSoundAsync::ReadBuffers(Z_Param_Out_Bytes, Z_Param_Out_OutAmplitudes, Z_Param_Out_Sounds, Z_Param_Out_FileNames);
    P_NATIVE_END;
}
DEFINE_FUNCTION(ULoadSoundAsync::execGetNetworkMode)
{
    // A TEnumAsByte parameter travels as a byte property, so the macro yields a reference to a
    // plain byte.
    P_GET_PROPERTY_REF(FByteProperty, Z_Param_Out_Mode);
    P_FINISH;
    P_NATIVE_BEGIN;
    // The reference cast views that same byte as TEnumAsByte<VXNetMode>, so the function writes
    // straight into the caller's variable. A cast by value would produce a temporary, which can't
    // bind to the parameter.
    ULoadSoundAsync::GetNetworkMode((TEnumAsByte<VXNetMode>&)(Z_Param_Out_Mode));
    P_NATIVE_END;
}
DEFINE_FUNCTION(ULoadSoundAsync::execCheckLoaded)
{
    // The header takes this parameter by const reference, but as a pure input it is read into a
    // local string.
    P_GET_PROPERTY(FStrProperty, Z_Param_FilePath);
    // An enum class is fetched with its own type, so unlike the plain enum above it needs no cast
    // in the call.
    P_GET_ENUM_REF(ELoadResult, Z_Param_Out_Result);
    P_FINISH;
    P_NATIVE_BEGIN;
    ULoadSoundAsync::CheckLoaded(Z_Param_FilePath, Z_Param_Out_Result);
    P_NATIVE_END;
}
DEFINE_FUNCTION(ULoadSoundAsync::execLoadSoundAsync)
{
    // Fetched as a non-const UObject pointer. The conversion to the const pointer of the parameter
    // is implicit.
    P_GET_OBJECT(UObject, Z_Param_WorldContextObject);
    P_GET_PROPERTY(FStrProperty, Z_Param_FilePath);
    P_FINISH;
    P_NATIVE_BEGIN;
    *(ULoadSoundAsync**)Z_Param__Result = ULoadSoundAsync::LoadSoundAsync(Z_Param_WorldContextObject, Z_Param_FilePath);
    P_NATIVE_END;
}
// Connects function names with their thunks on the class.
void ULoadSoundAsync::StaticRegisterNativesULoadSoundAsync()
{
    UClass* Class = ULoadSoundAsync::StaticClass();
    // The strings must equal the names in the FuncParams and FuncInfo tables below, because the
    // native code is matched to its UFunction by name.
    static const FNameNativePtrPair Funcs[] = {
        { "CheckLoaded", &ULoadSoundAsync::execCheckLoaded },
        { "GetNetworkMode", &ULoadSoundAsync::execGetNetworkMode },
        { "LoadSoundAsync", &ULoadSoundAsync::execLoadSoundAsync },
        { "ReadBuffers", &ULoadSoundAsync::execReadBuffers },
    };
    FNativeFunctionRegistrar::RegisterFunctions(Class, Funcs, UE_ARRAY_COUNT(Funcs));
}

// Groups the constant data that describes CheckLoaded to the reflection system. The other
// functions follow the same pattern: a parameter struct, one description per property, a list of
// pointers to them and the function record.
struct Z_Construct_UFunction_ULoadSoundAsync_CheckLoaded_Statics
{
    // Mirrors the parameters in declaration order. It supplies the offsets and the total size used
    // in the descriptions, so its members and types must agree with the real signature.
    struct LoadSoundAsync_eventCheckLoaded_Parms
    {
        FString FilePath;
        ELoadResult Result;
    };
    static const UECodeGen_Private::FPropertyParams NewProp_FilePath;
    // An enum class property is described in two parts, the enum itself and the integer type that
    // stores it.
    static const UECodeGen_Private::FPropertyParams NewProp_Result_Underlying;
    static const UECodeGen_Private::FPropertyParams NewProp_Result;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_ULoadSoundAsync_CheckLoaded_Statics::NewProp_FilePath =
    UECodeGen_Private::MakeParams<FString>("FilePath", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(LoadSoundAsync_eventCheckLoaded_Parms, FilePath));
// Describes only the storage inside the enum property, so it has offset 0 and no CPF_Parm flag.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_ULoadSoundAsync_CheckLoaded_Statics::NewProp_Result_Underlying =
    UECodeGen_Private::MakeParams<uint8>("UnderlyingType", CPF_ZeroConstructor, 0);
// CPF_OutParm marks the non-const reference. FilePath, a const reference, is described as a plain
// input without it.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_ULoadSoundAsync_CheckLoaded_Statics::NewProp_Result =
    UECodeGen_Private::MakeEnumParams("Result", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor, STRUCT_OFFSET(LoadSoundAsync_eventCheckLoaded_Parms, Result), Z_Construct_UEnum_AsyncNodes_ELoadResult, &NewProp_Result_Underlying);
// Lists only real parameters. The underlying type is reached through NewProp_Result and must not
// appear as a parameter of its own.
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_ULoadSoundAsync_CheckLoaded_Statics::PropPointers[] = {
    &NewProp_FilePath,
    &NewProp_Result,
};
// Ties together the owning class, the name, the parameter size and the property list. The class
// function is cast to the common UObject signature so that one record type serves any kind of
// outer. FUNC_HasOutParms goes with the CPF_OutParm flag of Result.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_ULoadSoundAsync_CheckLoaded_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_ULoadSoundAsync, "CheckLoaded", sizeof(LoadSoundAsync_eventCheckLoaded_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable };
// Builds the UFunction on the first call and returns the same object afterwards.
UFunction* Z_Construct_UFunction_ULoadSoundAsync_CheckLoaded()
{
    static UFunction* ReturnFunction = nullptr;
    // ConstructUFunction receives the address of the static pointer and stores the new object
    // there, so the test skips construction from then on.
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_ULoadSoundAsync_CheckLoaded_Statics::FuncParams);
    return ReturnFunction;
}

struct Z_Construct_UFunction_ULoadSoundAsync_GetNetworkMode_Statics
{
    struct LoadSoundAsync_eventGetNetworkMode_Parms
    {
        // Keeps the wrapper type of the header, which stores the enum in one byte and so matches
        // the byte property below.
        TEnumAsByte<VXNetMode> Mode;
    };
    static const UECodeGen_Private::FPropertyParams NewProp_Mode;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// A plain enum in TEnumAsByte is a byte property that refers to its enum. It needs no second
// description for the storage, unlike the enum class in CheckLoaded.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_ULoadSoundAsync_GetNetworkMode_Statics::NewProp_Mode =
    UECodeGen_Private::MakeByteParams("Mode", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor, STRUCT_OFFSET(LoadSoundAsync_eventGetNetworkMode_Parms, Mode), Z_Construct_UEnum_AsyncNodes_VXNetMode);
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_ULoadSoundAsync_GetNetworkMode_Statics::PropPointers[] = {
    &NewProp_Mode,
};
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_ULoadSoundAsync_GetNetworkMode_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_ULoadSoundAsync, "GetNetworkMode", sizeof(LoadSoundAsync_eventGetNetworkMode_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable };
UFunction* Z_Construct_UFunction_ULoadSoundAsync_GetNetworkMode()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_ULoadSoundAsync_GetNetworkMode_Statics::FuncParams);
    return ReturnFunction;
}

struct Z_Construct_UFunction_ULoadSoundAsync_LoadSoundAsync_Statics
{
    struct LoadSoundAsync_eventLoadSoundAsync_Parms
    {
        const UObject* WorldContextObject;
        FString FilePath;
        // The result is placed after the parameters under the name ReturnValue, which is why the
        // tool reserves that name.
        ULoadSoundAsync* ReturnValue;
    };
    static const UECodeGen_Private::FPropertyParams NewProp_WorldContextObject;
    static const UECodeGen_Private::FPropertyParams NewProp_FilePath;
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// CPF_ConstParm records that the pointer refers to a const object.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_ULoadSoundAsync_LoadSoundAsync_Statics::NewProp_WorldContextObject =
    UECodeGen_Private::MakeObjectParams("WorldContextObject", CPF_ConstParm | CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(LoadSoundAsync_eventLoadSoundAsync_Parms, WorldContextObject), Z_Construct_UClass_UObject_NoRegister);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_ULoadSoundAsync_LoadSoundAsync_Statics::NewProp_FilePath =
    UECodeGen_Private::MakeParams<FString>("FilePath", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(LoadSoundAsync_eventLoadSoundAsync_Parms, FilePath));
// The result is flagged as both an out and a return parameter. Its type comes from the NoRegister
// function: the full constructor of ULoadSoundAsync lists this very function, so using it here
// would lead back into a construction still under way.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_ULoadSoundAsync_LoadSoundAsync_Statics::NewProp_ReturnValue =
    UECodeGen_Private::MakeObjectParams("ReturnValue", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor | CPF_ReturnParm, STRUCT_OFFSET(LoadSoundAsync_eventLoadSoundAsync_Parms, ReturnValue), Z_Construct_UClass_ULoadSoundAsync_NoRegister);
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_ULoadSoundAsync_LoadSoundAsync_Statics::PropPointers[] = {
    &NewProp_WorldContextObject,
    &NewProp_FilePath,
    &NewProp_ReturnValue,
};
// Has no FUNC_HasOutParms although ReturnValue carries CPF_OutParm: the result alone doesn't count
// as an out parameter.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_ULoadSoundAsync_LoadSoundAsync_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_ULoadSoundAsync, "LoadSoundAsync", sizeof(LoadSoundAsync_eventLoadSoundAsync_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_BlueprintCallable };
UFunction* Z_Construct_UFunction_ULoadSoundAsync_LoadSoundAsync()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_ULoadSoundAsync_LoadSoundAsync_Statics::FuncParams);
    return ReturnFunction;
}

// Each array needs two descriptions, one for the container and one ending in _Inner for its
// elements. The bool result needs a setter function in addition.
struct Z_Construct_UFunction_ULoadSoundAsync_ReadBuffers_Statics
{
    struct LoadSoundAsync_eventReadBuffers_Parms
    {
        TArray<uint8> Bytes;
        TArray<float> OutAmplitudes;
        TArray<USoundWave*> Sounds;
        TArray<FString> FileNames;
        bool ReturnValue;
    };
    static void NewProp_ReturnValue_SetBit(void* Obj);
    static const UECodeGen_Private::FPropertyParams NewProp_Bytes_Inner;
    static const UECodeGen_Private::FPropertyParams NewProp_Bytes;
    static const UECodeGen_Private::FPropertyParams NewProp_OutAmplitudes_Inner;
    static const UECodeGen_Private::FPropertyParams NewProp_OutAmplitudes;
    static const UECodeGen_Private::FPropertyParams NewProp_Sounds_Inner;
    static const UECodeGen_Private::FPropertyParams NewProp_Sounds;
    static const UECodeGen_Private::FPropertyParams NewProp_FileNames_Inner;
    static const UECodeGen_Private::FPropertyParams NewProp_FileNames;
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// Sets the bool in a raw block that has the layout of the parameter struct. A bool property is
// described by this function in place of an offset, so the position of the value can be found from
// what the call changes.
void Z_Construct_UFunction_ULoadSoundAsync_ReadBuffers_Statics::NewProp_ReturnValue_SetBit(void* Obj)
{
    ((LoadSoundAsync_eventReadBuffers_Parms*)Obj)->ReturnValue = 1;
}
// An element description repeats the name of its array but has offset 0 and no parameter flags,
// because an element has no fixed place in the parameter struct.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_ULoadSoundAsync_ReadBuffers_Statics::NewProp_Bytes_Inner =
    UECodeGen_Private::MakeParams<uint8>("Bytes", CPF_ZeroConstructor, 0);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_ULoadSoundAsync_ReadBuffers_Statics::NewProp_Bytes =
    UECodeGen_Private::MakeArrayParams<TArray<uint8>>("Bytes", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor, STRUCT_OFFSET(LoadSoundAsync_eventReadBuffers_Parms, Bytes), &NewProp_Bytes_Inner);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_ULoadSoundAsync_ReadBuffers_Statics::NewProp_OutAmplitudes_Inner =
    UECodeGen_Private::MakeParams<float>("OutAmplitudes", CPF_ZeroConstructor, 0);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_ULoadSoundAsync_ReadBuffers_Statics::NewProp_OutAmplitudes =
    UECodeGen_Private::MakeArrayParams<TArray<float>>("OutAmplitudes", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor, STRUCT_OFFSET(LoadSoundAsync_eventReadBuffers_Parms, OutAmplitudes), &NewProp_OutAmplitudes_Inner);
// Object elements also name their class, here through the NoRegister form, as USoundWave is only
// forward-declared in the header.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_ULoadSoundAsync_ReadBuffers_Statics::NewProp_Sounds_Inner =
    UECodeGen_Private::MakeObjectParams("Sounds", CPF_ZeroConstructor, 0, Z_Construct_UClass_USoundWave_NoRegister);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_ULoadSoundAsync_ReadBuffers_Statics::NewProp_Sounds =
    UECodeGen_Private::MakeArrayParams<TArray<USoundWave*>>("Sounds", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor, STRUCT_OFFSET(LoadSoundAsync_eventReadBuffers_Parms, Sounds), &NewProp_Sounds_Inner);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_ULoadSoundAsync_ReadBuffers_Statics::NewProp_FileNames_Inner =
    UECodeGen_Private::MakeParams<FString>("FileNames", CPF_ZeroConstructor, 0);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_ULoadSoundAsync_ReadBuffers_Statics::NewProp_FileNames =
    UECodeGen_Private::MakeArrayParams<TArray<FString>>("FileNames", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor, STRUCT_OFFSET(LoadSoundAsync_eventReadBuffers_Parms, FileNames), &NewProp_FileNames_Inner);
// Takes the size of the bool and of the whole struct together with the setter, where the other
// properties take a STRUCT_OFFSET.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_ULoadSoundAsync_ReadBuffers_Statics::NewProp_ReturnValue =
    UECodeGen_Private::MakeBoolParams("ReturnValue", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor | CPF_ReturnParm, sizeof(bool), sizeof(LoadSoundAsync_eventReadBuffers_Parms), &NewProp_ReturnValue_SetBit);
// Five entries for nine descriptions: the four element descriptions are reached through their
// arrays.
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_ULoadSoundAsync_ReadBuffers_Statics::PropPointers[] = {
    &NewProp_Bytes,
    &NewProp_OutAmplitudes,
    &NewProp_Sounds,
    &NewProp_FileNames,
    &NewProp_ReturnValue,
};
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_ULoadSoundAsync_ReadBuffers_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_ULoadSoundAsync, "ReadBuffers", sizeof(LoadSoundAsync_eventReadBuffers_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable };
UFunction* Z_Construct_UFunction_ULoadSoundAsync_ReadBuffers()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_ULoadSoundAsync_ReadBuffers_Statics::FuncParams);
    return ReturnFunction;
}

// Defines the registration data of the class, including the Z_Registration_Info variable used
// below, but doesn't register it. The static object at the end does that.
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(ULoadSoundAsync);
UClass* Z_Construct_UClass_ULoadSoundAsync_NoRegister() { return ULoadSoundAsync::StaticClass(); }
// The same pattern as for the functions, now for the class: what must exist before it, its
// functions, its properties and the record that joins them.
struct Z_Construct_UClass_ULoadSoundAsync_Statics
{
    static UObject* (*const DependentSingletons[])();
    static const FClassFunctionLinkInfo FuncInfo[];
    static const UECodeGen_Private::FPropertyParams NewProp_SoundLoaded;
    static const UECodeGen_Private::FPropertyParams NewProp_LoadFailed;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FClassParams ClassParams;
};
// The base class and the package of the module, which have to be constructed before the class
// itself. The casts give both the common UObject signature.
UObject* (*const Z_Construct_UClass_ULoadSoundAsync_Statics::DependentSingletons[])() = {
    (UObject* (*)())Z_Construct_UClass_UBlueprintAsyncActionBase,
    (UObject* (*)())Z_Construct_UPackage__Script_AsyncNodes,
};
// Pairs each function's constructor with its name, so building the class can create and link its
// functions.
const FClassFunctionLinkInfo Z_Construct_UClass_ULoadSoundAsync_Statics::FuncInfo[] = {
    { &Z_Construct_UFunction_ULoadSoundAsync_CheckLoaded, "CheckLoaded" },
    { &Z_Construct_UFunction_ULoadSoundAsync_GetNetworkMode, "GetNetworkMode" },
    { &Z_Construct_UFunction_ULoadSoundAsync_LoadSoundAsync, "LoadSoundAsync" },
    { &Z_Construct_UFunction_ULoadSoundAsync_ReadBuffers, "ReadBuffers" },
};
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_ULoadSoundAsync_Statics::NewProp_SoundLoaded =
    UECodeGen_Private::MakeDelegateParams<FSoundLoadedPin>("SoundLoaded", CPF_InstancedReference | CPF_BlueprintAssignable | CPF_NativeAccessSpecifierPublic, STRUCT_OFFSET(ULoadSoundAsync, SoundLoaded), Z_Construct_UDelegateFunction_AsyncNodes_SoundLoadedPin__DelegateSignature);
const UECodeGen_Private::FPropertyParams Z_Construct_UClass_ULoadSoundAsync_Statics::NewProp_LoadFailed =
    UECodeGen_Private::MakeDelegateParams<FLoadFailedPin>("LoadFailed", CPF_InstancedReference | CPF_BlueprintAssignable | CPF_NativeAccessSpecifierPublic, STRUCT_OFFSET(ULoadSoundAsync, LoadFailed), Z_Construct_UDelegateFunction_AsyncNodes_LoadFailedPin__DelegateSignature);
// Follows the declaration order of the header. The private FilePath isn't marked as a property and
// has no entry.
const UECodeGen_Private::FPropertyParams* const Z_Construct_UClass_ULoadSoundAsync_Statics::PropPointers[] = {
    &NewProp_SoundLoaded,
    &NewProp_LoadFailed,
};
// CLASS_HasInstancedReference goes with the CPF_InstancedReference flag of the two delegates.
const UECodeGen_Private::FClassParams Z_Construct_UClass_ULoadSoundAsync_Statics::ClassParams = {
    &ULoadSoundAsync::StaticClass,
    DependentSingletons, UE_ARRAY_COUNT(DependentSingletons),
    FuncInfo, UE_ARRAY_COUNT(FuncInfo),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    CLASS_Native | CLASS_MatchedSerializers | CLASS_RequiredAPI | CLASS_HasInstancedReference };
// Completes the class on first use, then returns the stored result. StaticClass, in contrast,
// gives the class object without requesting its functions and properties.
UClass* Z_Construct_UClass_ULoadSoundAsync()
{
    // OuterSingleton is null until the class is built. ConstructUClass gets the variable itself
    // and fills it, so later calls skip the work.
    if (!Z_Registration_Info_UClass_ULoadSoundAsync.OuterSingleton)
        UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_ULoadSoundAsync.OuterSingleton, Z_Construct_UClass_ULoadSoundAsync_Statics::ClassParams);
    return Z_Registration_Info_UClass_ULoadSoundAsync.OuterSingleton;
}
template<> ASYNCNODES_API UClass* StaticClass<ULoadSoundAsync>() { return ULoadSoundAsync::StaticClass(); }

struct Z_CompiledInDeferFile_FID_AsyncNodes_AsyncNode_h_Statics
{
    static const FClassRegisterCompiledInInfo ClassInfo[];
};
// Holds both ways to the class, the full constructor and StaticClass, with its name and the
// registration data they share.
const FClassRegisterCompiledInInfo Z_CompiledInDeferFile_FID_AsyncNodes_AsyncNode_h_Statics::ClassInfo[] = {
    { Z_Construct_UClass_ULoadSoundAsync, ULoadSoundAsync::StaticClass, TEXT("ULoadSoundAsync"), &Z_Registration_Info_UClass_ULoadSoundAsync },
};
// The constructor of this static object registers the class when the module is loaded, without any
// explicit call. ClassInfo must stay above it, since statics of one source file are initialised in
// the order of their definitions. The final null pointer and 0 pass an empty second table.
static FRegisterCompiledInInfo Z_CompiledInDeferFile_FID_AsyncNodes_AsyncNode_h_3403851123(TEXT("/Script/AsyncNodes"),
    Z_CompiledInDeferFile_FID_AsyncNodes_AsyncNode_h_Statics::ClassInfo, UE_ARRAY_COUNT(Z_CompiledInDeferFile_FID_AsyncNodes_AsyncNode_h_Statics::ClassInfo),
    nullptr, 0);
