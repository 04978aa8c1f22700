/*
 * Checks how objects are created, named, found, cast, listed and rooted. Tests on the fixture work
 * inside a package named after the running test, and the fixture gathers log messages so that a
 * test can count the errors its calls caused. Three tests create objects on worker threads; they
 * join the workers before judging the results and clear the Async flag the objects were given
 * there. The last two do without the fixture: they create and root a package themselves and take
 * it off the root set at the end.
 */
#include "ObjectTestTypes.h"

#include "Logging/LogMacros.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

namespace
{
// gtest builds a new fixture object for each test, so Logged starts empty and Package belongs to
// one test alone.
class UObjectTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The name carries the test's own name, for example /Temp/UObjectTest_PathNamesJoinOuters.
        // Tests that reuse object names such as Top, or that expect a package with no other
        // children, rely on this separation.
        const FString Name = FString(TEXT("/Temp/UObjectTest_")) +
                             FString(testing::UnitTest::GetInstance()->current_test_info()->name());
        Package = CreatePackage(*Name);
        Package->AddToRoot();
        // The sink captures this and writes into Logged, so it has to be removed before the
        // fixture object goes away. It is added after the package is created, so messages from
        // that step are not counted.
        SinkHandle =
            FLogSinks::Add([this](ELogVerbosity, const FString&, const FString& Message) { Logged.Add(Message); });
    }

    void TearDown() override
    {
        FLogSinks::Remove(SinkHandle);
        Package->RemoveFromRoot();
    }

    UPackage* Package = nullptr;
    // Message texts in the order they were logged. Category and verbosity are dropped, so a count
    // covers whatever reaches the sink, not just errors.
    TArray<FString> Logged;
    int32 SinkHandle = 0;
};

// A generated name is the class name without its C++ prefix, then an underscore and a number. The
// leaf shows that the object's own class supplies the name, not its base class.
TEST_F(UObjectTest, NewObjectWithoutNameGetsUniqueClassBasedName)
{
    UObjTestNode* First = NewObject<UObjTestNode>(Package);
    UObjTestNode* Second = NewObject<UObjTestNode>(Package);
    UObjTestLeaf* Leaf = NewObject<UObjTestLeaf>(Package);

    EXPECT_TRUE(First->GetName().StartsWith(TEXT("ObjTestNode_"), ESearchCase::CaseSensitive))
        << StringToUTF8(First->GetName());
    EXPECT_TRUE(Second->GetName().StartsWith(TEXT("ObjTestNode_"), ESearchCase::CaseSensitive))
        << StringToUTF8(Second->GetName());
    EXPECT_TRUE(Leaf->GetName().StartsWith(TEXT("ObjTestLeaf_"), ESearchCase::CaseSensitive))
        << StringToUTF8(Leaf->GetName());
    EXPECT_NE(First->GetFName(), Second->GetFName());
    // "ObjTestNode_" is 12 characters long, so chopping 12 from ObjTestNode_7 leaves "7".
    EXPECT_TRUE(First->GetName().RightChop(12).IsNumeric());
}

TEST_F(UObjectTest, UnnamedObjectSkipsNamesAlreadyTaken)
{
    UObjTestNode* Probe = NewObject<UObjTestNode>(Package);
    // Works out the name that follows the probe's when numbers rise by one: after ObjTestNode_7
    // the squatter takes ObjTestNode_8. The next unnamed node then has to step past a name that
    // the caller, not the generator, put there.
    const int32 Next = FCString::Atoi(*Probe->GetName().RightChop(12)) + 1;
    UObjTestNode* Squatter =
        NewObject<UObjTestNode>(Package, FName(FString(TEXT("ObjTestNode_")) + FString::FromInt(Next)));
    ASSERT_NE(Squatter, nullptr);

    UObjTestNode* Fresh = NewObject<UObjTestNode>(Package);

    EXPECT_NE(Fresh->GetFName(), Squatter->GetFName());
}

