/*
 * Implements the life of an object from creation through lookup to destruction.
 * StaticConstructObject_Internal reserves a name, allocates zeroed memory and an array slot, runs
 * the class constructor with an FObjectInitializer on a per-thread stack, and only then enters the
 * object in the name hash. Lookups by name go through that hash, while GetObjectsWithOuter and
 * GetObjectsOfClass scan the global array; both leave out unreachable objects. DestroyObjects
 * takes a batch, runs the destroy callbacks on all of it and then frees memory so that a class
 * outlives its instances. ShutdownObjectSystem sends every remaining object down that same path.
 */
#include "UObject/Object.h"

#include "HAL/UnrealMemory.h"
#include "Logging/LogMacros.h"
#include "ObjectInternals.h"
#include "UObject/Class.h"
#include "UObject/CodeGen.h"
#include "UObject/CompiledInRegistry.h"
#include "UObject/GCObject.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectThreadContext.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace UE::CoreUObject::Private
{
namespace
{
struct FNameKeyHash
{
    size_t operator()(const FName& Name) const { return GetTypeHash(Name); }
};

// Objects by name; each bucket holds every object of that name (any outer, any class).
struct FObjectHash
{
    std::mutex Lock;
    // A bucket is never left empty: UnhashObject removes it together with its last object.
    std::unordered_map<FName, std::vector<UObject*>, FNameKeyHash> ByName;
    // Outer and name of each object between its name check and its HashObject, so two threads cannot take one name.
    std::vector<std::pair<const UObject*, FName>> Reserved;
};

FObjectHash& GetObjectHash()
{
    // Never destroyed: objects may be unhashed during static destruction.
    static FObjectHash* Hash = new FObjectHash();
    return *Hash;
}

// Set once by ShutdownObjectSystem and not cleared again; from then on no object can be
// constructed.
std::atomic<bool> GObjectSystemShutDown{false};

bool IsPackageObject(const UObject* Object)
{
    return Object && Object->GetClass() && Object->GetClass()->IsChildOf(UPackage::StaticClass());
}

// A null Class means no restriction here, unlike IsA, which answers false for null.
bool ClassMatches(const UObject* Object, const UClass* Class)
{
    return !Class || Object->IsA(Class);
}
} // namespace

namespace
{
// This thread's holds of the registration lock, and whether the outermost one entered the async lock.
thread_local int32 GRegistrationLockDepth = 0;
// Decided on the outermost lock and read again on the outermost unlock, so both sides agree on
// whether the async lock was entered.
thread_local bool GIsRegistrationLockAsync = false;
} // namespace

// The same thread may lock again, as GetTransientPackage does through CreatePackage. Mutex is
// locked at each depth, but the async lock is entered only at depth zero.
void FRegistrationLock::lock()
{
    if (GRegistrationLockDepth == 0)
    {
        GIsRegistrationLockAsync = !IsInGameThreadForObjects();
        if (GIsRegistrationLockAsync)
        {
            // The async lock comes before Mutex: a worker that has to wait for a running
            // collection then waits without holding Mutex, which the game thread may need to
            // finish that collection.
            FGCCSyncObject::Get().LockAsync();
        }
    }
    Mutex.lock();
    ++GRegistrationLockDepth;
}

void FRegistrationLock::unlock()
{
    // The depth is lowered while Mutex is still held. Only the step from 1 to 0 leaves the async
    // lock, and only if the outermost lock entered it.
    const bool bLeaveAsync = --GRegistrationLockDepth == 0 && GIsRegistrationLockAsync;
    Mutex.unlock();
    if (bLeaveAsync)
    {
        FGCCSyncObject::Get().UnlockAsync();
    }
}

FRegistrationLock& GetRegistrationLock()
{
    static FRegistrationLock* Lock = new FRegistrationLock();
    return *Lock;
}

void HashObject(UObject* Object)
{
    FObjectHash& Hash = GetObjectHash();
    std::lock_guard<std::mutex> Guard(Hash.Lock);
    Hash.ByName[Object->GetFName()].push_back(Object);
}

// The bucket is found through the object's current name, so this must run while the object is
// still intact. An object that was never hashed is quietly ignored.
void UnhashObject(UObject* Object)
{
    FObjectHash& Hash = GetObjectHash();
    std::lock_guard<std::mutex> Guard(Hash.Lock);
    auto It = Hash.ByName.find(Object->GetFName());
    if (It == Hash.ByName.end())
    {
        return;
    }
    std::vector<UObject*>& Bucket = It->second;
    Bucket.erase(std::remove(Bucket.begin(), Bucket.end(), Object), Bucket.end());
    if (Bucket.empty())
    {
        Hash.ByName.erase(It);
    }
}

// The caller must hold Hash.Lock. Returns the first match in the bucket, so when several outers
// hold an object of that name, a search without an outer yields the one hashed earliest.
static UObject* FindObjectInHashLocked(FObjectHash& Hash, const UClass* Class, const UObject* Outer, FName Name,
                                       bool bExactOuter)
{
    auto It = Hash.ByName.find(Name);
    if (It == Hash.ByName.end())
    {
        return nullptr;
    }
    for (UObject* Object : It->second)
    {
        // A null Outer has two meanings: with bExactOuter it matches only objects that have no
        // outer, without it objects in any outer match.
        if ((bExactOuter || Outer) && Object->GetOuter() != Outer)
        {
            continue;
        }
        // Unreachable objects are still in the hash until their memory is freed. Skipping them
        // keeps them from being handed out and lets a new object take their name.
        if (Object->HasAnyInternalFlags(EInternalObjectFlags::Unreachable) || !ClassMatches(Object, Class))
        {
            continue;
        }
        return Object;
    }
    return nullptr;
}

UObject* FindObjectInHash(const UClass* Class, const UObject* Outer, FName Name, bool bExactOuter)
{
    FObjectHash& Hash = GetObjectHash();
    std::lock_guard<std::mutex> Guard(Hash.Lock);
    return FindObjectInHashLocked(Hash, Class, Outer, Name, bExactOuter);
}

// Checks and claims a name in one hold of the lock. After a true result the caller must reach
// HashReservedObject with the same Outer and Name, or the name stays taken. The class plays no
// part: two objects of different classes cannot share a name in one outer.
bool ReserveObjectName(const UObject* Outer, FName Name)
{
    FObjectHash& Hash = GetObjectHash();
    std::lock_guard<std::mutex> Guard(Hash.Lock);
    const std::pair<const UObject*, FName> Key(Outer, Name);
    if (FindObjectInHashLocked(Hash, nullptr, Outer, Name, true) ||
        std::find(Hash.Reserved.begin(), Hash.Reserved.end(), Key) != Hash.Reserved.end())
    {
        return false;
    }
    Hash.Reserved.push_back(Key);
    return true;
}

// Adds the object and drops its reservation in one hold of the lock. With a gap between the two
// steps, another thread could find neither and claim the same name.
void HashReservedObject(UObject* Object, const UObject* Outer, FName Name)
{
    FObjectHash& Hash = GetObjectHash();
    std::lock_guard<std::mutex> Guard(Hash.Lock);
    Hash.ByName[Object->GetFName()].push_back(Object);
    const auto Found =
        std::find(Hash.Reserved.begin(), Hash.Reserved.end(), std::pair<const UObject*, FName>(Outer, Name));
    if (Found != Hash.Reserved.end())
    {
        Hash.Reserved.erase(Found);
    }
}

// Appends to Out without clearing it, in any outer and of any class.
void FindObjectsWithName(FName Name, TArray<UObject*>& Out)
{
    FObjectHash& Hash = GetObjectHash();
    std::lock_guard<std::mutex> Guard(Hash.Lock);
    auto It = Hash.ByName.find(Name);
    if (It != Hash.ByName.end())
    {
        for (UObject* Object : It->second)
        {
            if (!Object->HasAnyInternalFlags(EInternalObjectFlags::Unreachable))
            {
                Out.Add(Object);
            }
        }
    }
}

// Properties of run-time (non-native) classes live past the C++ object; the object layer owns their values.
template<class FuncType>
static void ForEachScriptOwnedProperty(UClass* Class, FuncType Func)
{
    // Starts at the most derived class and stops at the first native one. From there up, the
    // members belong to the C++ constructor and destructor, and handling them here too would build
    // or destroy them twice.
    for (UClass* Current = Class; Current && !Current->HasAnyClassFlags(CLASS_Native);
         Current = Current->GetSuperClass())
    {
        for (FField* Field = Current->ChildProperties; Field; Field = Field->Next)
        {
            Func(static_cast<FProperty*>(Field));
        }
    }
}

// Frees one object. Its class must still be alive, because the property walk reads it;
// DestroyObjects arranges the order for that.
void DestroyObjectMemory(UObject* Object)
{
    UnhashObject(Object);
    if (UClass* Class = Object->GetClass())
    {
        ForEachScriptOwnedProperty(Class,
                                   [Object](FProperty* Property) { Property->DestroyValue_InContainer(Object); });
    }
    // Read before the destructor runs, since the object's members may not be used afterwards.
    const int32 Index = FObjectInternals::GetIndex(Object);
    Object->~UObject();
    // The slot is given up before the memory, so the array does not point at a block that the
    // allocator may already have handed out again.
    GUObjectArray.FreeIndex(Index);
    FMemory::Free(Object);
}

namespace
{
// How many class steps lead from an object to the class of classes (which is its own class); deeper chains than
// this do not occur, since only classes can have instances and a class's class is a UClass.
constexpr int32 MaxClassChainLength = 8;

// Counts class steps until an object is its own class. UClass itself gives 0, an ordinary class 1
// and an instance of that class 2. With a run-time class M derived from UClass, a class made from
// M gives 2 and its instance 3.
int32 ClassChainLength(const UObject* Object)
{
    int32 Length = 0;
    for (const UObject* Current = Object; Length < MaxClassChainLength; ++Length)
    {
        const UClass* const Class = Current->GetClass();
        if (!Class || Class == Current)
        {
            break;
        }
        Current = Class;
    }
    return Length;
}

// The order of the values is the order of freeing within a wave, because DestroyObjects walks its
// arrays by this index.
enum EDestructionKind
{
    DestroyAsInstance,
    DestroyAsPackage,
    DestroyAsField,
    DestroyAsClass,
    NumDestructionKinds
};

EDestructionKind DestructionKindOf(const UObject* Object)
{
    // UClass is itself a UField, so this test has to come first or classes would be sorted among
    // the plain fields.
    if (Object->IsA(UClass::StaticClass()))
    {
        return DestroyAsClass;
    }
    if (Object->IsA(UField::StaticClass()))
    {
        return DestroyAsField;
    }
    return Object->IsA(UPackage::StaticClass()) ? DestroyAsPackage : DestroyAsInstance;
}
} // namespace

// Both callers mark the batch Unreachable first, so name lookups and iteration no longer return
// its members while the callbacks run.
void DestroyObjects(const TArray<UObject*>& Objects)
{
    for (UObject* Object : Objects)
    {
        Object->SetFlags(RF_BeginDestroyed);
        Object->BeginDestroy();
    }
    // A second pass, so each object has had BeginDestroy before the first FinishDestroy. No memory
    // is freed until both passes are done, so callbacks can still reach other objects of the
    // batch.
    for (UObject* Object : Objects)
    {
        Object->SetFlags(RF_FinishDestroyed);
        Object->FinishDestroy();
    }

    // An object's class (and the class's properties) must outlive it, so memory is freed in waves: first the
    // objects no other object of the batch has as its class, then their classes, and so on up to the class of
    // classes. That holds however a class was made, also for the instance of a run-time class that derives from
    // UClass. Within a wave, instances go before packages, fields (functions, enums) and classes.
    TArray<UObject*> Waves[MaxClassChainLength + 1][NumDestructionKinds];
    // Sorting finishes before the first free, because it follows class pointers that may lead to
    // other objects of the batch.
    for (UObject* Object : Objects)
    {
        // Longer chains get lower indices and go first. With a limit of 8, an ordinary instance
        // (length 2) lands in wave 6, its class (1) in wave 7 and UClass (0) in wave 8.
        Waves[MaxClassChainLength - ClassChainLength(Object)][DestructionKindOf(Object)].Add(Object);
    }
    for (TArray<UObject*>(&Wave)[NumDestructionKinds] : Waves)
    {
        for (TArray<UObject*>& Kind : Wave)
        {
            for (UObject* Object : Kind)
            {
                DestroyObjectMemory(Object);
            }
        }
    }
}

bool IsObjectSystemShutDown()
{
    return GObjectSystemShutDown;
}

void* GetInitializerObject(const FObjectInitializer& X)
{
    return X.GetObj();
}

bool IsClassChildOf(const UClass* Class, const UClass* Base)
{
    return Class && Class->IsChildOf(Base);
}
} // namespace UE::CoreUObject::Private

