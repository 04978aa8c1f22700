/*
 * Tests the HTTP module beneath the async node: where its settings come from, how requests
 * complete, which ones are refused, and what a shutdown does to those still running. Requests are
 * built by MakeGet and report into a shared FOutcome that counts completions. Most go through the
 * engine's own module by way of the fixture's Get, which ticks until the completion arrives. Tests
 * that shut a module down or give it unusual settings start a module of their own, leaving the
 * engine's untouched. A gate in the /hold route keeps requests in flight for as long as a test
 * needs.
 */
#include "HttpModule.h"

#include "HttpTestSupport.h"
#include "Interfaces/IHttpRequest.h"
#include "Interfaces/IHttpResponse.h"
#include "LoopbackServer.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigFile.h"
#include "Modules/ModuleManager.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace
{
// Written by the completion callback and read by the test. NumCompletions is a count rather than a
// flag so that a second completion shows.
struct FOutcome
{
    int32 NumCompletions = 0;
    bool bSucceeded = false;
    FHttpResponsePtr Response;
    std::thread::id CompletionThread;
};

/** A GET of URL made by Module whose completion lands in Outcome. */
TSharedRef<IHttpRequest> MakeGet(FHttpModule& Module, const std::string& URL, const std::shared_ptr<FOutcome>& Outcome)
{
    const TSharedRef<IHttpRequest> Request = Module.CreateRequest();
    Request->SetVerb(TEXT("GET"));
    Request->SetURL(ToFString(URL));
    // The callback holds its own share of Outcome, so a completion that comes after the test has
    // let go still writes to live memory.
    Request->OnProcessRequestComplete().BindLambda(
        [Outcome](FHttpRequestPtr, FHttpResponsePtr Response, bool bSucceeded)
        {
            ++Outcome->NumCompletions;
            Outcome->CompletionThread = std::this_thread::get_id();
            Outcome->bSucceeded = bSucceeded;
            Outcome->Response = Response;
        });
    return Request;
}

class FHttpModuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Server = std::make_unique<FLoopbackServer>(
            [this](httplib::Server& Routes)
            {
                // The explicit length 4 covers "ok" plus two bytes that are not valid UTF-8.
                Routes.Get("/bytes", [](const httplib::Request&, httplib::Response& Res)
                           { Res.set_content(std::string("ok\xFF\xFE", 4), "application/octet-stream"); });
                Routes.Get("/target",
                           [](const httplib::Request&, httplib::Response& Res)
                           {
                               Res.set_header("X-Hop", "last");
                               Res.set_content("arrived", "text/plain");
                           });
                // Server is read when the request arrives. While the routes are being added it is
                // still null, because the server object is under construction.
                Routes.Get("/to-target", [this](const httplib::Request&, httplib::Response& Res)
                           { Res.set_redirect(Server->Url("/target")); });
                Routes.Get("/to-file", [](const httplib::Request&, httplib::Response& Res)
                           { Res.set_redirect("file:///etc/hostname"); });
                Routes.Get("/hold",
                           [this](const httplib::Request&, httplib::Response& Res)
                           {
                               // Counted before waiting, so a test that sees the number knows
                               // those requests have reached the server and have no answer yet.
                               ++NumHeld;
                               Release.WaitOpen(10.0);
                               Res.set_content("held", "text/plain");
                           });
            });
    }

    void TearDown() override
    {
        // Lets held handlers finish before the server they run on is destroyed.
        Release.Open();
        Server.reset();
    }

    /** Runs a GET of URL through the engine's module until it completed, once, from the engine loop's tick. */
    std::shared_ptr<FOutcome> Get(const std::string& URL)
    {
        const std::shared_ptr<FOutcome> Outcome = std::make_shared<FOutcome>();
        // The reference to the request ends with this statement, so the test itself does not keep
        // the running request alive.
        EXPECT_TRUE(MakeGet(GetHttpModule(), URL, Outcome)->ProcessRequest());
        EXPECT_EQ(Outcome->NumCompletions, 0) << "a started request completes later, never inside ProcessRequest";
        EXPECT_TRUE(TickUntil([&Outcome] { return Outcome->NumCompletions > 0; }));
        // Ticks a little longer so that a second completion would be counted.
        TickFor(0.1);
        EXPECT_EQ(Outcome->NumCompletions, 1);
        EXPECT_EQ(Outcome->CompletionThread, std::this_thread::get_id()) << "completions arrive on the game thread";
        return Outcome;
    }

    FGate Release;
    std::atomic<int> NumHeld{0};
    std::unique_ptr<FLoopbackServer> Server;
};
} // namespace

