/*
 * Drives UHTTPRequestAsync nodes against loopback servers and checks what their Completed delegate
 * delivers, how many times, and how long the game instance keeps them registered. The fixture
 * starts a server whose routes answer, stall or break off, and binds a listener to each node it
 * makes. Tests activate a node and tick the engine until the listener has recorded something, then
 * often tick a little longer to catch a surplus completion. A gate shared with the server's
 * handlers holds chosen answers back, which fixes the order of events without relying on sleeps.
 * One further test looks at the delegate through reflection alone.
 */
#include "HTTPRequestAsync.h"

#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "HttpModule.h"
#include "HttpTestListener.h"
#include "HttpTestSupport.h"
#include "LoopbackServer.h"
#include "UObject/GarbageCollection.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace
{
// 50 MiB, which is 52,428,800 bytes and so fits the int32 length it is compared with.
constexpr size_t LargeBodyBytes = 50u * 1024u * 1024u;

// Owns the server, the listener and the saved HTTP settings for one test. The server's handlers
// reach the gate and counters through this, so the server must go before those members do.
class FHTTPRequestAsyncTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here ends SetUp and makes gtest skip the test body, so the tests use
        // GWorld and GameInstance without checking them.
        ASSERT_NE(GWorld, nullptr);
        GameInstance = GWorld->GetGameInstance();
        ASSERT_NE(GameInstance, nullptr);
        // Held strongly because several tests run the garbage collector while the listener is
        // still needed.
        Listener.Reset(NewObject<UHttpTestListener>());
        // The HTTP module outlives the test, so settings a test changes are put back from this
        // copy in TearDown.
        SavedSettings = GetHttpModule().GetSettings();
        Server = std::make_unique<FLoopbackServer>([this](httplib::Server& Routes) { AddRoutes(Routes); });
    }

    void TearDown() override
    {
        // Opened before the server stops, so that a handler still waiting does not have to sit out
        // its 10 seconds.
        SlowGate.Open();
        // Stopped while the gate and counters still exist, since its handlers use them.
        Server.reset();
        GetHttpModule().SetSettings(SavedSettings);
        GEngine->ClearOnScreenDebugMessages();
        // Clears nodes left by this test before the next one starts.
        CollectGarbage(RF_NoFlags);
    }

    void AddRoutes(httplib::Server& Routes)
    {
        Routes.Get("/hello", [](const httplib::Request&, httplib::Response& Res)
                   { Res.set_content("hello body", "text/plain"); });
        Routes.Get("/missing",
                   [](const httplib::Request&, httplib::Response& Res)
                   {
                       Res.status = 404;
                       Res.set_content("not here", "text/plain");
                   });
        Routes.Get("/empty", [](const httplib::Request&, httplib::Response& Res) { Res.status = 200; });
        // The first request is held until the test opens the gate; later ones are answered at once.
        Routes.Get("/ordered",
                   [this](const httplib::Request&, httplib::Response& Res)
                   {
                       // fetch_add returns the count before the addition: the first request sees 0
                       // and waits, the second sees 1 and falls through. Being atomic, it picks
                       // one first request even when two handlers run at once.
                       if (OrderedCount.fetch_add(1) == 0)
                       {
                           // The limit keeps the handler from hanging for good when a test fails
                           // before opening the gate.
                           SlowGate.WaitOpen(10.0);
                           Res.set_content("first", "text/plain");
                           return;
                       }
                       Res.set_content("second", "text/plain");
                   });
        Routes.Get("/slow",
                   [this](const httplib::Request&, httplib::Response& Res)
                   {
                       SlowGate.WaitOpen(10.0);
                       Res.set_content("late", "text/plain");
                       // Tells a test that the handler is past the gate. The answer itself still
                       // has to travel, so the test ticks on after seeing it.
                       bSlowAnswered = true;
                   });
        Routes.Get("/cut",
                   [](const httplib::Request&, httplib::Response& Res)
                   {
                       // Announces 1000 bytes but writes 7, leaving the body 993 short.
                       Res.set_content_provider(1000, "text/plain",
                                                [](size_t, size_t, httplib::DataSink& Sink)
                                                {
                                                    // Part of the announced length, then the server drops the
                                                    // connection.
                                                    Sink.write("partial", 7);
                                                    // Returning false makes httplib abandon the
                                                    // transfer, so the client sees a broken body instead
                                                    // of an end.
                                                    return false;
                                                });
                   });
        Routes.Get("/large", [](const httplib::Request&, httplib::Response& Res)
                   { Res.set_content(std::string(LargeBodyBytes, 'x'), "text/plain"); });
    }

    // Builds a node with the listener already bound but not yet activated. The raw pointer
    // returned does not keep the node alive; that takes the game instance's registration or a
    // strong pointer held by the caller.
    UHTTPRequestAsync* MakeNode(const UObject* Context, const std::string& URL,
                                const FString& ContentType = TEXT("text/plain"), const FString& Verb = TEXT("GET"))
    {
        UHTTPRequestAsync* const Node =
            UHTTPRequestAsync::HTTPRequestAsync(const_cast<UObject*>(Context), ToFString(URL), ContentType, Verb);
        Node->Completed.AddDynamic(Listener.Get(), &UHttpTestListener::OnCompleted);
        return Node;
    }

    /** Activates Node and ticks until it reported once; then ticks a little more to see that nothing else comes. */
    void RunOnce(UHTTPRequestAsync* Node, double MaxSeconds = 20.0)
    {
        // Needed for nodes made without a world, which no game instance keeps. It holds the node
        // through the extra ticks as well.
        const TStrongObjectPtr<UHTTPRequestAsync> Keep(Node);
        Node->Activate();
        // A failed ASSERT leaves this helper but not its caller, which is why callers check the
        // number of responses again before indexing.
        ASSERT_TRUE(TickUntil([this] { return Listener->Responses.Num() > 0; }, MaxSeconds));
        // Gives a wrongly repeated completion time to arrive before the count is checked.
        TickFor(0.2);
        EXPECT_EQ(Listener->Responses.Num(), 1);
    }

    /** Runs a fresh node for URL once and expects its one completion to carry Response and bSuccess. */
    void ExpectOneCompletion(const std::string& URL, const FString& Response, bool bSuccess)
    {
        // Left-over entries would satisfy the wait in RunOnce at once, before the new request had
        // finished.
        Listener->Responses.Empty();
        Listener->Successes.Empty();
        RunOnce(MakeNode(GWorld, URL));
        ASSERT_EQ(Listener->Responses.Num(), 1);
        // Equals with CaseSensitive is used because FString's == ignores case.
        EXPECT_TRUE(Listener->Responses[0].Equals(Response, ESearchCase::CaseSensitive))
            << StringToUTF8(Listener->Responses[0]);
        EXPECT_EQ(Listener->Successes[0], bSuccess);
    }

    UGameInstance* GameInstance = nullptr;
    TStrongObjectPtr<UHttpTestListener> Listener;
    FHttpSettings SavedSettings;
    FGate SlowGate;
    // Atomic, like bSlowAnswered, because handlers write it on server threads while the test reads
    // it.
    std::atomic<int> OrderedCount{0};
    std::atomic<bool> bSlowAnswered{false};
    // Declared last and so destroyed first, should TearDown not have released it already.
    std::unique_ptr<FLoopbackServer> Server;
};
} // namespace

