// generated
#include "UObject/GeneratedCppIncludes.h"
static FPackageRegistrationInfo Z_Registration_Info_UPackage__Script_VornlexLib;
UPackage* Z_Construct_UPackage__Script_VornlexLib()
{
    // Builds the package on the first call only; later calls find OuterSingleton set and return
    // the same pointer.
    if (!Z_Registration_Info_UPackage__Script_VornlexLib.OuterSingleton)
    {
        // The nullptr and 0 pair means this package lists no delegate signatures to construct with
        // it.
        static const UECodeGen_Private::FPackageParams PackageParams = {
            "/Script/VornlexLib", nullptr, 0,
            PKG_CompiledIn, 0x9F29D476, 0x8B33187D };
        UECodeGen_Private::ConstructUPackage(Z_Registration_Info_UPackage__Script_VornlexLib.OuterSingleton, PackageParams);
    }
    return Z_Registration_Info_UPackage__Script_VornlexLib.OuterSingleton;
}
// Constructed during static initialization, which hands the constructor function over without
// calling it here.
static FRegisterCompiledInInfo Z_CompiledInDeferPackage_UPackage__Script_VornlexLib(
    Z_Construct_UPackage__Script_VornlexLib, TEXT("/Script/VornlexLib"), Z_Registration_Info_UPackage__Script_VornlexLib);
