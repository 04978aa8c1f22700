/*
 * Binds UObjTestNode::OnPinged to delegates by function name or by member pointer, fires them, and
 * reads the listeners' ping tallies to see who was called. The fixture roots both the package and
 * Source, whose Pinged delegate most tests use. Bindings do not keep their objects alive, so a
 * listener that must outlive a collection needs a separate reference.
 */
#include "ObjectTestTypes.h"

#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/ScriptDelegates.h"

#include <gtest/gtest.h>

namespace
{
class ScriptDelegatesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const FString Name =
            FString(TEXT("/Temp/Delegates_")) + FString(testing::UnitTest::GetInstance()->current_test_info()->name());
        Package = CreatePackage(*Name);
        Package->AddToRoot();
        Source = NewObject<UObjTestNode>(Package);
        Source->AddToRoot();
    }

    void TearDown() override
    {
        Source->RemoveFromRoot();
        Package->RemoveFromRoot();
    }

    // Adds the listener to Source's reflected Children array; with Source rooted, that is what
    // carries it through a collection.
    UObjTestNode* MakeListener()
    {
        UObjTestNode* Listener = NewObject<UObjTestNode>(Package);
        Source->Children.Add(Listener);
        return Listener;
    }

    UPackage* Package = nullptr;
    UObjTestNode* Source = nullptr;
};

TEST_F(ScriptDelegatesTest, BroadcastCallsEveryBoundFunctionThroughProcessEvent)
{
    UObjTestNode* First = MakeListener();
    UObjTestNode* Second = MakeListener();
    Source->Pinged.AddUFunction(First, FName(TEXT("OnPinged")));
    Source->Pinged.AddDynamic(Second, &UObjTestNode::OnPinged);

    // The two broadcasts pass 3 and 4, so a listener called once for both ends with PingTotal 7
    // and PingCalls 2.
    Source->Pinged.Broadcast(3);
    Source->Pinged.Broadcast(4);

    EXPECT_EQ(First->PingTotal, 7);
    EXPECT_EQ(Second->PingTotal, 7);
    EXPECT_EQ(First->PingCalls, 2);
    EXPECT_TRUE(Source->Pinged.IsBound());
}

TEST_F(ScriptDelegatesTest, RemovedBindingsAreNotCalled)
{
    UObjTestNode* Removed = MakeListener();
    UObjTestNode* ByObject = MakeListener();
    UObjTestNode* Kept = MakeListener();
    Source->Pinged.AddUFunction(Removed, FName(TEXT("OnPinged")));
    Source->Pinged.AddUFunction(ByObject, FName(TEXT("OnPinged")));
    Source->Pinged.AddUniqueUFunction(Kept, FName(TEXT("OnPinged")));
    Source->Pinged.AddUniqueUFunction(Kept, FName(TEXT("OnPinged")));

    Source->Pinged.RemoveUFunction(Removed, FName(TEXT("OnPinged")));
    Source->Pinged.RemoveAll(ByObject);
    Source->Pinged.Broadcast(1);

    EXPECT_EQ(Removed->PingCalls, 0);
    EXPECT_EQ(ByObject->PingCalls, 0);
    EXPECT_EQ(Kept->PingCalls, 1) << "AddUnique binds once";
    EXPECT_TRUE(Source->Pinged.Contains(Kept, FName(TEXT("OnPinged"))));
    Source->Pinged.Clear();
    EXPECT_FALSE(Source->Pinged.IsBound());
}

TEST_F(ScriptDelegatesTest, BindingsDoNotKeepObjectsAliveAndDeadOnesAreSkipped)
{
    // Created without MakeListener, so the binding is the only thing pointing at it and the
    // collection destroys it.
    UObjTestNode* Doomed = NewObject<UObjTestNode>(Package);
    UObjTestNode* Alive = MakeListener();
    Source->Pinged.AddUFunction(Doomed, FName(TEXT("OnPinged")));
    Source->Pinged.AddUFunction(Alive, FName(TEXT("OnPinged")));
    // No function has this name, so the binding must add neither a call to Alive nor a second
    // entry in GetAllObjects.
    Source->Pinged.AddUFunction(Alive, FName(TEXT("NoSuchFunction")));
    const TWeakObjectPtr<UObjTestNode> WeakDoomed(Doomed);

    CollectGarbage();
    Source->Pinged.Broadcast(2);

    EXPECT_FALSE(WeakDoomed.IsValid());
    EXPECT_EQ(Alive->PingCalls, 1);
    EXPECT_EQ(Source->Pinged.GetAllObjects(), TArray<UObject*>({Alive}));
}

TEST_F(ScriptDelegatesTest, HandlerThatUnbindsItselfDoesNotDisturbTheBroadcast)
{
    UObjTestNode* Leaving = MakeListener();
    UObjTestNode* After = MakeListener();
    // Leaving removes itself from Pinged inside its first call. After must still be reached in
    // that same broadcast, hence 1 call against 2 once both broadcasts are done.
    Leaving->UnbindFrom = Source;
    Source->Pinged.AddUFunction(Leaving, FName(TEXT("OnPinged")));
    Source->Pinged.AddUFunction(After, FName(TEXT("OnPinged")));

    Source->Pinged.Broadcast(5);
    Source->Pinged.Broadcast(5);

    EXPECT_EQ(Leaving->PingCalls, 1);
    EXPECT_EQ(After->PingCalls, 2);
}

TEST_F(ScriptDelegatesTest, SingleBindingRunsOnlyWhileItsObjectLives)
{
    UObjTestNode* Target = NewObject<UObjTestNode>(Package);
    FScriptDelegate Delegate;
    Delegate.BindUFunction(Target, FName(TEXT("OnPinged")));
    int32 Count = 9;

    EXPECT_TRUE(Delegate.IsBound());
    EXPECT_EQ(Delegate.GetUObject(), Target);
    // The argument is the address of the parameter block; OnPinged takes a single int32, so the
    // address of Count serves.
    EXPECT_TRUE(Delegate.ExecuteIfBound(&Count));
    EXPECT_EQ(Target->PingTotal, 9);

    CollectGarbage();
    EXPECT_FALSE(Delegate.IsBound());
    EXPECT_FALSE(Delegate.ExecuteIfBound(&Count));
}
} // namespace