using namespace UE::CoreUObject::Private;

// One stack per thread, so objects built at the same time on different threads do not see each
// other's initializer. It is a stack because a constructor may itself create objects.
std::vector<FObjectInitializer*>& FObjectInitializerStack::Get()
{
    thread_local std::vector<FObjectInitializer*> Stack;
    return Stack;
}

FObjectInitializer::FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName,
                                       EObjectFlags InFlags, int32 InInternalIndex)
    : Obj(InObj), Class(InClass), Outer(InOuter), Name(InName), Flags(InFlags), InternalIndex(InInternalIndex)
{
}

// Gives the innermost initializer of this thread. The check fires when no construction is under
// way, for example for a UObject made as a local variable.
FObjectInitializer& FObjectInitializer::Get()
{
    FObjectInitializer* Top = GetIfAny();
    checkf(Top, "a UObject is constructed outside NewObject");
    return *Top;
}

FObjectInitializer* FObjectInitializer::GetIfAny()
{
    std::vector<FObjectInitializer*>& Stack = FObjectInitializerStack::Get();
    return Stack.empty() ? nullptr : Stack.back();
}

UObject::UObject()
{
    InitFromInitializer(FObjectInitializer::Get());
}

UObject::UObject(const FObjectInitializer& Initializer)
{
    InitFromInitializer(Initializer);
}

