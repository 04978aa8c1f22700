/*
 * Gathers the classes and enums that compiled code registers during static initialisation and
 * later turns them into live objects. The registration constructors only copy their input into a
 * pending list and a textual order log, so they need no object system yet.
 * ProcessNewlyLoadedUObjects then drains that list in passes over the whole batch: class objects,
 * enums, completion of the classes, default objects. What gets built is announced under its
 * package name. One registry holds all of this state, and each access to it happens under the
 * registration lock.
 */
#include "UObject/CompiledInRegistry.h"

#include "ObjectInternals.h"
#include "UObject/Class.h"
#include "UObject/Package.h"

#include <vector>

using namespace UE::CoreUObject::Private;

namespace
{
// The input of one constructor call. The info arrays are copied, because processing happens long
// after the constructor has returned.
struct FPendingRecord
{
    FString PackageName;
    std::vector<FClassRegisterCompiledInInfo> Classes;
    std::vector<FEnumRegisterCompiledInInfo> Enums;
};

// Filled during static initialisation, so it is a function-local object that is never destroyed.
struct FCompiledInRegistry
{
    std::vector<FPendingRecord> Pending;
    TArray<FString> RegistrationOrder;
    TArray<TPair<FString, FString>> Announced;
};

FCompiledInRegistry& GetRegistry()
{
    // Created on first use, so a registration from any translation unit finds it ready, whatever
    // order static initialisers run in.
    static FCompiledInRegistry* Registry = new FCompiledInRegistry();
    return *Registry;
}

// Builds one line of the order log: "Class /Script/Pkg.Foo" with a name, or just "Package
// /Script/Pkg" when Name is null.
FString Entry(const TCHAR* Kind, const FString& PackageName, const TCHAR* Name)
{
    FString Result(Kind);
    Result.AppendChar(u' ');
    Result += PackageName;
    if (Name)
    {
        Result.AppendChar(u'.');
        Result += FString(Name);
    }
    return Result;
}
} // namespace

FRegisterCompiledInInfo::FRegisterCompiledInInfo(const TCHAR* PackageName,
                                                 const FClassRegisterCompiledInInfo* ClassInfo, size_t NumClassInfo,
                                                 const FEnumRegisterCompiledInInfo* EnumInfo, size_t NumEnumInfo)
{
    TouchObjectThreadContext();
    std::lock_guard<FRegistrationLock> Guard(GetRegistrationLock());
    FCompiledInRegistry& Registry = GetRegistry();
    FPendingRecord Record;
    Record.PackageName = FString(PackageName);
    // A count of zero skips the loop, so the matching array pointer is then not read.
    for (size_t Index = 0; Index < NumClassInfo; ++Index)
    {
        Record.Classes.push_back(ClassInfo[Index]);
        Registry.RegistrationOrder.Add(Entry(TEXT("Class"), Record.PackageName, ClassInfo[Index].Name));
    }
    for (size_t Index = 0; Index < NumEnumInfo; ++Index)
    {
        Record.Enums.push_back(EnumInfo[Index]);
        Registry.RegistrationOrder.Add(Entry(TEXT("Enum"), Record.PackageName, EnumInfo[Index].Name));
    }
    Registry.Pending.push_back(std::move(Record));
}

FRegisterCompiledInInfo::FRegisterCompiledInInfo(UPackage* (*Construct)(), const TCHAR* PackageName,
                                                 FPackageRegistrationInfo& Info)
{
    TouchObjectThreadContext();
    std::lock_guard<FRegistrationLock> Guard(GetRegistrationLock());
    // A package only leaves a line in the order log; it puts nothing into Pending.
    GetRegistry().RegistrationOrder.Add(Entry(TEXT("Package"), FString(PackageName), nullptr));
}

void ProcessNewlyLoadedUObjects()
{
    std::lock_guard<FRegistrationLock> Guard(GetRegistrationLock());
    if (IsObjectSystemShutDown())
    {
        // Records still pending at this point stay in the list and are not built.
        return;
    }
    EnsureIntrinsicTypesConstructed();
    FCompiledInRegistry& Registry = GetRegistry();
    // Building may register more (it never does today), so drain until nothing is pending.
    while (!Registry.Pending.empty())
    {
        std::vector<FPendingRecord> Records;
        // Swapping leaves Pending empty, so a registration made while building goes there and
        // cannot invalidate the iteration over Records.
        Records.swap(Registry.Pending);
        for (const FPendingRecord& Record : Records)
        {
            // Every class object of the batch exists before the later passes run, so completing
            // one class can refer to a class from a later record.
            for (const FClassRegisterCompiledInInfo& Class : Record.Classes)
            {
                UClass* ClassObject = Class.InnerRegister();
                AnnounceCompiledInObject(Record.PackageName, ClassObject->GetName());
            }
        }
        for (const FPendingRecord& Record : Records)
        {
            for (const FEnumRegisterCompiledInInfo& Enum : Record.Enums)
            {
                UEnum* EnumObject = Enum.OuterRegister();
                AnnounceCompiledInObject(Record.PackageName, EnumObject->GetName());
            }
        }
        for (const FPendingRecord& Record : Records)
        {
            for (const FClassRegisterCompiledInInfo& Class : Record.Classes)
            {
                Class.OuterRegister();
            }
        }
        for (const FPendingRecord& Record : Records)
        {
            for (const FClassRegisterCompiledInInfo& Class : Record.Classes)
            {
                // Default objects come last, when each class of the batch has been through
                // OuterRegister.
                UObject* DefaultObject = Class.InnerRegister()->GetDefaultObject(true);
                if (DefaultObject)
                {
                    AnnounceCompiledInObject(Record.PackageName, DefaultObject->GetName());
                }
            }
        }
    }
}

TArray<FString> GetCompiledInRegistrationOrder()
{
    std::lock_guard<FRegistrationLock> Guard(GetRegistrationLock());
    // The copy is made while Guard still holds the lock, so callers can read it without locking.
    return GetRegistry().RegistrationOrder;
}

TArray<TPair<FString, FString>> GetAnnouncedCompiledInObjects()
{
    std::lock_guard<FRegistrationLock> Guard(GetRegistrationLock());
    return GetRegistry().Announced;
}

namespace UE::CoreUObject::Private
{
void AnnounceCompiledInObject(const FString& PackageName, const FString& ObjectName)
{
    // ProcessNewlyLoadedUObjects calls this with the lock already held, so the registration lock
    // must allow re-entry by the same thread.
    std::lock_guard<FRegistrationLock> Guard(GetRegistrationLock());
    GetRegistry().Announced.Add(TPair<FString, FString>(PackageName, ObjectName));
}
} // namespace UE::CoreUObject::Private
