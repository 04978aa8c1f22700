/*
 * Runs CollectGarbage over small object graphs and checks, through weak pointers, which objects
 * are destroyed and which survive. The fixture roots a package named after the running test; an
 * outer does not keep its contents, so that root protects nothing created inside the package. The
 * kinds of reference are covered by a table of cases sharing one loop: keep, collect, drop,
 * collect again. Other tests run worker threads beside the collector, with atomics as signals, and
 * join the workers before checking results.
 */
#include "ObjectTestTypes.h"

#include "Logging/LogMacros.h"
#include "UObject/Class.h"
#include "UObject/GCObject.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace
{
class GarbageCollectionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const FString Name =
            FString(TEXT("/Temp/GC_")) + FString(testing::UnitTest::GetInstance()->current_test_info()->name());
        Package = CreatePackage(*Name);
        Package->AddToRoot();
    }

    void TearDown() override { Package->RemoveFromRoot(); }

    UPackage* Package = nullptr;
};

// Reports one raw pointer to the collector for as long as this object exists. FGCObject registers
// itself on construction and unregisters on destruction, so destroying the referencer is what
// drops the reference.
class FTestReferencer final : public FGCObject
{
public:
    explicit FTestReferencer(UObject* InObject) : Object(InObject) {}
    void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Object); }
    FString GetReferencerName() const override { return FString(TEXT("FTestReferencer")); }

    UObject* Object;
};

// A run-time struct holding an object, inside a run-time class: the path graph variables take.
UClass* MakeClassWithStructOfObject(UPackage* Package, FStructProperty*& OutHolder)
{
    UScriptStruct* Struct = NewObject<UScriptStruct>(Package, UScriptStruct::StaticClass(), FName(TEXT("RefHolder")));
    Struct->AddProperty(new FIntProperty(Struct, FName(TEXT("Weight")), CPF_None));
    Struct->AddProperty(new FObjectProperty(Struct, FName(TEXT("Target")), CPF_None, 0, UObject::StaticClass()));
    Struct->StaticLink();
    UClass* Class = CreateScriptClass(UObject::StaticClass(), Package, FName(TEXT("StructHolderClass")));
    OutHolder = new FStructProperty(Class, FName(TEXT("Holder")), CPF_None, 0, Struct);
    Class->AddProperty(OutHolder);
    Class->StaticLink();
    return Class;
}

// One way of keeping an object alive. Keep returns its undo step as a closure, so whatever the
// case depends on, such as a hook handle or a shared pointer, lives on between the two
// collections.
struct FKeepCase
{
    const char* Label;
    // Makes Target reachable (Holder is rooted); returns what undoes it.
    std::function<std::function<void()>(UPackage* Package, UObjTestNode* Holder, UObject* Target)> Keep;
    EObjectFlags KeepFlags = RF_NoFlags;
};

