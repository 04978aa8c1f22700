#pragma once

// Registration records of compiled-in reflection data. Generated code declares them as static objects,
// so they arrive during static initialisation (in link order); ProcessNewlyLoadedUObjects turns the pending
// records into objects at engine boot.

#include "CoreMinimal.h"

class UClass;
class UEnum;
class UPackage;
class UScriptStruct;

/** The two singletons of a compiled-in class: the class object (Inner) and the fully built class (Outer). */
struct FClassRegistrationInfo
{
    UClass* InnerSingleton = nullptr;
    UClass* OuterSingleton = nullptr;
};

/** The singletons of a compiled-in enum. */
struct FEnumRegistrationInfo
{
    UEnum* InnerSingleton = nullptr;
    UEnum* OuterSingleton = nullptr;
};

/** The singletons of a compiled-in struct. */
struct FStructRegistrationInfo
{
    UScriptStruct* InnerSingleton = nullptr;
    UScriptStruct* OuterSingleton = nullptr;
};

/** The singletons of a compiled-in package. */
struct FPackageRegistrationInfo
{
    UPackage* InnerSingleton = nullptr;
    UPackage* OuterSingleton = nullptr;
};

/** A class of a header's registration record. */
struct FClassRegisterCompiledInInfo
{
    /** Builds the class fully (Z_Construct_UClass_X). */
    UClass* (*OuterRegister)();
    /** Builds the class object (X::StaticClass). */
    UClass* (*InnerRegister)();
    /** The C++ class name, e.g. "UVX_Math". */
    const TCHAR* Name;
    FClassRegistrationInfo* Info;
};

/** An enum of a header's registration record. */
struct FEnumRegisterCompiledInInfo
{
    /** Builds the enum (X_StaticEnum). */
    UEnum* (*OuterRegister)();
    /** The enum name. */
    const TCHAR* Name;
    FEnumRegistrationInfo* Info;
};

/** A header's (or a package's) registration record; constructing it registers it. */
struct COREUOBJECT_API FRegisterCompiledInInfo
{
    /** Registers the classes and enums of one header of package PackageName. */
    FRegisterCompiledInInfo(const TCHAR* PackageName, const FClassRegisterCompiledInInfo* ClassInfo,
                            size_t NumClassInfo, const FEnumRegisterCompiledInInfo* EnumInfo, size_t NumEnumInfo);
    /** Notes the package's record (the package itself is built on demand by its classes and enums). */
    FRegisterCompiledInInfo(UPackage* (*Construct)(), const TCHAR* PackageName, FPackageRegistrationInfo& Info);
};

/**
 * Builds what the registered records describe and what has not been built yet: for the pending records, in
 * registration order, the class objects, then the enums, then the full classes, then their default objects.
 * Called by engine boot and again after late registrations; does nothing when nothing is pending.
 */
COREUOBJECT_API void ProcessNewlyLoadedUObjects();

/**
 * Every registration in the order the records arrived: "Class /Script/Mod.UName", "Enum /Script/Mod.Name",
 * "Package /Script/Mod".
 */
COREUOBJECT_API TArray<FString> GetCompiledInRegistrationOrder();

/** The objects the loader announced while building registrations: (package name, object name) pairs. */
COREUOBJECT_API TArray<TPair<FString, FString>> GetAnnouncedCompiledInObjects();