void UObject::InitFromInitializer(const FObjectInitializer& Initializer)
{
    // Catches an object made by other means inside another object's constructor: an initializer is
    // then on the stack, but it belongs to a different address.
    checkf(Initializer.GetObj() == this, "a UObject is constructed outside NewObject");
    ObjectFlags = Initializer.GetFlags();
    InternalIndex = Initializer.GetInternalIndex();
    ClassPrivate = Initializer.GetClass();
    NamePrivate = Initializer.GetName();
    OuterPrivate = Initializer.GetOuter();
}

UObject::~UObject() = default;

static FClassRegistrationInfo Z_Registration_Info_UClass_UObject;

// Returns the class object from InnerSingleton and creates it on the first call.
// Z_Construct_UClass_UObject is the separate second step, which completes the class and fills
// OuterSingleton.
UClass* UObject::GetPrivateStaticClass()
{
    if (UClass* Existing = LoadSingleton(Z_Registration_Info_UClass_UObject.InnerSingleton))
    {
        return Existing;
    }
    GetPrivateStaticClassBody(StaticPackage(), TEXT("Object"), Z_Registration_Info_UClass_UObject.InnerSingleton,
                              &UObject::StaticRegisterNativesUObject, sizeof(UObject), alignof(UObject),
                              &UObject::__DefaultConstructor, nullptr);
    return Z_Registration_Info_UClass_UObject.InnerSingleton;
}

