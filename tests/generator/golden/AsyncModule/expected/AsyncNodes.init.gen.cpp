// generated
#include "UObject/GeneratedCppIncludes.h"
UFunction* Z_Construct_UDelegateFunction_AsyncNodes_LoadFailedPin__DelegateSignature();
UFunction* Z_Construct_UDelegateFunction_AsyncNodes_ProcessDonePin__DelegateSignature();
UFunction* Z_Construct_UDelegateFunction_AsyncNodes_RequestCompletedPin__DelegateSignature();
UFunction* Z_Construct_UDelegateFunction_AsyncNodes_SoundLoadedPin__DelegateSignature();
static FPackageRegistrationInfo Z_Registration_Info_UPackage__Script_AsyncNodes;
// Builds the package on the first call and returns the stored pointer afterwards. The delegate
// signatures name this same function as their outer, so package and signatures refer to each
// other; the test on OuterSingleton lets a nested call return at once when the pointer is already
// set.
UPackage* Z_Construct_UPackage__Script_AsyncNodes()
{
    if (!Z_Registration_Info_UPackage__Script_AsyncNodes.OuterSingleton)
    {
        // The casts are needed because a function returning UFunction* does not convert implicitly
        // to one returning UObject*.
        static UObject* (*const SingletonFuncArray[])() = {
            (UObject* (*)())Z_Construct_UDelegateFunction_AsyncNodes_LoadFailedPin__DelegateSignature,
            (UObject* (*)())Z_Construct_UDelegateFunction_AsyncNodes_ProcessDonePin__DelegateSignature,
            (UObject* (*)())Z_Construct_UDelegateFunction_AsyncNodes_RequestCompletedPin__DelegateSignature,
            (UObject* (*)())Z_Construct_UDelegateFunction_AsyncNodes_SoundLoadedPin__DelegateSignature,
        };
        static const UECodeGen_Private::FPackageParams PackageParams = {
            "/Script/AsyncNodes", SingletonFuncArray, UE_ARRAY_COUNT(SingletonFuncArray),
            PKG_CompiledIn, 0x2215D1F5, 0x4CE87C2A };
        UECodeGen_Private::ConstructUPackage(Z_Registration_Info_UPackage__Script_AsyncNodes.OuterSingleton, PackageParams);
    }
    return Z_Registration_Info_UPackage__Script_AsyncNodes.OuterSingleton;
}
// Passes the address of the construct function instead of calling it, so registering at load time
// does not itself need the finished package.
static FRegisterCompiledInInfo Z_CompiledInDeferPackage_UPackage__Script_AsyncNodes(
    Z_Construct_UPackage__Script_AsyncNodes, TEXT("/Script/AsyncNodes"), Z_Registration_Info_UPackage__Script_AsyncNodes);