TEST_F(UObjectTest, NewObjectKeepsIdentityGivenByCaller)
{
    // The template argument sets the type of the returned pointer, while the class argument
    // decides what is built. A leaf therefore comes back through a node pointer, and its
    // constructor leaves 11 in Value.
    UObjTestNode* Node =
        NewObject<UObjTestNode>(Package, UObjTestLeaf::StaticClass(), FName(TEXT("Given")), RF_Public | RF_Transient);

    EXPECT_EQ(Node->GetFName(), FName(TEXT("Given")));
    EXPECT_EQ(Node->GetOuter(), Package);
    EXPECT_EQ(Node->GetClass(), UObjTestLeaf::StaticClass());
    // Compared for equality rather than containment, so a flag left over from construction would
    // fail here too.
    EXPECT_EQ(Node->GetFlags(), RF_Public | RF_Transient);
    EXPECT_EQ(Node->GetPackage(), Package);
    EXPECT_EQ(Node->Value, 11) << "the subclass constructor body ran";
    EXPECT_TRUE(Node->IsValidLowLevel());
    EXPECT_FALSE(Node->IsRooted());
}

// An explicit null outer and a call with no arguments at all must lead to the same package.
TEST_F(UObjectTest, NullOuterMeansTransientPackage)
{
    UObjTestNode* Node = NewObject<UObjTestNode>(nullptr);
    UObjTestNode* Defaulted = NewObject<UObjTestNode>();

    EXPECT_EQ(Node->GetOuter(), GetTransientPackage());
    EXPECT_EQ(Defaulted->GetOuter(), GetTransientPackage());
    EXPECT_EQ(GetTransientPackage()->GetName(), FString(TEXT("/Engine/Transient")));
}

// A name has to be unique within its outer, whatever the class of the object holding it.
TEST_F(UObjectTest, NameTakenInTheSameOuterFailsWithAnError)
{
    UObjTestNode* Other = NewObject<UObjTestNode>(Package, FName(TEXT("Other")));
    ASSERT_NE(NewObject<UObjTestNode>(Package, FName(TEXT("Twin"))), nullptr);

    EXPECT_EQ(NewObject<UObjTestNode>(Package, FName(TEXT("Twin"))), nullptr);
    // Differs from the existing object in class and in letter case, and is still refused.
    EXPECT_EQ(NewObject<UObjTestLeaf>(Package, FName(TEXT("twin"))), nullptr) << "names ignore case";
    EXPECT_NE(NewObject<UObjTestNode>(Other, FName(TEXT("Twin"))), nullptr) << "another outer has room";
    // Two calls were refused and each logged one message; the three successful creations logged
    // nothing. The assertion also guards the access to Logged[0] below.
    ASSERT_EQ(Logged.Num(), 2);
    EXPECT_TRUE(Logged[0].Contains(TEXT("already exists")));
}

// The flag is a request to the creating call: it is turned into root set membership and does not
// stay among the object's flags.
TEST_F(UObjectTest, MarkAsRootSetRootsTheObjectWithoutKeepingTheFlag)
{
    UObjTestNode* Node = NewObject<UObjTestNode>(Package, NAME_None, RF_MarkAsRootSet);

    EXPECT_TRUE(Node->IsRooted());
    EXPECT_FALSE(Node->HasAnyFlags(RF_MarkAsRootSet));
    // Besides being checked, this keeps the node from staying rooted after the test.
    Node->RemoveFromRoot();
    EXPECT_FALSE(Node->IsRooted());
}