std::vector<FKeepCase> KeepCases()
{
    return {
        {"root set",
         [](UPackage*, UObjTestNode*, UObject* Target)
         {
             Target->AddToRoot();
             return std::function<void()>([Target] { Target->RemoveFromRoot(); });
         }},
        {"object property",
         [](UPackage*, UObjTestNode* Holder, UObject* Target)
         {
             Holder->Ref = Target;
             return std::function<void()>([Holder] { Holder->Ref = nullptr; });
         }},
        {"array property",
         [](UPackage*, UObjTestNode* Holder, UObject* Target)
         {
             // A null entry comes first, so the collector must pass over it and still reach the
             // element behind it.
             Holder->Children = {nullptr, Target};
             return std::function<void()>([Holder] { Holder->Children.Empty(); });
         }},
        {"map property",
         [](UPackage*, UObjTestNode* Holder, UObject* Target)
         {
             Holder->Named.Add(FString(TEXT("target")), Target);
             return std::function<void()>([Holder] { Holder->Named.Empty(); });
         }},
        {"native reference",
         [](UPackage*, UObjTestNode* Holder, UObject* Target)
         {
             Holder->NativeRef = Target;
             return std::function<void()>([Holder] { Holder->NativeRef = nullptr; });
         }},
        {"outer of a kept object",
         [](UPackage*, UObjTestNode*, UObject* Target)
         {
             UObject* Inner = NewObject<UObjTestNode>(Target);
             Inner->AddToRoot();
             return std::function<void()>([Inner] { Inner->RemoveFromRoot(); });
         }},
        {"struct in a run-time class",
         [](UPackage* Package, UObjTestNode*, UObject* Target)
         {
             FStructProperty* Holder = nullptr;
             UObject* Instance = NewObject<UObject>(Package, MakeClassWithStructOfObject(Package, Holder));
             Instance->AddToRoot();
             // The value is reached in two steps: from the instance to the struct inside it, then
             // from the struct to Target. TargetProperty's offset counts from the start of the
             // struct, so applying it to Instance directly would address the wrong memory.
             FProperty* TargetProperty = Holder->Struct->FindPropertyByName(FName(TEXT("Target")));
             uint8* HolderValue = Holder->ContainerPtrToValuePtr<uint8>(Instance);
             *TargetProperty->ContainerPtrToValuePtr<UObject*>(HolderValue) = Target;
             return std::function<void()>([Instance] { Instance->RemoveFromRoot(); });
         }},
        {"FGCObject",
         [](UPackage*, UObjTestNode*, UObject* Target)
         {
             // Once Keep has returned, the closure holds the sole shared pointer to the
             // referencer, so reset destroys it and ends the reporting.
             auto Referencer = std::make_shared<FTestReferencer>(Target);
             return std::function<void()>([Referencer]() mutable { Referencer.reset(); });
         }},
        {"TStrongObjectPtr",
         [](UPackage*, UObjTestNode*, UObject* Target)
         {
             auto Strong = std::make_shared<TStrongObjectPtr<UObject>>(Target);
             return std::function<void()>([Strong] { Strong->Reset(); });
         }},
        {"root hook",
         [](UPackage*, UObjTestNode*, UObject* Target)
         {
             const int32 Handle = FGCRootHooks::Add(
                 [Target](FReferenceCollector& Collector)
                 {
                     // Target is const inside this non-mutable lambda, so a local copy gives the
                     // collector a plain UObject* to work on.
                     UObject* Reported = Target;
                     Collector.AddReferencedObject(Reported);
                 });
             return std::function<void()>([Handle] { FGCRootHooks::Remove(Handle); });
         }},
        {"keep flags",
         [](UPackage*, UObjTestNode*, UObject* Target)
         {
             // The flag counts only because the case also hands RF_Standalone to CollectGarbage.
             // The second collection gets the same argument, so it is clearing the flag on Target
             // that lets the object go.
             Target->SetFlags(RF_Standalone);
             return std::function<void()>([Target] { Target->ClearFlags(RF_Standalone); });
         },
         RF_Standalone},
    };
}

// Of the four leaves, Kept is rooted and its Ref holds another, so those two survive. WeakFirst's
// leaf has no referrer and WeakSecond's merely has Kept as its outer, so both go: DestroyedBefore
// + 2.
TEST_F(GarbageCollectionTest, UnreachableObjectsAreDestroyedAndWeakPointersCleared)
{
    // The counter is static and other tests destroy leaves too, so only its growth during this
    // test means anything.
    const int32 DestroyedBefore = UObjTestLeaf::DestroyedCount;
    UObjTestLeaf* Kept = NewObject<UObjTestLeaf>(Package);
    Kept->AddToRoot();
    const TWeakObjectPtr<UObjTestLeaf> WeakFirst(NewObject<UObjTestLeaf>(Package));
    const TWeakObjectPtr<UObjTestLeaf> WeakSecond(NewObject<UObjTestLeaf>(Kept));
    Kept->Ref = NewObject<UObjTestLeaf>(Package);

    CollectGarbage();
    Kept->RemoveFromRoot();
    const TWeakObjectPtr<UObjTestLeaf> WeakKept(Kept);

    EXPECT_FALSE(WeakFirst.IsValid());
    EXPECT_TRUE(WeakFirst.IsStale());
    EXPECT_EQ(WeakFirst.Get(), nullptr);
    EXPECT_FALSE(WeakSecond.IsValid()) << "an outer does not keep what it contains";
    EXPECT_EQ(UObjTestLeaf::DestroyedCount, DestroyedBefore + 2);
    EXPECT_TRUE(WeakKept.IsValid());
    EXPECT_FALSE(Kept->bBeganDestroy);
}

