// generated
#include "UObject/GeneratedCppIncludes.h"
// Forward declarations let the table below take these addresses; OnBegin, for instance, is defined
// in SampleHolder.gen.cpp.
UFunction* Z_Construct_UDelegateFunction_Sample_OnAlarm__DelegateSignature();
UFunction* Z_Construct_UDelegateFunction_Sample_OnBegin__DelegateSignature();
UFunction* Z_Construct_UDelegateFunction_Sample_OnChanged__DelegateSignature();
UFunction* Z_Construct_UDelegateFunction_Sample_OnDone__DelegateSignature();
static FPackageRegistrationInfo Z_Registration_Info_UPackage__Script_Sample;
UPackage* Z_Construct_UPackage__Script_Sample()
{
    // Guards one-time construction: the first call fills OuterSingleton and every later call
    // returns it.
    if (!Z_Registration_Info_UPackage__Script_Sample.OuterSingleton)
    {
        // Each function returns UFunction*, so the casts give them one common pointer type to fit
        // a single array.
        static UObject* (*const SingletonFuncArray[])() = {
            (UObject* (*)())Z_Construct_UDelegateFunction_Sample_OnAlarm__DelegateSignature,
            (UObject* (*)())Z_Construct_UDelegateFunction_Sample_OnBegin__DelegateSignature,
            (UObject* (*)())Z_Construct_UDelegateFunction_Sample_OnChanged__DelegateSignature,
            (UObject* (*)())Z_Construct_UDelegateFunction_Sample_OnDone__DelegateSignature,
        };
        // The count comes from the array itself, so adding a delegate entry needs no second edit.
        static const UECodeGen_Private::FPackageParams PackageParams = {
            "/Script/Sample", SingletonFuncArray, UE_ARRAY_COUNT(SingletonFuncArray),
            PKG_CompiledIn, 0xFB05B32F, 0x99F467D4 };
        UECodeGen_Private::ConstructUPackage(Z_Registration_Info_UPackage__Script_Sample.OuterSingleton, PackageParams);
    }
    return Z_Registration_Info_UPackage__Script_Sample.OuterSingleton;
}
// Runs at static initialization and passes the constructor's address with the same registration
// info that the constructor fills.
static FRegisterCompiledInInfo Z_CompiledInDeferPackage_UPackage__Script_Sample(
    Z_Construct_UPackage__Script_Sample, TEXT("/Script/Sample"), Z_Registration_Info_UPackage__Script_Sample);