// The separator depends on depth: a dot after the package, a colon between the top-level object
// and what lies inside it, then dots again. Deep, three levels down, shows that the colon appears
// once.
TEST_F(UObjectTest, PathNamesJoinOuters)
{
    UObjTestNode* Top = NewObject<UObjTestNode>(Package, FName(TEXT("Top")));
    UObjTestNode* Sub = NewObject<UObjTestNode>(Top, FName(TEXT("Sub")));
    UObjTestNode* Deep = NewObject<UObjTestNode>(Sub, FName(TEXT("Deep")));
    const FString Base = Package->GetName();

    struct FCase
    {
        const UObject* Object;
        FString ExpectedPath;
    };
    const FCase Cases[] = {
        {Package, Base},
        {Top, Base + FString(TEXT(".Top"))},
        {Sub, Base + FString(TEXT(".Top:Sub"))},
        {Deep, Base + FString(TEXT(".Top:Sub.Deep"))},
        {UObjTestNode::StaticClass(), FString(TEXT("/Script/ObjectTests.ObjTestNode"))},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_TRUE(Case.Object->GetPathName().Equals(Case.ExpectedPath)) << StringToUTF8(Case.Object->GetPathName());
    }
    // A full name is the class name, a space and the path. A class is an object as well, and its
    // own class is called Class.
    EXPECT_TRUE(Top->GetFullName().Equals(FString(TEXT("ObjTestNode ")) + Base + FString(TEXT(".Top"))));
    EXPECT_TRUE(
        UObjTestNode::StaticClass()->GetFullName().Equals(FString(TEXT("Class /Script/ObjectTests.ObjTestNode"))));
}

TEST_F(UObjectTest, FindObjectByNameInOuterOrByPath)
{
    UObjTestNode* Top = NewObject<UObjTestNode>(Package, FName(TEXT("Top")));
    UObjTestNode* Sub = NewObject<UObjTestNode>(Top, FName(TEXT("Sub")));
    const FString Base = Package->GetName();

    struct FCase
    {
        UObject* Outer;
        FString Name;
        UObject* Expected;
    };
    // With an outer, the name is relative to it and may itself be a path, as in Top.Sub. The
    // search does not descend by itself, so plain Sub is not found in Package. With a null outer
    // the name has to be a full path, which for a package is just its name.
    const FCase Cases[] = {
        {Package, FString(TEXT("Top")), Top},
        {Package, FString(TEXT("top")), Top},
        {Package, FString(TEXT("Top.Sub")), Sub},
        {Top, FString(TEXT("Sub")), Sub},
        {Package, FString(TEXT("Sub")), nullptr},
        {nullptr, Base + FString(TEXT(".Top")), Top},
        {nullptr, Base + FString(TEXT(".Top:Sub")), Sub},
        {nullptr, Base + FString(TEXT(".Missing")), nullptr},
        {nullptr, Base, Package},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FindObject<UObject>(Case.Outer, *Case.Name), Case.Expected) << StringToUTF8(Case.Name);
    }
    EXPECT_EQ(FindObject<UObjTestLeaf>(Package, TEXT("Top")), nullptr) << "the class must match";
    // Takes a single name inside one outer instead of a path.
    EXPECT_EQ(StaticFindObjectFast(UObjTestNode::StaticClass(), Top, FName(TEXT("Sub"))), Sub);
    EXPECT_EQ(FindPackage(*Base), Package);
    EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/ObjectTests.ObjTestLeaf")), UObjTestLeaf::StaticClass());
}

// These lookups take no package. They accept the reflected name as well as the C++ spelling with
// its U or F prefix, so ObjTestNode and UObjTestNode give the same class.
TEST_F(UObjectTest, FindByNameSearchesEveryPackage)
{
    EXPECT_EQ(FindClassByName(FString(TEXT("ObjTestNode"))), UObjTestNode::StaticClass());
    EXPECT_EQ(FindClassByName(FString(TEXT("UObjTestNode"))), UObjTestNode::StaticClass());
    EXPECT_EQ(FindClassByName(FString(TEXT("Object"))), UObject::StaticClass());
    EXPECT_EQ(FindClassByName(FString(TEXT("NoSuchClass"))), nullptr);
    EXPECT_EQ(FindStructByName(FString(TEXT("Vector"))), TBaseStructure<FVector>::Get());
    EXPECT_EQ(FindStructByName(FString(TEXT("FVector2D"))), TBaseStructure<FVector2D>::Get());
    EXPECT_EQ(FindEnumByName(FString(TEXT("EObjTestColor"))), StaticEnum<EObjTestColor>());
}

