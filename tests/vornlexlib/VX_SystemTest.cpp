#include "VX_System.h"

#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "GameFramework/Actor.h"
#include "GenericPlatform/GenericWindow.h"
#include "ReflectionCall.h"
#include "UObject/Class.h"
#include "UObject/StrongObjectPtr.h"
#include "Widgets/SWindow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
struct FWindowParms
{
    const UObject* WorldContextObject;
};

enum class EWindowRequest
{
    Maximize,
    Minimize,
};

/** A world shown by a game viewport in a window with a native window, and an actor of that world. */
class FVX_SystemWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World.Reset(NewObject<UWorld>());
        Viewport.Reset(NewObject<UGameViewportClient>());
        Actor.Reset(NewObject<AActor>(World.Get()));
        FWorldContext& Context = GEngine->CreateNewWorldContext();
        Context.SetCurrentWorld(World.Get());
        Context.GameViewport = Viewport.Get();
        NativeWindow = MakeShared<FGenericWindow>();
        Window = MakeShared<SWindow>(FString(TEXT("Quillmarsh")));
        Window->SetNativeWindow(NativeWindow);
        Viewport->SetWindow(Window);
    }

    void TearDown() override { GEngine->DestroyWorldContext(World.Get()); }

    static void Request(EWindowRequest Kind, const UObject* WorldContextObject)
    {
        FWindowParms Parms{WorldContextObject};
        CallReflected(UVX_System::StaticClass(),
                      Kind == EWindowRequest::Maximize ? TEXT("MaximizeWindow") : TEXT("MinimizeWindow"), Parms);
    }

    TStrongObjectPtr<UWorld> World;
    TStrongObjectPtr<UGameViewportClient> Viewport;
    TStrongObjectPtr<AActor> Actor;
    TSharedPtr<SWindow> Window;
    TSharedPtr<FGenericWindow> NativeWindow;
};
} // namespace

TEST_F(FVX_SystemWindowTest, ShownWindowTakesEachRequestAtOnce)
{
    Window->ShowWindow();
    Request(EWindowRequest::Maximize, Actor.Get());
    EXPECT_TRUE(NativeWindow->IsMaximized());
    Request(EWindowRequest::Minimize, Actor.Get());
    EXPECT_TRUE(NativeWindow->IsMinimized());
    Request(EWindowRequest::Maximize, World.Get()); // a world is its own context
    EXPECT_TRUE(NativeWindow->IsMaximized());
}

TEST_F(FVX_SystemWindowTest, WindowNotYetShownStartsInTheLastRequestedState)
{
    struct FCase
    {
        std::vector<EWindowRequest> Requests;
        EWindowShowState Expected;
    };
    const FCase Cases[] = {
        {{EWindowRequest::Maximize}, EWindowShowState::Maximized},
        {{EWindowRequest::Maximize, EWindowRequest::Minimize}, EWindowShowState::Minimized},
        {{EWindowRequest::Minimize, EWindowRequest::Maximize}, EWindowShowState::Maximized},
    };
    for (const FCase& Case : Cases)
    {
        NativeWindow = MakeShared<FGenericWindow>();
        Window->SetNativeWindow(NativeWindow);
        for (const EWindowRequest Kind : Case.Requests)
        {
            Request(Kind, Actor.Get());
        }
        EXPECT_FALSE(NativeWindow->IsVisible());
        EXPECT_FALSE(NativeWindow->IsMaximized());
        EXPECT_FALSE(NativeWindow->IsMinimized());
        Window->ShowWindow();
        EXPECT_EQ(NativeWindow->GetShowState(), Case.Expected);
        EXPECT_TRUE(NativeWindow->IsVisible());
    }
}

TEST_F(FVX_SystemWindowTest, MissingLinksLeaveTheWindowAlone)
{
    Window->ShowWindow();
    TStrongObjectPtr<UWorld> UnshownWorld(NewObject<UWorld>());
    TStrongObjectPtr<AActor> OutsideAnyWorld(NewObject<AActor>());
    for (const UObject* Context :
         {static_cast<const UObject*>(nullptr), static_cast<const UObject*>(UnshownWorld.Get()),
          static_cast<const UObject*>(OutsideAnyWorld.Get())})
    {
        Request(EWindowRequest::Maximize, Context);
        Request(EWindowRequest::Minimize, Context);
        EXPECT_EQ(NativeWindow->GetShowState(), EWindowShowState::Normal);
    }

    // A world context without a viewport, as a dedicated server has.
    GEngine->GetWorldContextFromWorld(World.Get())->GameViewport = nullptr;
    Request(EWindowRequest::Maximize, Actor.Get());
    EXPECT_EQ(NativeWindow->GetShowState(), EWindowShowState::Normal);
}

