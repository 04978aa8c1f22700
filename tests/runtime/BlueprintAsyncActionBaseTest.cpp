/*
 * Checks how long a blueprint async action stays alive and where its virtual functions sit in the
 * vtable. The fixture takes the game instance from the running GWorld, so the engine must be
 * booted before these tests start. The tests register an action, directly or through a context
 * object, ask the game instance whether it holds it, and watch weak pointers to see what a
 * collection removed. SetReadyToDestroy is the call that ends the registration.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Kismet/BlueprintAsyncActionBase.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

class FBlueprintAsyncActionBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use
        // GameInstance without checking it for null.
        ASSERT_NE(GWorld, nullptr);
        GameInstance = GWorld->GetGameInstance();
        ASSERT_NE(GameInstance, nullptr);
    }

    void TearDown() override { CollectGarbage(RF_NoFlags); }

    UGameInstance* GameInstance = nullptr;
};

TEST_F(FBlueprintAsyncActionBaseTest, RegisteredActionSurvivesCollectionsUntilReadyToDestroy)
{
    UBlueprintAsyncActionBase* const Action = NewObject<UBlueprintAsyncActionBase>();
    // Neither the weak pointer nor the raw one keeps the action alive, so its survival below can
    // only come from the registration.
    const TWeakObjectPtr<UBlueprintAsyncActionBase> Weak(Action);
    Action->RegisterWithGameInstance(GameInstance);
    Action->Activate();

    CollectGarbage(RF_NoFlags);
    CollectGarbage(RF_NoFlags);
    ASSERT_TRUE(Weak.IsValid());
    EXPECT_TRUE(GameInstance->IsReferencedObjectRegistered(Action));

    Action->SetReadyToDestroy();
    EXPECT_FALSE(GameInstance->IsReferencedObjectRegistered(Action));
    CollectGarbage(RF_NoFlags);
    EXPECT_FALSE(Weak.IsValid());
}

TEST_F(FBlueprintAsyncActionBaseTest, UnregisteredActionIsCollected)
{
    const TWeakObjectPtr<UBlueprintAsyncActionBase> Weak(NewObject<UBlueprintAsyncActionBase>());
    CollectGarbage(RF_NoFlags);
    EXPECT_FALSE(Weak.IsValid());
}

TEST_F(FBlueprintAsyncActionBaseTest, WorldContextFindsTheWorldsGameInstance)
{
    AActor* const ActorInWorld = NewObject<AActor>(GWorld);
    UObject* const OutsideAnyWorld = NewObject<UObject>(GetTransientPackage());
    struct FCase
    {
        const char* Name;
        const UObject* Context;
        bool bRegistered;
    };
    const FCase Cases[] = {
        {"the world", GWorld, true},
        {"an actor in the world", ActorInWorld, true},
        {"the game instance", GameInstance, true},
        {"an object outside any world", OutsideAnyWorld, false},
        {"no context", nullptr, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        UBlueprintAsyncActionBase* const Action = NewObject<UBlueprintAsyncActionBase>();
        // Context has the static type const UObject*, so even the game instance case goes through
        // the overload that looks up a world.
        Action->RegisterWithGameInstance(Case.Context);
        EXPECT_EQ(GameInstance->IsReferencedObjectRegistered(Action), Case.bRegistered);
        // This also runs for actions that were never registered, where it has to be harmless.
        Action->SetReadyToDestroy();
        EXPECT_FALSE(GameInstance->IsReferencedObjectRegistered(Action));
    }
}

TEST_F(FBlueprintAsyncActionBaseTest, ReadyToDestroyDropsTheStrongReferenceOnAGraphFrame)
{
    UBlueprintAsyncActionBase* const Action = NewObject<UBlueprintAsyncActionBase>();
    ASSERT_TRUE(Action->HasAnyFlags(RF_StrongRefOnFrame));
    Action->SetReadyToDestroy();
    EXPECT_FALSE(Action->HasAnyFlags(RF_StrongRefOnFrame));
}

#if defined(__GXX_ABI_VERSION)
namespace
{
/** The byte offset into the vtable that a pointer to a virtual member function holds (Itanium C++ ABI). */
template<typename TMethod>
ptrdiff_t VTableOffsetOf(TMethod Method)
{
    static_assert(sizeof(TMethod) == 2 * sizeof(ptrdiff_t));
    // For a virtual function the first word is the vtable byte offset plus 1 and the second is the
    // adjustment of this. A function at byte 16 is stored as 17, so 16 is returned; an even first
    // word would be a plain function address.
    ptrdiff_t Words[2];
    std::memcpy(Words, &Method, sizeof(Words));
    EXPECT_EQ(Words[0] & 1, 1) << "not a virtual function";
    return Words[0] - 1;
}
} // namespace

TEST(BlueprintAsyncActionBaseLayoutTest, VirtualsFollowActivateInSlotOrder)
{
    using FBase = UBlueprintAsyncActionBase;
    const ptrdiff_t Activate = VTableOffsetOf(&FBase::Activate);
    const ptrdiff_t Slot = static_cast<ptrdiff_t>(sizeof(void*));
    // RegisterWithGameInstance is overloaded, so the cast picks which one is measured. With 8-byte
    // pointers the two overloads and SetReadyToDestroy must lie 8, 16 and 24 bytes after Activate.
    EXPECT_EQ(VTableOffsetOf(static_cast<void (FBase::*)(UGameInstance*)>(&FBase::RegisterWithGameInstance)),
              Activate + Slot);
    EXPECT_EQ(VTableOffsetOf(static_cast<void (FBase::*)(const UObject*)>(&FBase::RegisterWithGameInstance)),
              Activate + 2 * Slot);
    EXPECT_EQ(VTableOffsetOf(&FBase::SetReadyToDestroy), Activate + 3 * Slot);
}
#endif