TEST_F(UObjectTest, ClassDefaultObjectIsMadeOnceByTheClassConstructor)
{
    UClass* Class = UObjTestLeaf::StaticClass();
    UObjTestLeaf* Default = Cast<UObjTestLeaf>(Class->GetDefaultObject());

    ASSERT_NE(Default, nullptr);
    EXPECT_EQ(Class->GetDefaultObject(), Default);
    EXPECT_EQ(Default->GetFName(), FName(TEXT("Default__ObjTestLeaf")));
    // The default object sits beside its class in the same outer, not inside the class.
    EXPECT_EQ(Default->GetOuter(), Class->GetOuter());
    EXPECT_TRUE(Default->HasAllFlags(RF_ClassDefaultObject | RF_ArchetypeObject | RF_Public));
    EXPECT_TRUE(Default->IsTemplate());
    // The value comes from the leaf constructor, so the default object was built by the same code
    // as an ordinary instance.
    EXPECT_EQ(Default->Value, 11);
    EXPECT_FALSE(NewObject<UObjTestLeaf>(Package)->IsTemplate());
}

TEST_F(UObjectTest, CastAndIsAFollowTheClassHierarchy)
{
    UObject* Node = NewObject<UObjTestNode>(Package);
    UObject* Leaf = NewObject<UObjTestLeaf>(Package);
    const UObject* ConstLeaf = Leaf;

    EXPECT_EQ(Cast<UObjTestNode>(Leaf), Leaf);
    EXPECT_EQ(Cast<UObjTestLeaf>(Node), nullptr);
    // The static_cast gives the null a pointer type from which the template can deduce its source
    // class.
    EXPECT_EQ(Cast<UObjTestLeaf>(static_cast<UObject*>(nullptr)), nullptr);
    // A const pointer goes in and a const pointer comes out.
    EXPECT_EQ(Cast<UObjTestNode>(ConstLeaf), ConstLeaf);
    EXPECT_TRUE(Leaf->IsA<UObjTestNode>());
    EXPECT_TRUE(Leaf->IsA(UObject::StaticClass()));
    EXPECT_FALSE(Node->IsA<UObjTestLeaf>());
    EXPECT_TRUE(UObjTestLeaf::StaticClass()->IsChildOf(UObjTestNode::StaticClass()));
    EXPECT_EQ(CastChecked<UObjTestNode>(Leaf), Leaf);
}

TEST_F(UObjectTest, ObjectsWithOuterAreTheDirectChildren)
{
    UObjTestNode* Top = NewObject<UObjTestNode>(Package);
    UObjTestNode* Sub = NewObject<UObjTestNode>(Top);
    // Made without a variable because it must turn up in neither list: its outer is Sub, and
    // neither search below asks for children of Sub.
    NewObject<UObjTestNode>(Sub);

    TArray<UObject*> InPackage;
    GetObjectsWithOuter(Package, InPackage);
    TArray<UObject*> InTop;
    GetObjectsWithOuter(Top, InTop);

    // The whole arrays are compared, so a grandchild or a stray object in the package would fail
    // as surely as a missing child.
    EXPECT_EQ(InPackage, TArray<UObject*>({Top}));
    EXPECT_EQ(InTop, TArray<UObject*>({Sub}));
}