TEST_F(GarbageCollectionTest, EveryKindOfReferenceKeepsItsTargetUntilDropped)
{
    for (const FKeepCase& Case : KeepCases())
    {
        SCOPED_TRACE(Case.Label);
        UObjTestNode* Holder = NewObject<UObjTestNode>(Package);
        // Holder stays rooted until after the second collection, so Target dies because its
        // reference was dropped and not because the object holding it died.
        Holder->AddToRoot();
        UObject* Target = NewObject<UObjTestLeaf>(Package);
        const FWeakObjectPtr WeakTarget(Target);
        const std::function<void()> Release = Case.Keep(Package, Holder, Target);

        CollectGarbage(Case.KeepFlags);
        EXPECT_TRUE(WeakTarget.IsValid());

        Release();
        CollectGarbage(Case.KeepFlags);
        EXPECT_FALSE(WeakTarget.IsValid());
        Holder->RemoveFromRoot();
    }
}

// A freed slot is given to a later object, so a weak pointer that remembered only the slot would
// come back to life on a stranger. Objects are created until one lands in Gone's old slot; Weak
// must neither resolve to it nor equal a weak pointer to it.
TEST_F(GarbageCollectionTest, WeakPointerNeverResolvesToTheNextObjectInTheSameSlot)
{
    UObject* Gone = NewObject<UObjTestNode>(Package);
    // Read before the collection, since Gone dangles afterwards.
    const int32 Slot = static_cast<int32>(Gone->GetUniqueID());
    const TWeakObjectPtr<UObject> Weak(Gone);
    CollectGarbage();

    UObject* Reuser = nullptr;
    TArray<TStrongObjectPtr<UObject>> Made;
    for (int32 Attempt = 0; Attempt < 100000 && !Reuser; ++Attempt)
    {
        UObject* Candidate = NewObject<UObjTestNode>(Package);
        Made.Add(TStrongObjectPtr<UObject>(Candidate));
        Reuser = static_cast<int32>(Candidate->GetUniqueID()) == Slot ? Candidate : nullptr;
    }

    ASSERT_NE(Reuser, nullptr) << "freed slots are reused";
    EXPECT_EQ(Weak.Get(), nullptr);
    EXPECT_FALSE(Weak == TWeakObjectPtr<UObject>(Reuser));
}

TEST_F(GarbageCollectionTest, WeakPointerReadOnAnotherThreadIsNullAfterCollection)
{
    const TWeakObjectPtr<UObjTestNode> Weak(NewObject<UObjTestNode>(Package));
    std::atomic<bool> bValidBefore{false};
    std::thread([&] { bValidBefore = Weak.IsValid(); }).join();

    CollectGarbage();
    std::atomic<bool> bValidAfter{true};
    std::thread([&] { bValidAfter = Weak.Get() != nullptr; }).join();

    EXPECT_TRUE(bValidBefore);
    EXPECT_FALSE(bValidAfter);
}