TEST_F(FHttpModuleTest, ModuleIsTheOneLoadedAsHTTP)
{
    FHttpModule& Module = GetHttpModule();
    // The module manager and GetHttpModule must yield the same object, or settings changed through
    // one would not reach requests made through the other.
    EXPECT_EQ(FModuleManager::Get().GetModule(FName(TEXT("HTTP"))), &Module);
    EXPECT_EQ(&GetHttpModule(), &Module);
}

TEST(FHttpSettingsTest, EngineIniSetsTheSettingsAndTheCommandLineOverridesIt)
{
    const std::string Ini = "[HTTP]\r\nHttpTimeout=5\r\nHttpMaxRetries=3\r\nHttpRetryDelay=0.5\r\n";
    struct FCase
    {
        const char* Name;
        std::string IniText;
        const TCHAR* CommandLine;
        float TimeoutSeconds;
        int32 MaxRetries;
        float RetryDelaySeconds;
    };
    // A switch beats the ini, the ini beats the defaults 30, 0 and 2, and each key is settled
    // separately. With the ini at 5, 3 and 0.5, the switches for 7 and 0 give 7, 0 and 0.5, the
    // delay staying from the ini. Zero is a valid number of retries but not a valid time-out. A
    // value out of range counts as absent, so a bad switch falls back to the ini, not to the
    // default.
    const FCase Cases[] = {
        {"no ini and no switches: the defaults", "", TEXT(""), 30.0f, 0, 2.0f},
        {"the ini's [HTTP] section", Ini, TEXT(""), 5.0f, 3, 0.5f},
        {"the same keys in another section", "[Other]\nHttpTimeout=5\nHttpMaxRetries=3\n", TEXT(""), 30.0f, 0, 2.0f},
        {"switches over the ini", Ini, TEXT("-HttpTimeout=7 -HttpMaxRetries=0"), 7.0f, 0, 0.5f},
        {"switches without an ini", "", TEXT("-HttpTimeout=5 -HttpMaxRetries=3 -HttpRetryDelay=0.5"), 5.0f, 3, 0.5f},
        {"ini values out of range", "[HTTP]\nHttpTimeout=0\nHttpMaxRetries=-1\nHttpRetryDelay=-2\n", TEXT(""), 30.0f, 0,
         2.0f},
        {"switches out of range keep the ini's", Ini, TEXT("-HttpTimeout=0 -HttpMaxRetries=-1 -HttpRetryDelay=-2"),
         5.0f, 3, 0.5f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const FTempDirectory Temp;
        FConfigFile EngineIni;
        // Without ini text EngineIni stays empty, which stands for a project that has no such
        // file.
        if (!Case.IniText.empty())
        {
            Temp.Write("DefaultEngine.ini", Case.IniText);
            EngineIni.Read(Temp.Path("DefaultEngine.ini"));
        }
        const FHttpSettings Settings = FHttpSettings::Read(EngineIni, Case.CommandLine);
        EXPECT_EQ(Settings.TimeoutSeconds, Case.TimeoutSeconds);
        EXPECT_EQ(Settings.MaxRetries, Case.MaxRetries);
        EXPECT_EQ(Settings.RetryDelaySeconds, Case.RetryDelaySeconds);
    }
}

TEST(FHttpSettingsTest, ModuleReadsTheProjectsEngineIniWhenItStarts)
{
    const FTempDirectory Temp;
    const std::string Project = StringToUTF8(FApp::GetProjectName());
    // Leaves the retry delay out, so the default of 2.0 has to show through below.
    Temp.Write(Project + "/Config/DefaultEngine.ini", "[HTTP]\r\nHttpTimeout=12\r\nHttpMaxRetries=2\r\n");
    // The base directory switch points at this folder inside the project, next to Config, so it
    // has to exist beside the ini.
    std::filesystem::create_directories(Temp.Native(Project + "/Binaries/Linux"));
    // A copy, because the command line is replaced inside the loop.
    const FString SavedCommandLine = FCommandLine::Get();
    const FString BaseDirSwitch = TEXT("-basedir=\"") + Temp.Path(Project + "/Binaries/Linux") + TEXT("\"");

    const struct
    {
        const TCHAR* Switches;
        int32 MaxRetries;
    } Cases[] = {{TEXT(""), 2}, {TEXT(" -HttpMaxRetries=0"), 0}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(StringToUTF8(Case.Switches));
        // Set before StartupModule, which is where the settings are read.
        FCommandLine::Set(*(BaseDirSwitch + Case.Switches));
        // A fresh module per case, so that settings from the previous case cannot carry over.
        FHttpModule Module;
        Module.StartupModule();
        EXPECT_EQ(Module.GetSettings().TimeoutSeconds, 12.0f);
        EXPECT_EQ(Module.GetSettings().MaxRetries, Case.MaxRetries);
        EXPECT_EQ(Module.GetSettings().RetryDelaySeconds, 2.0f);
        Module.ShutdownModule();
    }
    // The command line is shared by the whole process. The checks above are EXPECT and do not
    // leave the test, so a mismatch there still gets to this restore.
    FCommandLine::Set(*SavedCommandLine);
}

TEST_F(FHttpModuleTest, InvalidUtf8InTheBodyBecomesReplacementCharacters)
{
    const std::shared_ptr<FOutcome> Outcome = Get(Server->Url("/bytes"));
    ASSERT_TRUE(Outcome->bSucceeded);
    ASSERT_TRUE(Outcome->Response.IsValid());
    // The raw content keeps the 4 bytes as sent; replacement happens only in the string.
    EXPECT_EQ(Outcome->Response->GetContent().Num(), 4);
    // Each bad byte turns into its own U+FFFD, so 4 bytes become 4 characters.
    EXPECT_TRUE(Outcome->Response->GetContentAsString().Equals(TEXT("ok\uFFFD\uFFFD"), ESearchCase::CaseSensitive));
}

TEST_F(FHttpModuleTest, RedirectsAreFollowedOnlyToWebURLs)
{
    const std::shared_ptr<FOutcome> Followed = Get(Server->Url("/to-target"));
    ASSERT_TRUE(Followed->bSucceeded);
    // The code, body and header are those of the target, not of the redirect that led there.
    EXPECT_EQ(Followed->Response->GetResponseCode(), 200);
    EXPECT_TRUE(Followed->Response->GetContentAsString().Equals(TEXT("arrived"), ESearchCase::CaseSensitive));
    // Sent as X-Hop and asked for as x-hop: header lookup ignores case.
    EXPECT_TRUE(Followed->Response->GetHeader(TEXT("x-hop")).Equals(TEXT("last"), ESearchCase::CaseSensitive));

    // A redirect to a file URL must end as a failure without a response, so a server cannot make
    // the client read a local file.
    const std::shared_ptr<FOutcome> ToFile = Get(Server->Url("/to-file"));
    EXPECT_FALSE(ToFile->bSucceeded);
    EXPECT_FALSE(ToFile->Response.IsValid());
}

TEST_F(FHttpModuleTest, ShutdownCompletesEveryRequestInFlightOnceAsFailed)
{
    // A separate module, because shutting down the engine's own would break later tests.
    FHttpModule Module;
    Module.StartupModule();
    const std::shared_ptr<FOutcome> First = std::make_shared<FOutcome>();
    const std::shared_ptr<FOutcome> Second = std::make_shared<FOutcome>();
    MakeGet(Module, Server->Url("/hold"), First)->ProcessRequest();
    MakeGet(Module, Server->Url("/hold"), Second)->ProcessRequest();
    // Both requests have to be at the server before the shutdown, or they would not count as in
    // flight.
    ASSERT_TRUE(TickUntil([this] { return NumHeld.load() == 2; }));

    // No tick follows before the checks, so the failures must be delivered within ShutdownModule
    // itself.
    Module.ShutdownModule();
    for (const std::shared_ptr<FOutcome>& Outcome : {First, Second})
    {
        EXPECT_EQ(Outcome->NumCompletions, 1);
        EXPECT_FALSE(Outcome->bSucceeded);
    }

    // After the shutdown a request is refused at its start: it completes inside ProcessRequest.
    const std::shared_ptr<FOutcome> Late = std::make_shared<FOutcome>();
    EXPECT_FALSE(MakeGet(Module, Server->Url("/hold"), Late)->ProcessRequest());
    EXPECT_EQ(Late->NumCompletions, 1);
    EXPECT_FALSE(Late->bSucceeded);

    // The held handlers now answer requests that were already completed; neither count may rise to
    // 2.
    Release.Open();
    TickFor(0.1);
    EXPECT_EQ(First->NumCompletions, 1);
    EXPECT_EQ(Second->NumCompletions, 1);
}

TEST_F(FHttpModuleTest, RequestWhoseVerbOrHeaderWouldBreakItsLinesIsRefusedAtItsStart)
{
    FRecordingServer Recorder;
    // The line breaks, spaces and colons sit where they would start a new line or field in the
    // request text. Refusing them before sending keeps one request from being read as two or from
    // gaining a header.
    const struct
    {
        const char* Name;
        const TCHAR* Verb;
        const TCHAR* HeaderName;
        const TCHAR* HeaderValue;
    } Cases[] = {
        {"a verb carrying a further line", TEXT("GET / HTTP/1.1\r\nX-Smuggled: 1\r\nX-Rest:"), TEXT("Content-Type"),
         TEXT("text/plain")},
        {"a verb of two words", TEXT("GET /other"), TEXT("Content-Type"), TEXT("text/plain")},
        {"a header value carrying a further line", TEXT("GET"), TEXT("Content-Type"),
         TEXT("text/plain\r\nX-Injected: 1")},
        {"a header value ending in a line feed", TEXT("GET"), TEXT("Content-Type"), TEXT("text/plain\n")},
        {"a header name carrying a further line", TEXT("GET"), TEXT("X-Name\r\nX-Injected"), TEXT("1")},
        {"a header name with a colon", TEXT("GET"), TEXT("X-Injected: 1\r\nX-Name"), TEXT("1")},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const std::shared_ptr<FOutcome> Outcome = std::make_shared<FOutcome>();
        const TSharedRef<IHttpRequest> Request = MakeGet(GetHttpModule(), Recorder.Url("/refused"), Outcome);
        // Replaces the GET set by MakeGet, so that each row controls the verb and one header.
        Request->SetVerb(Case.Verb);
        Request->SetHeader(Case.HeaderName, Case.HeaderValue);
        // Refusal is reported twice, by the false result and by a failed completion made before
        // ProcessRequest returns.
        EXPECT_FALSE(Request->ProcessRequest());
        EXPECT_EQ(Outcome->NumCompletions, 1);
        EXPECT_FALSE(Outcome->bSucceeded);
    }

    // The same server answers a sound request; none of the refused ones reached it.
    const std::shared_ptr<FOutcome> Sound = Get(Recorder.Url("/sound"));
    EXPECT_TRUE(Sound->bSucceeded);
    const std::vector<std::string> Heads = Recorder.Heads();
    // Six refused requests and one good one must leave exactly one recorded head.
    ASSERT_EQ(Heads.size(), 1u);
    EXPECT_EQ(Heads[0].substr(0, Heads[0].find("\r\n")), "GET /sound HTTP/1.1");
}

TEST_F(FHttpModuleTest, HugeTimeoutAndRetryDelayMeanWaitingRatherThanFailingAtOnce)
{
    FHttpModule Module;
    Module.StartupModule();
    FHttpSettings Settings;
    // 1e30 seconds is far beyond a 64-bit count of milliseconds, which ends near 9.2e18, so the
    // module has to limit the value instead of converting it directly.
    Settings.TimeoutSeconds = 1e30f;
    Settings.MaxRetries = 1;
    Settings.RetryDelaySeconds = 1e30f;
    Module.SetSettings(Settings);

    const std::shared_ptr<FOutcome> Answered = std::make_shared<FOutcome>();
    MakeGet(Module, Server->Url("/hold"), Answered)->ProcessRequest();
    ASSERT_TRUE(TickUntil([this] { return NumHeld.load() == 1; }));
    // Gives a time-out that wrongly fires at once the chance to show before the gate opens.
    TickFor(0.1);
    Release.Open();
    ASSERT_TRUE(TickUntil([&Answered] { return Answered->NumCompletions > 0; }));
    EXPECT_TRUE(Answered->bSucceeded);

    const std::shared_ptr<FOutcome> Retried = std::make_shared<FOutcome>();
    const TSharedRef<IHttpRequest> Request =
        MakeGet(Module, "http://127.0.0.1:" + std::to_string(FindClosedLoopbackPort()) + "/", Retried);
    // Zero means that no retry has been announced yet; the wait below looks for a larger value.
    float AnnouncedDelay = 0.0f;
    Request->OnRequestWillRetry().BindLambda([&AnnouncedDelay](FHttpRequestPtr, FHttpResponsePtr, float DelaySeconds)
                                             { AnnouncedDelay = DelaySeconds; });
    Request->ProcessRequest();
    ASSERT_TRUE(TickUntil([&AnnouncedDelay] { return AnnouncedDelay > 0.0f; }));
    // The callback reports the delay as configured, whatever limit the wait itself uses.
    EXPECT_EQ(AnnouncedDelay, 1e30f);
    TickFor(0.1);
    EXPECT_EQ(Retried->NumCompletions, 0) << "the retry waits";
    // A request waiting for its retry has no connection open, yet the shutdown must still complete
    // it, once and as failed.
    Module.ShutdownModule();
    EXPECT_EQ(Retried->NumCompletions, 1);
    EXPECT_FALSE(Retried->bSucceeded);
}