TEST_F(UObjectTest, ObjectsMadeConcurrentlyOnWorkersGetDistinctSlotsAndNames)
{
    constexpr int32 NumThreads = 8;
    constexpr int32 PerThread = 200;
    // Sized once, before the workers start. Each worker appends to its own inner vector, so no
    // lock is needed around the results.
    std::vector<std::vector<UObject*>> Made(NumThreads);
    std::vector<std::thread> Workers;
    for (int32 Thread = 0; Thread < NumThreads; ++Thread)
    {
        // Thread is captured by value because the loop variable changes while the workers run.
        Workers.emplace_back(
            [this, &Made, Thread]
            {
                for (int32 Index = 0; Index < PerThread; ++Index)
                {
                    Made[Thread].push_back(NewObject<UObjTestNode>(Package));
                }
            });
    }
    for (std::thread& Worker : Workers)
    {
        Worker.join();
    }

    std::set<uint32> Slots;
    std::set<std::string> Names;
    for (const std::vector<UObject*>& PerWorker : Made)
    {
        for (UObject* Object : PerWorker)
        {
            ASSERT_NE(Object, nullptr);
            // Objects created away from the game thread carry this flag, which keeps them from
            // being collected while no one else refers to them yet.
            EXPECT_TRUE(Object->HasAnyInternalFlags(EInternalObjectFlags::Async));
            Slots.insert(Object->GetUniqueID());
            Names.insert(StringToUTF8(Object->GetName()));
            // Cleared last, once the object has been read, because from here on the flag no longer
            // protects it.
            Object->AtomicallyClearInternalFlags(EInternalObjectFlags::Async);
        }
    }
    // A set drops duplicates, so a slot or name handed out twice would leave fewer than 8 * 200 =
    // 1600 entries.
    EXPECT_EQ(Slots.size(), static_cast<size_t>(NumThreads * PerThread));
    EXPECT_EQ(Names.size(), static_cast<size_t>(NumThreads * PerThread));
}

// Not on the fixture: its log sink is not safe to call from several threads at once.
TEST(UObjectNameTest, NameRequestedOnManyThreadsAtOnceIsGivenToOneObject)
{
    constexpr int32 NumThreads = 8;
    constexpr int32 NumNames = 100;
    // A package of its own on every run, so names from an earlier run are not taken yet.
    static int32 NumRuns = 0;
    UPackage* const Package = CreatePackage(*(FString(TEXT("/Temp/UObjectNameTest_")) + FString::FromInt(++NumRuns)));
    Package->AddToRoot();
    std::atomic<int32> NumRefused{0};
    // Several workers log at once, so the sink does no more than raise an atomic counter.
    const int32 Sink = FLogSinks::Add([&NumRefused](ELogVerbosity, const FString&, const FString&) { ++NumRefused; });

    std::atomic<int32> NumReady{0};
    // Filled with nulls up front, so each worker writes to its own places by index and no vector
    // grows while threads run.
    std::vector<std::vector<UObject*>> Made(NumThreads, std::vector<UObject*>(NumNames, nullptr));
    std::vector<std::thread> Workers;
    for (int32 Thread = 0; Thread < NumThreads; ++Thread)
    {
        Workers.emplace_back(
            [&, Thread]
            {
                // Start together so the requests for each name overlap.
                ++NumReady;
                // No worker gets past this loop before all eight have counted themselves in.
                while (NumReady < NumThreads)
                {
                    std::this_thread::yield();
                }
                for (int32 Index = 0; Index < NumNames; ++Index)
                {
                    Made[Thread][Index] =
                        NewObject<UObjTestNode>(Package, FName(FString(TEXT("Shared_")) + FString::FromInt(Index)));
                }
            });
    }
    for (std::thread& Worker : Workers)
    {
        Worker.join();
    }
    // Taken out after the joins, when no worker can log any more, and before NumRefused, which it
    // refers to, goes out of scope.
    FLogSinks::Remove(Sink);

    for (int32 Index = 0; Index < NumNames; ++Index)
    {
        int32 NumGiven = 0;
        for (int32 Thread = 0; Thread < NumThreads; ++Thread)
        {
            if (UObject* Object = Made[Thread][Index])
            {
                ++NumGiven;
                Object->AtomicallyClearInternalFlags(EInternalObjectFlags::Async);
            }
        }
        EXPECT_EQ(NumGiven, 1) << "Shared_" << Index;
    }
    // Each name has one winner and seven refusals with one message each, so 100 names give 700.
    EXPECT_EQ(NumRefused.load(), NumNames * (NumThreads - 1));
    Package->RemoveFromRoot();
}

