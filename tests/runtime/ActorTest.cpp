#include <gtest/gtest.h>

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectGlobals.h"

TEST(FActorTest, WorldComesFromTheOuterChain)
{
    const TStrongObjectPtr<UWorld> World(NewObject<UWorld>());
    AActor* const InWorld = NewObject<AActor>(World.Get());
    AActor* const Nested = NewObject<AActor>(InWorld);
    AActor* const Outside = NewObject<AActor>(GetTransientPackage());
    struct FCase
    {
        const char* Name;
        const AActor* Actor;
        const UWorld* Expected;
    };
    const FCase Cases[] = {
        {"outer is a world", InWorld, World.Get()},
        {"outer is an actor in a world", Nested, World.Get()},
        {"outside any world", Outside, nullptr},
        {"class default object", static_cast<const AActor*>(AActor::StaticClass()->GetDefaultObject()), nullptr},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Case.Actor->GetWorld(), Case.Expected);
    }
    EXPECT_EQ(World->GetWorld(), World.Get());
}