UClass* UObject::StaticClass()
{
    return GetPrivateStaticClass();
}

const TCHAR* UObject::StaticPackage()
{
    return TEXT("/Script/CoreUObject");
}

void UObject::__DefaultConstructor(const FObjectInitializer& X)
{
    // Placement new: the memory and the array slot already exist, and this only runs the
    // constructor in them.
    new (X.GetObj()) UObject(X);
}

UClass* Z_Construct_UClass_UObject_NoRegister()
{
    return UObject::StaticClass();
}

UClass* Z_Construct_UClass_UObject()
{
    if (!Z_Registration_Info_UClass_UObject.OuterSingleton)
    {
        static const UECodeGen_Private::FClassParams ClassParams = {
            &UObject::StaticClass,
            nullptr,
            0,
            nullptr,
            0,
            nullptr,
            0,
            CLASS_Native | CLASS_Intrinsic | CLASS_MatchedSerializers};
        UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_UObject.OuterSingleton, ClassParams);
    }
    return Z_Registration_Info_UClass_UObject.OuterSingleton;
}

template<>
UClass* StaticClass<UObject>()
{
    return UObject::StaticClass();
}

FString UObject::GetName() const
{
    return NamePrivate.ToString();
}

// Returns the outermost object, cast without a check. That holds because
// StaticConstructObject_Internal puts an object without an outer into the transient package unless
// it is a package itself.
UPackage* UObject::GetPackage() const
{
    const UObject* Top = this;
    while (Top->OuterPrivate)
    {
        Top = Top->OuterPrivate;
    }
    return static_cast<UPackage*>(const_cast<UObject*>(Top));
}