// The main thread keeps listing objects while workers construct them, and checks that each one it
// is given already has its property values copied.
TEST(UObjectNameTest, ObjectIterationNeverAnswersAnObjectAWorkerIsStillConstructing)
{
    // A run-time class whose many properties are copied from its default object after the constructor, when the
    // object's class and outer are already set.
    constexpr int32 NumProperties = 256;
    constexpr int32 NumThreads = 4;
    constexpr int32 PerThread = 200;
    UPackage* const Package = CreatePackage(TEXT("/Temp/UObjectIterationTest"));
    Package->AddToRoot();
    // A class of its own on every run: run-time classes outlive the test.
    static int32 NumRuns = 0;
    // The number becomes part of the FName, so each run gets a distinct name on the same base,
    // ManyInts.
    UClass* const Class =
        CreateScriptClass(UObjTestNode::StaticClass(), Package, FName(FName(TEXT("ManyInts")), ++NumRuns));
    ASSERT_NE(Class, nullptr);
    TArray<FIntProperty*> Properties;
    for (int32 Index = 0; Index < NumProperties; ++Index)
    {
        Properties.Add(new FIntProperty(Class, FName(FString(TEXT("P")) + FString::FromInt(Index)), CPF_None));
        Class->AddProperty(Properties.Last());
    }
    // Linking gives the properties their offsets and the class its size. It therefore comes after
    // the last AddProperty and before the default object is created and written to.
    Class->StaticLink();
    UObject* const Defaults = Class->GetDefaultObject(true);
    for (FIntProperty* Property : Properties)
    {
        *Property->ContainerPtrToValuePtr<int32>(Defaults) = 1;
    }
    // Each default is 1, so a finished object sums to 256. If only 100 values had been copied over
    // zeroed memory, the sum would be 100.
    const auto IsFinished = [&Properties](UObject* Object)
    {
        int32 Sum = 0;
        for (FIntProperty* Property : Properties)
        {
            Sum += *Property->ContainerPtrToValuePtr<int32>(Object);
        }
        return Sum == NumProperties;
    };

    // Starts at the full count rather than being raised by the workers, so the polling loop cannot
    // end before a worker has begun.
    std::atomic<int32> NumRunning{NumThreads};
    std::vector<std::vector<UObject*>> Made(NumThreads);
    std::vector<std::thread> Workers;
    for (int32 Thread = 0; Thread < NumThreads; ++Thread)
    {
        Workers.emplace_back(
            [&, Thread]
            {
                for (int32 Index = 0; Index < PerThread; ++Index)
                {
                    Made[Thread].push_back(NewObject<UObject>(Package, Class));
                }
                --NumRunning;
            });
    }
    int32 NumUnfinished = 0;
    while (NumRunning > 0)
    {
        TArray<UObject*> OfClass;
        GetObjectsOfClass(Class, OfClass);
        TArray<UObject*> WithOuter;
        GetObjectsWithOuter(Package, WithOuter);
        for (const TArray<UObject*>* Found : {&OfClass, &WithOuter})
        {
            for (UObject* Object : *Found)
            {
                // The class test has to come first. The package can hold objects of other classes,
                // such as the run-time class itself, and reading the properties' offsets in those
                // would touch unrelated memory.
                NumUnfinished += (Object->IsA(Class) && !IsFinished(Object)) ? 1 : 0;
            }
        }
    }
    for (std::thread& Worker : Workers)
    {
        Worker.join();
    }

    EXPECT_EQ(NumUnfinished, 0);
    for (const std::vector<UObject*>& PerWorker : Made)
    {
        for (UObject* Object : PerWorker)
        {
            // Left until the polling is over and the workers are joined, so the flag protects the
            // objects for as long as they are being examined.
            Object->AtomicallyClearInternalFlags(EInternalObjectFlags::Async);
        }
    }
    Package->RemoveFromRoot();
}
} // namespace