// The intended order is: the worker takes the guard, the main thread enters CollectGarbage and
// waits, the worker looks at Weak and creates an object, and the guard goes at the end of the
// lambda. Only then may the collection destroy Weak's object.
TEST_F(GarbageCollectionTest, ScopeGuardOnWorkerDelaysCollectionUntilReleased)
{
    const TWeakObjectPtr<UObjTestNode> Weak(NewObject<UObjTestNode>(Package));
    std::atomic<bool> bGuardHeld{false};
    std::atomic<bool> bAliveWhileCollectionWaited{false};
    UObjTestNode* MadeWhileCollectionWaited = nullptr;

    std::thread Worker(
        [&]
        {
            FGCScopeGuard Guard;
            bGuardHeld = true;
            // The collection has started and is waiting for this guard: nothing may be destroyed yet.
            while (!IsGarbageCollecting())
            {
                std::this_thread::yield();
            }
            bAliveWhileCollectionWaited = Weak.IsValid();
            // Making an object takes a guard of its own; inside this one it must not wait for the collection.
            MadeWhileCollectionWaited = NewObject<UObjTestNode>(Package);
        });
    // If the collection ran before the guard was taken, it could finish unnoticed and leave the
    // worker waiting for one that never starts.
    while (!bGuardHeld)
    {
        std::this_thread::yield();
    }
    CollectGarbage();
    Worker.join();

    EXPECT_TRUE(bAliveWhileCollectionWaited);
    EXPECT_FALSE(Weak.IsValid());
    ASSERT_NE(MadeWhileCollectionWaited, nullptr);
    MadeWhileCollectionWaited->AtomicallyClearInternalFlags(EInternalObjectFlags::Async);
}

TEST_F(GarbageCollectionTest, WorkersTakingTurnsWithGuardsDoNotKeepCollectionWaiting)
{
    // Two workers hand the guard back and forth so that one always holds it: the worker whose turn it is lets go
    // only while the other holds one too, or once the other has stayed outside, trying to get in, over many looks
    // while a collection waits. Without the collection shutting newcomers out, the guard is never free and the
    // collection never runs.
    const TWeakObjectPtr<UObjTestNode> Weak(NewObject<UObjTestNode>(Package));
    std::atomic<bool> bStop{false};
    std::atomic<int32> Turn{0};
    std::atomic<int32> NumEntries[2] = {0, 0};
    // bHolding is set after the guard is gained and cleared before it is let go, so true means
    // that the guard is really held. bTrying covers the time in which a worker may be blocked in
    // the guard's constructor.
    std::atomic<bool> bHolding[2] = {false, false};
    std::atomic<bool> bTrying[2] = {false, false};
    const auto Relay = [&](int32 Self)
    {
        const int32 Other = 1 - Self;
        while (!bStop)
        {
            bTrying[Self] = true;
            FGCScopeGuard Guard;
            bTrying[Self] = false;
            bHolding[Self] = true;
            ++NumEntries[Self];
            // Turn is read before bHolding: once the turn is this worker's, a holding other has entered again.
            const auto MayHandOver = [&] { return Turn == Self && bHolding[Other]; };
            // With Turn at 0, worker 0 waits here until bHolding[1] is true, then clears
            // bHolding[0], stores 1 in Turn and drops its guard. Worker 1 in turn holds on until
            // worker 0 has entered again. The loop also ends on bStop or after 10000 looks at a
            // shut-out partner.
            for (int32 LooksAtOtherKeptOut = 0; !bStop && !MayHandOver() && LooksAtOtherKeptOut < 10000;)
            {
                // Only consecutive looks count: one that finds the other worker not trying, or no
                // collection under way, starts again from 0.
                LooksAtOtherKeptOut = (bTrying[Other] && IsGarbageCollecting()) ? LooksAtOtherKeptOut + 1 : 0;
                std::this_thread::yield();
            }
            // Stop counting as a holder before handing the turn over, so the other keeps its guard until this one is
            // out.
            bHolding[Self] = false;
            Turn = Other;
        }
    };
    std::thread First(Relay, 0);
    std::thread Second(Relay, 1);
    while (NumEntries[0] < 2 || NumEntries[1] < 2)
    {
        std::this_thread::yield();
    }

    // Returning from this call is the real check: a collection that never gets its chance hangs
    // the test instead of failing an expectation.
    CollectGarbage();
    bStop = true;
    First.join();
    Second.join();

    EXPECT_FALSE(Weak.IsValid());
}

