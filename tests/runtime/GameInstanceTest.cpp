/*
 * Checks that a game instance keeps registered objects alive through garbage collections, and that
 * they can be collected once they are unregistered or the instance itself is gone.
 */
#include <gtest/gtest.h>

#include "Engine/GameInstance.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

class FGameInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override { GameInstance.Reset(NewObject<UGameInstance>()); }

    TStrongObjectPtr<UGameInstance> GameInstance;
};

TEST_F(FGameInstanceTest, RegisteredObjectsLiveUntilUnregistered)
{
    UObject* const Kept = NewObject<UObject>();
    const TWeakObjectPtr<UObject> WeakKept(Kept);
    GameInstance->RegisterReferencedObject(Kept);
    GameInstance->RegisterReferencedObject(Kept);
    // Registering null must be accepted and leave the collection below undisturbed.
    GameInstance->RegisterReferencedObject(nullptr);

    CollectGarbage(RF_NoFlags);
    ASSERT_TRUE(WeakKept.IsValid());

    // Registering twice keeps one entry, so one unregistration releases the object.
    GameInstance->UnregisterReferencedObject(Kept);
    CollectGarbage(RF_NoFlags);
    EXPECT_FALSE(WeakKept.IsValid());
}

TEST_F(FGameInstanceTest, ObjectsGoWithTheirGameInstance)
{
    const TWeakObjectPtr<UObject> WeakKept(NewObject<UObject>());
    GameInstance->RegisterReferencedObject(WeakKept.Get());
    // Drops the strong pointer to the game instance without unregistering the object, so one
    // collection has to remove both even though the registration still stands.
    GameInstance.Reset();
    CollectGarbage(RF_NoFlags);
    EXPECT_FALSE(WeakKept.IsValid());
}