// Builds the path from the outside in, in the form StaticFindObject reads. For Deeper in Inner in
// Outer in package /Script/Pkg the result is "/Script/Pkg.Outer:Inner.Deeper"; only Inner gets the
// ':', as its outer sits directly in a package.
FString UObject::GetPathName() const
{
    if (!OuterPrivate)
    {
        return GetName();
    }
    FString Result = OuterPrivate->GetPathName();
    // A subobject of a top-level object is separated by ':', every other level by '.'.
    const bool bSubobject =
        OuterPrivate->OuterPrivate && !IsPackageObject(OuterPrivate) && IsPackageObject(OuterPrivate->OuterPrivate);
    Result.AppendChar(bSubobject ? u':' : u'.');
    Result += GetName();
    return Result;
}

FString UObject::GetFullName() const
{
    FString Result = ClassPrivate ? ClassPrivate->GetName() : FString(TEXT("None"));
    Result.AppendChar(u' ');
    Result += GetPathName();
    return Result;
}

// False for a null SomeBase, and also for an object whose class is not set yet.
bool UObject::IsA(const UClass* SomeBase) const
{
    return ClassPrivate && SomeBase && ClassPrivate->IsChildOf(SomeBase);
}

// Internal flags live in the object's slot of the global array, not in the object, so this gives
// false when the index has no slot.
bool UObject::HasAnyInternalFlags(EInternalObjectFlags Flags) const
{
    const FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex);
    return Item && Item->HasAnyFlags(Flags);
}

void UObject::AtomicallySetInternalFlags(EInternalObjectFlags Flags) const
{
    if (FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex))
    {
        Item->SetFlags(Flags);
    }
}

void UObject::AtomicallyClearInternalFlags(EInternalObjectFlags Flags) const
{
    if (FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex))
    {
        Item->ClearFlags(Flags);
    }
}

// Rooting is a flag and not a count: after two calls, a single RemoveFromRoot is enough to let the
// object be collected.
void UObject::AddToRoot()
{
    AtomicallySetInternalFlags(EInternalObjectFlags::RootSet);
}

void UObject::RemoveFromRoot()
{
    AtomicallyClearInternalFlags(EInternalObjectFlags::RootSet);
}

bool UObject::IsRooted() const
{
    return HasAnyInternalFlags(EInternalObjectFlags::RootSet);
}

bool UObject::IsValidLowLevel() const
{
    const FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex);
    // The slot must still point back at this very object, which fails once the index has been
    // given to another one. The test reads the object's own members, so the memory must still be
    // readable.
    return Item && Item->GetObject() == this && ClassPrivate != nullptr;
}

void UObject::PostInitProperties() {}

void UObject::BeginDestroy() {}

void UObject::FinishDestroy() {}

// Passes the question outward through the outers and gives null if the top is reached without an
// answer.
UWorld* UObject::GetWorld() const
{
    return OuterPrivate ? OuterPrivate->GetWorld() : nullptr;
}

void UObject::AddReferencedObjects(FReferenceCollector& Collector) {}

UFunction* UObject::FindFunction(FName InName) const
{
    return ClassPrivate ? ClassPrivate->FindFunctionByName(InName) : nullptr;
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
    UFunction* Function = FindFunction(InName);
    checkf(Function, "function %s not found on %s", TCHAR_TO_UTF8(*InName.ToString()), TCHAR_TO_UTF8(*GetFullName()));
    return Function;
}

// Creating objects.

namespace
{
// Tries ClassName_Number with a fresh number from the class each time, for instance Foo_3 and then
// Foo_4 if Foo_3 is taken in that outer. The returned name is already reserved, so the caller must
// not reserve it again.
FName MakeUniqueObjectName(UObject* Outer, UClass* Class)
{
    const FString Base = Class->GetName();
    for (;;)
    {
        FString Candidate = Base;
        Candidate.AppendChar(u'_');
        Candidate += FString::FromInt(Class->AllocateNameNumber());
        const FName Name(Candidate);
        if (ReserveObjectName(Outer, Name))
        {
            return Name;
        }
    }
}
} // namespace