TEST_F(GarbageCollectionTest, StrongPointersMadeAndDroppedOnWorkersWhileCollecting)
{
    // The collector calls every registered referencer: one still being built or already torn down on a worker must
    // not be among them (a thread sanitizer build sees the overlap; elsewhere it is a rare crash).
    UObjTestNode* const Target = NewObject<UObjTestNode>(Package);
    // Holds Target for the whole test, so its survival does not depend on what the workers hold at
    // the moment of a collection.
    const TStrongObjectPtr<UObjTestNode> Kept(Target);
    std::atomic<bool> bStop{false};
    std::vector<std::thread> Workers;
    for (int32 Index = 0; Index < 2; ++Index)
    {
        Workers.emplace_back(
            [&]
            {
                while (!bStop)
                {
                    TStrongObjectPtr<UObjTestNode> Strong(Target);
                    Strong.Reset(Target);
                }
            });
    }
    for (int32 Round = 0; Round < 300; ++Round)
    {
        CollectGarbage();
    }
    bStop = true;
    for (std::thread& Worker : Workers)
    {
        Worker.join();
    }

    EXPECT_TRUE(TWeakObjectPtr<UObjTestNode>(Target).IsValid());
}

// An object created on a worker carries the Async flag, which keeps it alive with no reference to
// it. Two collections run to show that collecting does not itself use up the flag; the object goes
// only once the flag is cleared.
TEST_F(GarbageCollectionTest, WorkerMadeObjectSurvivesUntilGameThreadClearsAsync)
{
    UObjTestNode* Made = nullptr;
    std::thread([&] { Made = NewObject<UObjTestNode>(Package); }).join();
    const TWeakObjectPtr<UObjTestNode> Weak(Made);
    UObjTestNode* OnGameThread = NewObject<UObjTestNode>(Package);

    EXPECT_TRUE(Made->HasAnyInternalFlags(EInternalObjectFlags::Async));
    EXPECT_FALSE(OnGameThread->HasAnyInternalFlags(EInternalObjectFlags::Async));
    CollectGarbage();
    CollectGarbage();
    EXPECT_TRUE(Weak.IsValid());

    Made->AtomicallyClearInternalFlags(EInternalObjectFlags::Async);
    CollectGarbage();
    EXPECT_FALSE(Weak.IsValid());
}

// Weak's object has no referrer, so a collection that ran would have destroyed it. Its survival,
// together with the single logged message, shows that the call returned without collecting.
TEST_F(GarbageCollectionTest, CollectionRequestedOffTheGameThreadIsRefused)
{
    TArray<FString> Logged;
    const int32 Sink =
        FLogSinks::Add([&Logged](ELogVerbosity, const FString&, const FString& Message) { Logged.Add(Message); });
    const TWeakObjectPtr<UObjTestNode> Weak(NewObject<UObjTestNode>(Package));

    std::thread([] { CollectGarbage(); }).join();
    FLogSinks::Remove(Sink);

    EXPECT_TRUE(Weak.IsValid());
    ASSERT_EQ(Logged.Num(), 1);
    EXPECT_TRUE(Logged[0].Contains(TEXT("game thread")));
}
} // namespace

// The instance of a run-time class that derives from UClass is itself a class object; it must still be freed before
// its class when both go in one collection (AddressSanitizer reports a use after free otherwise).
TEST_F(GarbageCollectionTest, InstanceOfRunTimeClassDerivedFromClassIsFreedBeforeItsClass)
{
    UPackage* const Owner = CreatePackage(TEXT("/Temp/GC_ClassOfAClassInstance"));
    // ClassLike derives from UClass, so the instance made below is a class object too, while
    // ClassLike is that instance's own class. No root leads to either, so one collection must free
    // both.
    UClass* const ClassLike = CreateScriptClass(UClass::StaticClass(), Owner, FName(TEXT("ClassLike")));
    ClassLike->StaticLink();
    const TWeakObjectPtr<UObject> WeakClass(ClassLike);
    const TWeakObjectPtr<UObject> WeakInstance(NewObject<UObject>(Owner, ClassLike));
    ASSERT_TRUE(WeakInstance.IsValid());

    CollectGarbage();

    EXPECT_FALSE(WeakInstance.IsValid());
    EXPECT_FALSE(WeakClass.IsValid());
}
