/*
 * Drives a load node through its reflected factory and checks which pin it fires, on which thread,
 * and what becomes of the wave. The load runs on the thread pool, or inside Activate when the pool
 * is null, and leaves its result as queued game-thread tasks. Tests run that queue by hand, so the
 * order is: make the node, activate it, wait for the tasks, look at the state before the
 * broadcast, run the tasks, check the listener. Garbage collections and counts of live waves
 * between these steps show who keeps the node and the wave alive.
 */
#include "AudioTestSupport.h"
#include "Async/TaskGraphInterfaces.h"
#include "HAL/PlatformTLS.h"
#include "LoadSoundWaveAsync.h"
#include "Misc/QueuedThreadPool.h"
#include "ReflectionCall.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtr.h"
#include "WaveLoadListener.h"

#include <sys/stat.h>

#include <chrono>
#include <thread>

namespace
{
// The queue runs on the calling thread, so the test thread acts as the game thread and decides
// when pins may fire.
int32 RunGameThreadTasks()
{
    return FTaskGraphInterface::Get().ProcessThreadUntilIdle(ENamedThreads::GameThread);
}

/** Waits until the pool's work has queued Count game-thread tasks (the pin's broadcast, the wave's take-over). */
void WaitForGameThreadTasks(const int32 Count)
{
    // The sleeps add up to at least a minute, after which a load that never reports fails the test
    // instead of hanging it.
    for (int32 Attempt = 0; Attempt < 60000; ++Attempt)
    {
        // Tasks are counted but not run, so the caller can still check that no pin has fired.
        if (FTaskGraphInterface::Get().GetNumQueuedTasks(ENamedThreads::GameThread) >= Count)
        {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A fatal failure leaves only this helper; the calling test carries on with its next line.
    FAIL() << "the load never reported";
}

// Parameter block of the reflected factory call: the members follow the function's parameters in
// order and type, with the return value last.
struct FFactoryParms
{
    const UObject* WorldContextObject;
    FString FilePath;
    ULoadSoundWaveAsync* ReturnValue;
};

class FLoadSoundWaveAsyncTest : public FAudioTestBase
{
protected:
    void SetUp() override
    {
        // The base creates the scratch folder that WriteFile needs below.
        FAudioTestBase::SetUp();
        Listener.Reset(NewObject<UWaveLoadListener>());
        // 250 samples at 1000 Hz last 0.25 seconds, the duration checked after a load.
        WaveFile = WriteFile("tone.wav", WaveImage(FWaveFormat{1, 1, 1000, 16}, Pcm16(std::vector<int16>(250, 100))));
        // Waves may already be alive, so tests compare against this count, not against zero.
        WavesBefore = LiveSoundWaves().Num();
    }

    void TearDown() override
    {
        // The pool is a global that some tests set to null. Restoring it here also covers a test
        // that an assertion ended early.
        GThreadPool = SavedPool;
        // Tasks left in the queue would be counted by the next test's wait.
        RunGameThreadTasks();
        // Released before the base class collects garbage, so that the listener and the waves it
        // holds can go in that collection.
        Listener.Reset();
        FAudioTestBase::TearDown();
    }

    /** A node made by the reflected factory, its pins bound to the listener; nobody else holds it. */
    ULoadSoundWaveAsync* MakeNode(const FString& Path)
    {
        FFactoryParms Parms{Listener.Get(), Path, nullptr};
        CallReflected(ULoadSoundWaveAsync::StaticClass(), TEXT("LoadSoundWaveFromWaveFileAsync"), Parms);
        ULoadSoundWaveAsync* const Node = Parms.ReturnValue;
        // An ASSERT cannot be used in a function that returns a value, hence the check followed by
        // the if.
        EXPECT_NE(Node, nullptr);
        if (Node)
        {
            Node->SoundWaveLoaded.AddDynamic(Listener.Get(), &UWaveLoadListener::OnSoundWaveLoaded);
            Node->LoadFailed.AddDynamic(Listener.Get(), &UWaveLoadListener::OnLoadFailed);
        }
        return Node;
    }

    int32 NumPins() const { return Listener->LoadedWaves.Num() + Listener->NumFailed; }

    // Dynamic delegates hold their target weakly, so this pointer is what keeps the listener alive
    // through the collections in the tests.
    TStrongObjectPtr<UWaveLoadListener> Listener;
    FString WaveFile;
    int32 WavesBefore = 0;
    // Read when the fixture is constructed, before a test body can replace the pool.
    FQueuedThreadPool* const SavedPool = GThreadPool;
};
} // namespace

TEST_F(FLoadSoundWaveAsyncTest, FactoryMakesAnIdleNodeInTheTransientPackage)
{
    const TStrongObjectPtr<ULoadSoundWaveAsync> Node(MakeNode(WaveFile));
    EXPECT_EQ(Node->GetOuter(), GetTransientPackage());
    EXPECT_TRUE(Node->HasAnyFlags(RF_StrongRefOnFrame));
    // Making the node must not start the load; that is left to Activate.
    EXPECT_EQ(FTaskGraphInterface::Get().GetNumQueuedTasks(ENamedThreads::GameThread), 0);
    EXPECT_EQ(LiveSoundWaves().Num(), WavesBefore);
}

TEST_F(FLoadSoundWaveAsyncTest, PoolLoadFiresOnePinOnTheGameThread)
{
    ASSERT_NE(GThreadPool, nullptr);
    struct FRow
    {
        const char* Name;
        FString Path;
        bool bLoads;
    };
    for (const FRow& Row :
         {FRow{"wave file", WaveFile, true}, FRow{"missing file", PathOf("missing.wav"), false},
          FRow{"empty path", FString(), false},
          FRow{"8-bit file", WriteFile("8bit.wav", WaveImage(FWaveFormat{1, 1, 1000, 8}, {1, 2})), false}})
    {
        SCOPED_TRACE(Row.Name);
        const int32 LoadedBefore = Listener->LoadedWaves.Num();
        const int32 FailedBefore = Listener->NumFailed;
        const TStrongObjectPtr<ULoadSoundWaveAsync> Node(MakeNode(Row.Path));
        Node->Activate();
        // A successful load queues two tasks, the broadcast and the wave's take-over; a failed one
        // is waited for with one.
        WaitForGameThreadTasks(Row.bLoads ? 2 : 1);
        // The load is finished here, yet neither pin may have fired from the pool thread.
        EXPECT_EQ(NumPins(), LoadedBefore + FailedBefore);

        RunGameThreadTasks();
        EXPECT_EQ(Listener->LoadedWaves.Num(), LoadedBefore + (Row.bLoads ? 1 : 0));
        EXPECT_EQ(Listener->NumFailed, FailedBefore + (Row.bLoads ? 0 : 1));
        EXPECT_EQ(Listener->LastPinThread, FPlatformTLS::GetCurrentThreadId());
        if (Row.bLoads)
        {
            USoundWave* const Wave = Listener->LoadedWaves.Last();
            ASSERT_NE(Wave, nullptr);
            EXPECT_EQ(Wave->NumChannels, 1);
            EXPECT_FLOAT_EQ(Wave->Duration, 0.25f);
            // The engine does not collect objects that carry the Async flag, so a wave still
            // marked would never be freed.
            EXPECT_FALSE(Wave->HasAnyInternalFlags(EInternalObjectFlags::Async));
        }
    }
    // The listener keeps the one loaded wave; the failed loads' waves are gone.
    CollectGarbage();
    EXPECT_EQ(LiveSoundWaves().Num(), WavesBefore + 1);
    Listener->LoadedWaves.Empty();
    CollectGarbage();
    EXPECT_EQ(LiveSoundWaves().Num(), WavesBefore);
}

TEST_F(FLoadSoundWaveAsyncTest, WithoutPoolTheLoadRunsInActivateAndSurvivesACollectionBeforeThePin)
{
    // Without a pool the load is complete when Activate returns, so the checks below need no wait.
    GThreadPool = nullptr;
    const TStrongObjectPtr<ULoadSoundWaveAsync> Node(MakeNode(WaveFile));
    Node->Activate();
    EXPECT_EQ(LiveSoundWaves().Num(), WavesBefore + 1);
    EXPECT_EQ(FTaskGraphInterface::Get().GetNumQueuedTasks(ENamedThreads::GameThread), 2);
    EXPECT_EQ(NumPins(), 0);

    // The listener has not received the wave yet, so something other than the listener must keep
    // it alive here.
    CollectGarbage();
    RunGameThreadTasks();
    ASSERT_EQ(Listener->LoadedWaves.Num(), 1);
    EXPECT_EQ(Listener->LoadedWaves[0]->GetSampleRate(), 1000);
    EXPECT_FALSE(Listener->LoadedWaves[0]->HasAnyInternalFlags(EInternalObjectFlags::Async));
}

TEST_F(FLoadSoundWaveAsyncTest, NodeCollectedWhileItLoadsFiresNothingAndItsWaveIsCollectable)
{
    // Without a pool, Activate would open the pipe on this thread and block before the test could
    // write to it.
    ASSERT_NE(GThreadPool, nullptr);
    // A named pipe holds the load in its read until the test writes the file's bytes.
    const std::string Pipe = (Folder / "held.wav").string();
    ASSERT_EQ(::mkfifo(Pipe.c_str(), 0600), 0);
    TWeakObjectPtr<ULoadSoundWaveAsync> Node(MakeNode(StringFromUTF8(Pipe)));
    Node->Activate();

    // Only a weak pointer refers to the node, so this collection takes it while the read is still
    // held.
    CollectGarbage();
    EXPECT_FALSE(Node.IsValid());
    WriteFile("held.wav", WaveImage(FWaveFormat{}, Pcm16({1, 2, 3, 4})));
    WaitForGameThreadTasks(1);
    RunGameThreadTasks();
    EXPECT_EQ(NumPins(), 0);

    CollectGarbage();
    EXPECT_EQ(LiveSoundWaves().Num(), WavesBefore);
}

TEST_F(FLoadSoundWaveAsyncTest, NodeCollectedBeforeItsBroadcastFiresNothingAndItsWaveIsCollectable)
{
    GThreadPool = nullptr;
    TWeakObjectPtr<ULoadSoundWaveAsync> Node(MakeNode(WaveFile));
    Node->Activate();
    CollectGarbage();
    EXPECT_FALSE(Node.IsValid());
    // The wave outlives its node until the queued tasks have run.
    EXPECT_EQ(LiveSoundWaves().Num(), WavesBefore + 1);

    RunGameThreadTasks();
    EXPECT_EQ(NumPins(), 0);
    CollectGarbage();
    EXPECT_EQ(LiveSoundWaves().Num(), WavesBefore);
}

TEST_F(FLoadSoundWaveAsyncTest, ActivateDuringALoadIsIgnoredAndWorksAgainAfterThePin)
{
    ASSERT_NE(GThreadPool, nullptr);
    const std::string Pipe = (Folder / "held.wav").string();
    ASSERT_EQ(::mkfifo(Pipe.c_str(), 0600), 0);
    const TStrongObjectPtr<ULoadSoundWaveAsync> Node(MakeNode(StringFromUTF8(Pipe)));
    Node->Activate();
    // The first load is still held by the pipe, so this call must start nothing.
    Node->Activate();
    WriteFile("held.wav", WaveImage(FWaveFormat{}, Pcm16({1, 2})));
    WaitForGameThreadTasks(2);
    RunGameThreadTasks();
    EXPECT_EQ(Listener->LoadedWaves.Num(), 1);

    // The pipe is read once; the node's path now gives an empty read and a failure.
    std::thread Writer([&] { WriteFile("held.wav", {}); });
    // The writer waits on its own thread until this load opens the pipe; closing it with nothing
    // written then reads as end of file.
    Node->Activate();
    Writer.join();
    WaitForGameThreadTasks(1);
    RunGameThreadTasks();
    EXPECT_EQ(Listener->LoadedWaves.Num(), 1);
    EXPECT_EQ(Listener->NumFailed, 1);
}

TEST_F(FLoadSoundWaveAsyncTest, TwoNodesOnOneFileGiveTwoWaves)
{
    const TStrongObjectPtr<ULoadSoundWaveAsync> First(MakeNode(WaveFile));
    const TStrongObjectPtr<ULoadSoundWaveAsync> Second(MakeNode(WaveFile));
    First->Activate();
    Second->Activate();
    // Two tasks for each of the two loads.
    WaitForGameThreadTasks(4);
    RunGameThreadTasks();
    ASSERT_EQ(Listener->LoadedWaves.Num(), 2);
    EXPECT_NE(Listener->LoadedWaves[0], Listener->LoadedWaves[1]);
}

TEST_F(FLoadSoundWaveAsyncTest, PinsAreAssignableDelegatesOfTheirSignatures)
{
    struct FRow
    {
        const char* Property;
        const char* Signature;
        std::vector<const char*> Params;
    };
    for (const FRow& Row : {FRow{"SoundWaveLoaded", "LoadWaveAsyncOutputPin__DelegateSignature", {"SoundWave"}},
                            FRow{"LoadFailed", "LoadWaveAsyncFailedOutputPin__DelegateSignature", {}}})
    {
        SCOPED_TRACE(Row.Property);
        const FMulticastInlineDelegateProperty* const Property = CastField<FMulticastInlineDelegateProperty>(
            ULoadSoundWaveAsync::StaticClass()->FindPropertyByName(FName(Row.Property)));
        ASSERT_NE(Property, nullptr);
        EXPECT_TRUE(Property->HasAllPropertyFlags(CPF_BlueprintAssignable | CPF_InstancedReference));
        const UFunction* const Signature = Property->SignatureFunction;
        ASSERT_NE(Signature, nullptr);
        EXPECT_EQ(Signature->GetName(), FString(Row.Signature));
        EXPECT_EQ(Signature->NumParms, static_cast<int32>(Row.Params.size()));
        // Compared for equality, not as a mask, so an additional flag fails too.
        EXPECT_EQ(Signature->FunctionFlags, FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate);
    }
    EXPECT_TRUE(ULoadSoundWaveAsync::StaticClass()->HasAllClassFlags(CLASS_HasInstancedReference));
}