// Creates an object of any class. Returns null after shutdown, for an abstract class or for a name
// already taken; these exits come before any memory or slot is allocated.
UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
    UClass* Class = const_cast<UClass*>(Params.Class);
    checkf(Class, "StaticConstructObject_Internal: no class");
    if (GObjectSystemShutDown)
    {
        return nullptr;
    }
    // A worker must not make objects while a collection runs on the game thread.
    std::optional<FGCScopeGuard> GCGuard;
    const bool bOffGameThread = !IsInGameThreadForObjects();
    if (bOffGameThread)
    {
        // The guard stays until the function returns, so a collection cannot start between
        // allocating the slot and finishing the object.
        GCGuard.emplace();
    }

    UObject* Outer = Params.Outer;
    // Packages are exempt because the transient package is made through this function as well;
    // giving it a default outer would ask for itself without end.
    if (!Outer && !Class->IsChildOf(UPackage::StaticClass()))
    {
        Outer = GetTransientPackage();
    }
    // An abstract class still needs its default object, so only other instances are refused.
    if (Class->HasAnyClassFlags(CLASS_Abstract) && !(Params.SetFlags & RF_ClassDefaultObject))
    {
        UE_LOG(LogObject, Error, "cannot make an object of abstract class %s", TCHAR_TO_UTF8(*Class->GetName()));
        return nullptr;
    }
    FName Name = Params.Name;
    if (Name.IsNone())
    {
        // Both branches leave Name reserved in Outer until HashReservedObject runs near the end.
        Name = MakeUniqueObjectName(Outer, Class);
    }
    else if (!ReserveObjectName(Outer, Name))
    {
        UE_LOG(LogObject, Error, "an object named %s already exists in %s", TCHAR_TO_UTF8(*Name.ToString()),
               Outer ? TCHAR_TO_UTF8(*Outer->GetPathName()) : "(no outer)");
        return nullptr;
    }

    // At least the size of a UObject, because the fallback constructor below builds one in this
    // block whatever the class reports.
    const int32 Size = std::max<int32>(Class->GetPropertiesSize(), static_cast<int32>(sizeof(UObject)));
    const int32 Alignment = std::max<int32>(Class->GetMinAlignment(), static_cast<int32>(alignof(UObject)));
    void* Memory = FMemory::Malloc(static_cast<SIZE_T>(Size), static_cast<uint32>(Alignment));
    // Members that no constructor sets, such as those of run-time classes, start out as zero
    // bytes.
    FMemory::Memzero(Memory, static_cast<SIZE_T>(Size));
    UObject* Object = static_cast<UObject*>(Memory);

    // The root request is taken out of the object's own flags and becomes the internal RootSet
    // flag of the slot, which is where IsRooted and the collector look.
    const EObjectFlags Flags = Params.SetFlags & ~RF_MarkAsRootSet;
    // The slot is visible to every thread from here on; iteration must not read the object before it is built.
    EInternalObjectFlags InternalFlags = EInternalObjectFlags::PendingConstruction;
    if (bOffGameThread)
    {
        // The collector treats Async objects as roots. One made on a worker therefore survives
        // collections for as long as it carries this flag, even when nothing refers to it yet.
        InternalFlags |= EInternalObjectFlags::Async;
    }
    if (Params.SetFlags & RF_MarkAsRootSet)
    {
        InternalFlags |= EInternalObjectFlags::RootSet;
    }
    const int32 Index = GUObjectArray.AllocateIndex(Object, InternalFlags);

    FObjectInitializer Initializer(Object, Class, Outer, Name, Flags, Index);
    {
        // Lets constructors that take no initializer find this one through
        // FObjectInitializer::Get. The scope ends before the property values are set, so the stack
        // again shows the enclosing construction, if there is one.
        FScopedInitializer Scope(Initializer);
        UClass::ClassConstructorType Constructor =
            Class->ClassConstructor ? Class->ClassConstructor : &UObject::__DefaultConstructor;
        Constructor(Initializer);
    }

    // Values of run-time class properties start as the default object's (or as defaults for the default object).
    UObject* DefaultObject = (Flags & RF_ClassDefaultObject) ? nullptr : Class->GetDefaultObject(false);
    ForEachScriptOwnedProperty(Class,
                               [Object, DefaultObject](FProperty* Property)
                               {
                                   // Each value is initialised before it is copied over, since the
                                   // copy assigns to an existing value. Without a default object
                                   // the initialised value stays.
                                   Property->InitializeValue_InContainer(Object);
                                   if (DefaultObject)
                                   {
                                       Property->CopyCompleteValue_InContainer(Object, DefaultObject);
                                   }
                               });

    // Needs the InternalIndex that the constructor stored. From here on iteration returns the
    // object, now that its property values are in place.
    Object->AtomicallyClearInternalFlags(EInternalObjectFlags::PendingConstruction);
    HashReservedObject(Object, Outer, Name);
    // Runs when the object is in the hash, so an override can already find it by name.
    Object->PostInitProperties();
    return Object;
}

UObject* UE::CoreUObject::Private::GetTransientOuter()
{
    return GetTransientPackage();
}