TEST_F(FVX_SystemWindowTest, GoneOrNativelessWindowIsNotTouched)
{
    Window->SetNativeWindow(nullptr);
    Request(EWindowRequest::Maximize, Actor.Get());
    EXPECT_EQ(NativeWindow->GetShowState(), EWindowShowState::Normal);

    Window->SetNativeWindow(NativeWindow);
    Window.Reset(); // the user interface closed it; the viewport's weak reference no longer pins
    EXPECT_FALSE(Viewport->GetWindow().Pin().IsValid());
    Request(EWindowRequest::Maximize, Actor.Get());
    EXPECT_EQ(NativeWindow->GetShowState(), EWindowShowState::Normal);
}

TEST(VX_SystemTest, SwitchesWriteTheirConstantPinAsOneByte)
{
    struct FCase
    {
        const TCHAR* Function;
        uint8 Expected;
    };
    const FCase Cases[] = {
        {TEXT("SwitchOnBuildConfig"), static_cast<uint8>(EBuildConfigExecPins::Shipping)},
        {TEXT("SwitchOnPlatform"), static_cast<uint8>(EPlatformExecPins::Windows)},
    };
    EXPECT_EQ(static_cast<uint8>(EBuildConfigExecPins::Shipping), 2);
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(StringToUTF8(FString(Case.Function)));
        uint8 Block[8];
        std::memset(Block, 0xAB, sizeof(Block));
        CallReflectedOnBlock(UVX_System::StaticClass(), Case.Function, Block, sizeof(Block));
        EXPECT_EQ(Block[0], Case.Expected);
        for (int32 Index = 1; Index < 8; ++Index)
        {
            EXPECT_EQ(Block[Index], 0xAB) << "byte " << Index;
        }
    }
}

TEST(VX_SystemTest, ExecPinEnumsResolveTheirRecordedNames)
{
    struct FCase
    {
        UEnum* (*Enum)();
        const char* Name;
        int64 Value;
    };
    const FCase Cases[] = {
        {&StaticEnum<EPlatformExecPins>, "EPlatformExecPins::Windows", 0},
        {&StaticEnum<EPlatformExecPins>, "EPlatformExecPins::Mac", 1},
        {&StaticEnum<EPlatformExecPins>, "EPlatformExecPins::Android", 2},
        {&StaticEnum<EPlatformExecPins>, "EPlatformExecPins::IOS", 3},
        {&StaticEnum<EPlatformExecPins>, "EPlatformExecPins::Hololens", 4},
        {&StaticEnum<EBuildConfigExecPins>, "EBuildConfigExecPins::Debug", 0},
        {&StaticEnum<EBuildConfigExecPins>, "EBuildConfigExecPins::Devlopment", 1},
        {&StaticEnum<EBuildConfigExecPins>, "EBuildConfigExecPins::Shipping", 2},
        {&StaticEnum<EBuildConfigExecPins>, "EBuildConfigExecPins::Development", INDEX_NONE},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const UEnum* const Enum = Case.Enum();
        ASSERT_NE(Enum, nullptr);
        EXPECT_TRUE(Enum->IsEnumClass());
        EXPECT_EQ(Enum->GetValueByName(FName(Case.Name)), Case.Value);
        if (Case.Value != INDEX_NONE)
        {
            EXPECT_EQ(Enum->GetNameByValue(Case.Value).ToString(), FString(Case.Name));
        }
    }
    EXPECT_EQ(FindEnumByName(TEXT("EPlatformExecPins")), StaticEnum<EPlatformExecPins>());
    EXPECT_EQ(FindEnumByName(TEXT("EBuildConfigExecPins")), StaticEnum<EBuildConfigExecPins>());
    EXPECT_EQ(StaticEnum<EPlatformExecPins>()->GetOuter()->GetName(), FString(TEXT("/Script/VornlexLib")));
}
