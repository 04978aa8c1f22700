#include "LaunchEngineLoop.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>

#include "Async/TaskGraphInterfaces.h"
#include "Containers/UnrealString.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "GenericPlatform/GenericWindow.h"
#include "Engine/World.h"
#include "HAL/PlatformMisc.h"
#include "HAL/PlatformProcess.h"
#include "HAL/PlatformTLS.h"
#include "HAL/PlatformTime.h"
#include "Logging/LogMacros.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/GameThread.h"
#include "Misc/Parse.h"
#include "Misc/QueuedThreadPool.h"
#include "Modules/ModuleManager.h"
#include "UObject/CompiledInRegistry.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectThreadContext.h"
#include "Widgets/SWindow.h"

FEngineLoop GEngineLoop;

namespace
{
std::atomic<bool> GIsEngineRunning{false};
}

int32 FEngineLoop::PreInit(int32 ArgC, char** ArgV)
{
    const FString CmdLine = FCommandLine::BuildFromArgV(ArgC, ArgV);
    return PreInit(*CmdLine);
}

int32 FEngineLoop::PreInit(const TCHAR* CmdLine)
{
    if (GIsEngineRunning)
    {
        UE_LOG(LogInit, Error, "%s", "The engine is already running");
        return 1;
    }
    FCommandLine::Set(CmdLine ? CmdLine : TEXT(""));
    const TCHAR* const Cmd = FCommandLine::Get();
    FApp::SetProjectNameFromCommandLine(Cmd);

    SetGameThread();
    SetGameThreadId(GGameThreadId);

    std::srand(FParse::Param(Cmd, TEXT("FixedSeed")) ? 0u : static_cast<unsigned>(std::time(nullptr)));

    FPlatformProcess::ResumeProcessWaits();
    if (!FParse::Param(Cmd, TEXT("nothreadpool")))
    {
        GThreadPool = FQueuedThreadPool::Allocate();
        const uint32 NumWorkers = static_cast<uint32>(std::min(FPlatformMisc::NumberOfWorkerThreadsToSpawn(), 16));
        if (!GThreadPool->Create(NumWorkers, TEXT("Worker")))
        {
            delete GThreadPool;
            GThreadPool = nullptr;
        }
    }

    ProcessNewlyLoadedUObjects();
    FModuleManager::Get().LoadAllStaticallyLinkedModules();
    // Modules may have registered further compiled-in types while loading.
    ProcessNewlyLoadedUObjects();

    UEngine* const Engine =
        NewObject<UEngine>(GetTransientPackage(), UEngine::StaticClass(), FName(TEXT("GameEngine")));
    Engine->AddToRoot();
    GEngine = Engine;
    UWorld* const World = NewObject<UWorld>(GetTransientPackage(), UWorld::StaticClass(), FName(TEXT("World")));
    UGameInstance* const GameInstance =
        NewObject<UGameInstance>(World, UGameInstance::StaticClass(), FName(TEXT("GameInstance")));
    World->SetGameInstance(GameInstance);
    Engine->SetCurrentWorld(World);

    FWorldContext& Context = Engine->CreateNewWorldContext();
    Context.SetCurrentWorld(World);
    Context.GameViewport =
        NewObject<UGameViewportClient>(Engine, UGameViewportClient::StaticClass(), FName(TEXT("GameViewport")));
    GameWindow = MakeShared<SWindow>(FString(FApp::GetProjectName()));
    GameWindow->SetNativeWindow(MakeShared<FGenericWindow>());
    Context.GameViewport->SetWindow(GameWindow);
    GameWindow->ShowWindow();

    LastTickSeconds = FPlatformTime::Seconds();
    GIsEngineRunning = true;
    return 0;
}

void FEngineLoop::Tick()
{
    const double Now = FPlatformTime::Seconds();
    const double DeltaSeconds = std::max(0.0, Now - LastTickSeconds);
    LastTickSeconds = Now;
    if (GEngine)
    {
        GEngine->Tick(static_cast<float>(DeltaSeconds));
    }
}

void FEngineLoop::Exit()
{
    if (!GIsEngineRunning)
    {
        return;
    }
    FModuleManager::Get().UnloadModulesAtShutdown();

    // Workers waiting for children that never end would hold up the pool's shutdown; the children keep running.
    FPlatformProcess::CancelProcessWaits();
    if (GThreadPool)
    {
        GThreadPool->Destroy();
        delete GThreadPool;
        GThreadPool = nullptr;
    }
    FTaskGraphInterface::Get().Shutdown();

    if (GEngine)
    {
        GEngine->SetCurrentWorld(nullptr);
        GEngine->RemoveFromRoot();
        GEngine = nullptr;
    }
    GWorld = nullptr;
    GameWindow.Reset();
    ShutdownObjectSystem();
    GIsEngineRunning = false;
}

bool FEngineLoop::IsEngineRunning()
{
    return GIsEngineRunning;
}