UPackage* GetTransientPackage()
{
    // Every NewObject without an outer asks for it, from any thread: made once, then read without the lock.
    static std::atomic<UPackage*> TransientPackage{nullptr};
    if (GObjectSystemShutDown)
    {
        return nullptr;
    }
    if (UPackage* Existing = TransientPackage.load(std::memory_order_acquire))
    {
        // The acquire load pairs with the release store below, so a thread that sees the pointer
        // also sees the finished, rooted package.
        return Existing;
    }
    std::lock_guard<FRegistrationLock> Guard(GetRegistrationLock());
    // Checked again under the lock, because another thread may have made the package while this
    // one was waiting.
    if (!TransientPackage.load(std::memory_order_relaxed))
    {
        UPackage* Package = CreatePackage(TEXT("/Engine/Transient"));
        // Rooted before it is published, since nothing else has to refer to it and a collection
        // would otherwise free it.
        Package->AddToRoot();
        TransientPackage.store(Package, std::memory_order_release);
    }
    return TransientPackage.load(std::memory_order_relaxed);
}

// Returns the existing package of that name or makes one. The lock joins the search and the
// creation; without it two threads could both find nothing, and the second would get null because
// the name is taken.
UPackage* CreatePackage(const TCHAR* PackageName)
{
    std::lock_guard<FRegistrationLock> Guard(GetRegistrationLock());
    if (UPackage* Existing = FindPackage(PackageName))
    {
        return Existing;
    }
    return NewObject<UPackage>(nullptr, UPackage::StaticClass(), FName(PackageName), RF_Public);
}

UPackage* FindPackage(const TCHAR* PackageName)
{
    // Null outer plus exact match: only a top-level package is found, not an object of the same
    // name further down.
    return static_cast<UPackage*>(FindObjectInHash(UPackage::StaticClass(), nullptr, FName(PackageName), true));
}

UObject* StaticFindObjectFast(UClass* Class, UObject* Outer, FName Name)
{
    if (Name.IsNone())
    {
        return nullptr;
    }
    // A null Outer searches all outers here, because the match is not exact.
    return FindObjectInHash(Class, Outer, Name, false);
}

namespace
{
/** Walks down from Outer through the '.'-separated names of Path; only the last one must be of Class. */
UObject* FindObjectByDottedPath(UClass* Class, UObject* Outer, const FString& Path)
{
    TArray<FString> Parts;
    Path.ParseIntoArray(Parts, TEXT("."), true);
    UObject* Current = Outer;
    // A level that is not found ends the walk with null. Going on with a null outer would search
    // the top-level objects instead.
    for (int32 Index = 0; Current && Index < Parts.Num(); ++Index)
    {
        const bool bLast = Index == Parts.Num() - 1;
        // The levels in between may be of any class, since they only lead to the last one.
        Current = FindObjectInHash(bLast ? Class : nullptr, Current, FName(Parts[Index]), true);
    }
    return Current;
}
} // namespace

UObject* StaticFindObject(UClass* Class, UObject* Outer, const TCHAR* Name)
{
    if (!Name || !*Name)
    {
        return nullptr;
    }
    FString Path(Name);
    if (Outer)
    {
        // A dotted name inside an outer walks down from it.
        return FindObjectByDottedPath(Class, Outer, Path);
    }

    int32 DotIndex = INDEX_NONE;
    int32 ColonIndex = INDEX_NONE;
    Path.FindChar(u'.', DotIndex);
    Path.FindChar(u':', ColonIndex);
    if (DotIndex == INDEX_NONE && ColonIndex == INDEX_NONE)
    {
        // A bare name is tried as a package first and then as an object in any outer. A package of
        // the wrong class does not end the search.
        if (UPackage* Package = FindPackage(*Path))
        {
            if (!Class || Package->IsA(Class))
            {
                return Package;
            }
        }
        return FindObjectInHash(Class, nullptr, FName(Path), false);
    }

    // "/Script/Pkg.Outer:Inner.Deeper": the package, then each level.
    const int32 Split =
        (DotIndex == INDEX_NONE) ? ColonIndex : (ColonIndex == INDEX_NONE ? DotIndex : std::min(DotIndex, ColonIndex));
    // For "/Script/Pkg.Outer:Inner.Deeper" the '.' is at 11 and the ':' at 17, so Split is 11.
    // Left gives "/Script/Pkg", and the rest becomes "Outer.Inner.Deeper". If the package does not
    // exist, the walk starts from null and returns null.
    UObject* const Package = FindPackage(*Path.Left(Split));
    FString Rest = Path.RightChop(Split + 1);
    Rest.ReplaceInline(TEXT(":"), TEXT("."));
    return FindObjectByDottedPath(Class, Package, Rest);
}