// bSuccess tells whether an answer arrived, not whether its status was good: the 404 completes
// with true and its body. The refused port yields false and an empty string. An empty 200 has the
// same empty string, so the flag is what tells those two apart.
TEST_F(FHTTPRequestAsyncTest, CompletedCarriesTheBodyOfAnyAnswerAndNothingOnFailure)
{
    struct FCase
    {
        const char* Name;
        std::string URL;
        const TCHAR* Response;
        bool bSuccess;
    };
    const FCase Cases[] = {
        {"a 200 body", Server->Url("/hello"), TEXT("hello body"), true},
        {"a 404 with a body", Server->Url("/missing"), TEXT("not here"), true},
        {"an empty body", Server->Url("/empty"), TEXT(""), true},
        {"a refused port", "http://127.0.0.1:" + std::to_string(FindClosedLoopbackPort()) + "/", TEXT(""), false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ExpectOneCompletion(Case.URL, Case.Response, Case.bSuccess);
    }
}

TEST_F(FHTTPRequestAsyncTest, RequestRefusedAtItsStartCompletesInsideActivate)
{
    // An empty URL cannot be sent, so the request fails before anything reaches the network.
    UHTTPRequestAsync* const Node = MakeNode(GWorld, "");
    Node->Activate();
    // Nothing ticks between Activate and this check, so the completion must have been broadcast
    // inside Activate.
    ASSERT_EQ(Listener->Responses.Num(), 1);
    EXPECT_TRUE(Listener->Responses[0].IsEmpty());
    EXPECT_FALSE(Listener->Successes[0]);
    // The immediate failure path must drop the registration too, or the game instance would keep
    // the finished node.
    EXPECT_FALSE(GameInstance->IsReferencedObjectRegistered(Node));
}

// An empty or blank content type is still sent as a header without a value: " \t" ends up as
// "Content-Type:" directly followed by the line end.
TEST_F(FHTTPRequestAsyncTest, ContentTypeIsSentEvenWhenEmptyOrBlank)
{
    FRecordingServer Recorder;
    const struct
    {
        const TCHAR* Verb;
        const TCHAR* ContentType;
        const char* HeaderLine;
    } Cases[] = {
        {TEXT("GET"), TEXT("application/json"), "\r\nContent-Type: application/json\r\n"},
        {TEXT("GET"), TEXT(""), "\r\nContent-Type:\r\n"},
        {TEXT("GET"), TEXT(" \t"), "\r\nContent-Type:\r\n"},
        {TEXT("POST"), TEXT(""), "\r\nContent-Type:\r\n"},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(StringToUTF8(Case.Verb) + Case.HeaderLine);
        Listener->Responses.Empty();
        RunOnce(MakeNode(GWorld, Recorder.Url("/content-type"), Case.ContentType, Case.Verb));
        ASSERT_FALSE(Recorder.Heads().empty());
        // The newest head belongs to the request that just completed.
        const std::string Head = Recorder.Heads().back();
        // The expected text starts and ends with a line break, so it has to match a whole header
        // line. "Content-Type: " with a trailing space would fail.
        EXPECT_NE(Head.find(Case.HeaderLine), std::string::npos) << Head;
        // First and last occurrence coincide only when the name appears once, which rules out a
        // default header added beside the given one.
        EXPECT_EQ(Head.find("Content-Type"), Head.rfind("Content-Type")) << "one Content-Type header: " << Head;
    }
}

TEST_F(FHTTPRequestAsyncTest, VerbsReachTheServerAsGiven)
{
    FRecordingServer Recorder;
    // BREW is no standard method; it shows that the verb is passed through instead of being
    // checked against a list.
    const char* const Verbs[] = {"GET", "POST", "PUT", "DELETE", "BREW"};
    for (const char* Verb : Verbs)
    {
        SCOPED_TRACE(Verb);
        Listener->Responses.Empty();
        Listener->Successes.Empty();
        RunOnce(MakeNode(GWorld, Recorder.Url("/verb"), TEXT("text/plain"), ToFString(Verb)));
        ASSERT_EQ(Listener->Successes.Num(), 1);
        EXPECT_TRUE(Listener->Successes[0]);
        EXPECT_TRUE(Listener->Responses[0].Equals(TEXT("ok"), ESearchCase::CaseSensitive));
    }
    const std::vector<std::string> Heads = Recorder.Heads();
    // One head per verb means no request was repeated, and it keeps Verbs[Index] within range
    // below.
    ASSERT_EQ(Heads.size(), std::size(Verbs));
    for (size_t Index = 0; Index < Heads.size(); ++Index)
    {
        // The text before the first line break is the request line, such as "BREW /verb HTTP/1.1".
        EXPECT_EQ(Heads[Index].substr(0, Heads[Index].find("\r\n")), std::string(Verbs[Index]) + " /verb HTTP/1.1");
        EXPECT_NE(Heads[Index].find("\r\nContent-Type: text/plain\r\n"), std::string::npos) << Heads[Index];
    }
}

TEST_F(FHTTPRequestAsyncTest, TwoActivationsCompleteTwiceInCompletionOrder)
{
    UHTTPRequestAsync* const Node = MakeNode(GWorld, Server->Url("/ordered"));
    const TStrongObjectPtr<UHTTPRequestAsync> Keep(Node);
    Node->Activate();
    // The first request must have reached the server before the second is sent; otherwise the
    // second could be the one that is held.
    ASSERT_TRUE(TickUntil([this] { return OrderedCount.load() == 1; }));
    Node->Activate();
    // The second request finishes while the first is still at the gate, so one node has two
    // requests running and reports them in the order they end.
    ASSERT_TRUE(TickUntil([this] { return Listener->Responses.Num() == 1; }));
    SlowGate.Open();
    ASSERT_TRUE(TickUntil([this] { return Listener->Responses.Num() == 2; }));
    EXPECT_TRUE(Listener->Responses[0].Equals(TEXT("second"), ESearchCase::CaseSensitive));
    EXPECT_TRUE(Listener->Responses[1].Equals(TEXT("first"), ESearchCase::CaseSensitive));
}

TEST_F(FHTTPRequestAsyncTest, RegistrationLastsWhileARequestIsInFlight)
{
    UHTTPRequestAsync* const Node = MakeNode(GWorld, Server->Url("/slow"));
    const TWeakObjectPtr<UHTTPRequestAsync> Weak(Node);
    // Registration happens when the node is made, before Activate.
    EXPECT_TRUE(GameInstance->IsReferencedObjectRegistered(Node));
    Node->Activate();
    // The test holds just a weak pointer here, so the node survives this collection through the
    // game instance's reference.
    CollectGarbage(RF_NoFlags);
    ASSERT_TRUE(Weak.IsValid()) << "the game instance keeps a running node";
    SlowGate.Open();
    ASSERT_TRUE(TickUntil([this] { return Listener->Responses.Num() == 1; }));
    EXPECT_TRUE(Listener->Responses[0].Equals(TEXT("late"), ESearchCase::CaseSensitive));
    // Completion ends the registration, after which the node may be collected.
    EXPECT_FALSE(GameInstance->IsReferencedObjectRegistered(Node));
}

TEST_F(FHTTPRequestAsyncTest, ContextWithoutAWorldLeavesTheNodeUnregisteredAndSendsTheRequest)
{
    // An object of its own in the transient package has no world: there is no fallback to the engine's current one.
    const TStrongObjectPtr<UHttpTestListener> WorldlessObject(NewObject<UHttpTestListener>());
    ASSERT_EQ(WorldlessObject->GetWorld(), nullptr);
    const UObject* const Contexts[] = {nullptr, WorldlessObject.Get()};
    for (const UObject* Context : Contexts)
    {
        SCOPED_TRACE(Context ? "an object without a world" : "a null object");
        Listener->Responses.Empty();
        Listener->Successes.Empty();
        UHTTPRequestAsync* const Node = MakeNode(Context, Server->Url("/hello"));
        // Without a world there is no game instance to register with. RunOnce then keeps the node
        // alive with its own strong pointer.
        EXPECT_FALSE(GameInstance->IsReferencedObjectRegistered(Node));
        RunOnce(Node);
        ASSERT_EQ(Listener->Responses.Num(), 1);
        EXPECT_TRUE(Listener->Successes[0]);
    }
}

TEST_F(FHTTPRequestAsyncTest, RetryIsAnnouncedOnScreenBeforeTheOneFinalCompletion)
{
    FHttpSettings Settings = SavedSettings;
    // A closed port refuses at once, so the first attempt fails quickly, the notice appears, and
    // the single retry starts 2 seconds later.
    Settings.MaxRetries = 1;
    Settings.RetryDelaySeconds = 2.0f;
    GetHttpModule().SetSettings(Settings);
    // Emptied so that message 0 below is the retry notice.
    GEngine->ClearOnScreenDebugMessages();
    UHTTPRequestAsync* const Node =
        MakeNode(GWorld, "http://127.0.0.1:" + std::to_string(FindClosedLoopbackPort()) + "/");
    Node->Activate();

    ASSERT_TRUE(TickUntil([] { return GEngine->GetOnScreenDebugMessages().Num() > 0; }));
    EXPECT_EQ(Listener->Responses.Num(), 0) << "the notice broadcasts nothing";
    const FScreenMessage Notice = GEngine->GetOnScreenDebugMessages()[0];
    // The text is the delay set above, 2.0f, with one decimal.
    EXPECT_TRUE(Notice.Text.Equals(TEXT("2.0"), ESearchCase::CaseSensitive)) << StringToUTF8(Notice.Text);
    EXPECT_EQ(Notice.Key, 0);
    EXPECT_EQ(Notice.TimeToDisplay, 10.0f);
    EXPECT_EQ(Notice.Color, FColor(0, 0, 0, 255));
    EXPECT_TRUE(Notice.bNewerOnTop);
    EXPECT_EQ(Notice.TextScale, FVector2D(1.0, 1.0));

    // The retry meets the same closed port and no further one is allowed, so this wait ends with
    // the final failure.
    ASSERT_TRUE(TickUntil([this] { return Listener->Responses.Num() > 0; }));
    TickFor(0.2);
    ASSERT_EQ(Listener->Responses.Num(), 1);
    EXPECT_FALSE(Listener->Successes[0]);
}

TEST_F(FHTTPRequestAsyncTest, FaultsCompleteExactlyOnce)
{
    FHttpSettings Settings = SavedSettings;
    // One second is well below the 10 seconds that /slow may hold its answer, so the client gives
    // up first.
    Settings.TimeoutSeconds = 1.0f;
    GetHttpModule().SetSettings(Settings);
    const struct
    {
        const char* Name;
        std::string URL;
    } Cases[] = {
        {"the server closing mid-body", Server->Url("/cut")},
        {"a server slower than the time-out", Server->Url("/slow")},
        {"a file URL", "file:///etc/hostname"},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The empty response matters for /cut: its 7 bytes did arrive but must not be passed on as
        // a body.
        ExpectOneCompletion(Case.URL, FString(), false);
    }
}

TEST_F(FHTTPRequestAsyncTest, LargeBodyArrivesWhole)
{
    // Allows 60 seconds instead of the usual 20 because of the size of the body.
    RunOnce(MakeNode(GWorld, Server->Url("/large")), 60.0);
    ASSERT_EQ(Listener->Responses.Num(), 1);
    EXPECT_TRUE(Listener->Successes[0]);
    // The body consists of the ASCII letter x, so its length in characters equals its length in
    // bytes.
    EXPECT_EQ(Listener->Responses[0].Len(), static_cast<int32>(LargeBodyBytes));
}

TEST_F(FHTTPRequestAsyncTest, NodeCollectedWhileItsRequestRunsIsNeverCalled)
{
    // The null context leaves the node unregistered, and no strong pointer is taken, so the
    // collector is free to remove it.
    UHTTPRequestAsync* const Node = MakeNode(nullptr, Server->Url("/slow"));
    const TWeakObjectPtr<UHTTPRequestAsync> Weak(Node);
    Node->Activate();
    CollectGarbage(RF_NoFlags);
    // The rest proves nothing unless the node is really gone, hence ASSERT.
    ASSERT_FALSE(Weak.IsValid());
    SlowGate.Open();
    // Waits until the server has answered, then ticks on, so that the answer would have had time
    // to reach a listener.
    ASSERT_TRUE(TickUntil([this] { return bSlowAnswered.load(); }));
    TickFor(0.3);
    EXPECT_EQ(Listener->Responses.Num(), 0);
}

TEST(HTTPRequestAsyncReflectionTest, CompletedIsAnAssignableDelegateOfTheHttpSignature)
{
    const FProperty* const Property = UHTTPRequestAsync::StaticClass()->FindPropertyByName(FName(TEXT("Completed")));
    ASSERT_NE(Property, nullptr);
    // The mask drops other flags, and comparing with both bits requires the two together.
    EXPECT_EQ(Property->PropertyFlags & (CPF_BlueprintAssignable | CPF_InstancedReference),
              CPF_BlueprintAssignable | CPF_InstancedReference);
    // CastField gives null when the property is of another kind, so this also checks that the
    // delegate is an inline multicast one.
    const FMulticastInlineDelegateProperty* const Delegate = CastField<FMulticastInlineDelegateProperty>(Property);
    ASSERT_NE(Delegate, nullptr);
    const UFunction* const Signature = Delegate->SignatureFunction;
    ASSERT_NE(Signature, nullptr);
    EXPECT_TRUE(
        Signature->GetName().Equals(TEXT("OnHttpRequestCompleted__DelegateSignature"), ESearchCase::CaseSensitive));
    EXPECT_TRUE(Signature->GetOuter()->GetName().Equals(TEXT("/Script/VornlexLib"), ESearchCase::CaseSensitive));
    EXPECT_EQ(Signature->FunctionFlags, FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate);
    TArray<FString> Params;
    // Parameters form a linked list in signature order; the array comparison below therefore
    // checks names, types and order.
    for (FProperty* Param = Signature->ChildProperties; Param; Param = static_cast<FProperty*>(Param->Next))
    {
        Params.Add(Param->GetName() + TEXT(":") + Param->GetCPPType());
    }
    const TArray<FString> Expected = {TEXT("Response:FString"), TEXT("Success:bool")};
    EXPECT_EQ(Params, Expected);
}
