#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

/** The outermost object: a named container of objects ("/Script/VornlexLib", "/Engine/Transient"). */
class COREUOBJECT_API UPackage : public UObject
{
    DECLARE_CLASS(UPackage, UObject, TEXT("/Script/CoreUObject"))
public:
    static void StaticRegisterNativesUPackage() {}

    /** The package's flags. */
    EPackageFlags GetPackageFlags() const { return PackageFlags; }
    /** True when any of Flags is set. */
    bool HasAnyPackageFlags(EPackageFlags Flags) const { return (PackageFlags & Flags) != 0; }
    /** Sets Flags in addition to the present ones. */
    void SetPackageFlags(EPackageFlags Flags) { PackageFlags |= Flags; }
    /** Clears Flags. */
    void ClearPackageFlags(EPackageFlags Flags) { PackageFlags &= ~Flags; }

    /** The package's GUID (for compiled-in packages: body and declarations checksums). */
    FGuid GetGuid() const { return Guid; }
    /** Sets the GUID. */
    void SetGuid(const FGuid& NewGuid) { Guid = NewGuid; }

private:
    EPackageFlags PackageFlags = PKG_None;
    FGuid Guid;
};