// Objects about to be destroyed, and objects another thread is still constructing.
static constexpr EInternalObjectFlags SkippedByIteration =
    EInternalObjectFlags::Unreachable | EInternalObjectFlags::PendingConstruction;

// Direct children only, appended to Out. A null Outer lists the objects that have none. The slot
// count is read once, so slots added during the scan are not visited.
void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Out)
{
    const int32 Num = GUObjectArray.GetObjectArrayNum();
    for (int32 Index = 0; Index < Num; ++Index)
    {
        const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
        UObject* Object = Item ? Item->GetObject() : nullptr;
        if (Object && !Item->HasAnyFlags(SkippedByIteration) && Object->GetClass() && Object->GetOuter() == Outer)
        {
            Out.Add(Object);
        }
    }
}

// Includes objects of derived classes. A null Class finds nothing, because IsA is false for null.
void GetObjectsOfClass(const UClass* Class, TArray<UObject*>& Out)
{
    const int32 Num = GUObjectArray.GetObjectArrayNum();
    for (int32 Index = 0; Index < Num; ++Index)
    {
        const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
        UObject* Object = Item ? Item->GetObject() : nullptr;
        if (Object && !Item->HasAnyFlags(SkippedByIteration) && Object->IsA(Class))
        {
            Out.Add(Object);
        }
    }
}

namespace
{
// Tries the name as given and then once more without its first letter, if that is one of Prefixes.
// The full name goes first, so a class called "Actor" is found as it stands and does not lose its
// 'A'.
template<class T>
T* FindReflectionObjectByName(const FString& NameWithoutPrefix, const TCHAR* Prefixes)
{
    TArray<UObject*> Found;
    FindObjectsWithName(FName(NameWithoutPrefix), Found);
    for (UObject* Object : Found)
    {
        if (Object->IsA(T::StaticClass()))
        {
            return static_cast<T*>(Object);
        }
    }
    // A name given with its C++ prefix ("UVX_Math", "FVector").
    if (NameWithoutPrefix.Len() > 1 && Prefixes)
    {
        for (const TCHAR* Prefix = Prefixes; *Prefix; ++Prefix)
        {
            if (NameWithoutPrefix[0] == *Prefix)
            {
                // Null prefixes stop the second call from removing another letter, so at most one
                // is dropped.
                return FindReflectionObjectByName<T>(NameWithoutPrefix.RightChop(1), nullptr);
            }
        }
    }
    return nullptr;
}
} // namespace

UClass* FindClassByName(const FString& NameWithoutPrefix)
{
    // Each character is a prefix of its own: 'U' or 'A', not the pair.
    return FindReflectionObjectByName<UClass>(NameWithoutPrefix, TEXT("UA"));
}

UScriptStruct* FindStructByName(const FString& NameWithoutPrefix)
{
    return FindReflectionObjectByName<UScriptStruct>(NameWithoutPrefix, TEXT("F"));
}

UEnum* FindEnumByName(const FString& Name)
{
    return FindReflectionObjectByName<UEnum>(Name, nullptr);
}

// Destroys every object, rooted or not. A second call returns at once.
void ShutdownObjectSystem()
{
    std::lock_guard<FRegistrationLock> Guard(GetRegistrationLock());
    if (GObjectSystemShutDown)
    {
        return;
    }
    // Set before anything is destroyed, so a destroy callback that tries to make an object gets
    // null and adds nothing to the array being emptied.
    GObjectSystemShutDown = true;

    TArray<UObject*> Objects;
    {
        std::lock_guard<std::mutex> ArrayGuard(GUObjectArray.GetLock());
        const int32 Num = GUObjectArray.GetObjectArrayNum();
        for (int32 Index = 0; Index < Num; ++Index)
        {
            FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
            if (UObject* Object = Item ? Item->GetObject() : nullptr)
            {
                // The whole array is marked before the first callback runs, so lookups made during
                // destruction find none of these objects. The array lock is released again before
                // DestroyObjects.
                Item->SetFlags(EInternalObjectFlags::Unreachable);
                Objects.Add(Object);
            }
        }
    }
    DestroyObjects(Objects);
    // Last, because freeing each object still gives its index back to the array.
    GUObjectArray.ShutdownArray();
}
