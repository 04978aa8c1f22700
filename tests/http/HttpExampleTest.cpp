/*
 * Runs graph files through RunGame and judges them by exit code and printed text. One graph is the
 * supplied example; the other is written by the test and leaves two requests unanswered when the
 * game ends.
 */
#include "GameRun.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

TEST(HttpExampleTest, ExampleGraphPrintsTheFailureOfItsUnansweredRequest)
{
    const auto [ExitCode, Output] = RunGame(Quoted(VX_HTTP_EXAMPLE));
    EXPECT_EQ(ExitCode, 0) << Output;
    // The empty response prints as nothing, leaving the space directly before the line end.
    EXPECT_NE(Output.find("http response \n"), std::string::npos) << Output;
    EXPECT_NE(Output.find("http success false\n"), std::string::npos) << Output;
    EXPECT_NE(Output.find("http done\n"), std::string::npos) << Output;
}

TEST(HttpExampleTest, GameExitEndsRequestsStillRunningOnceAsFailed)
{
    // A loopback port whose connections are accepted by the system but never answered.
    const int Silent = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t Length = sizeof(Address);
    // The port in Address is still 0, so the system picks a free one; getsockname reads it back
    // for the URL.
    ASSERT_EQ(::bind(Silent, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)), 0);
    // With a backlog of 8 the system completes both connections although accept is not called.
    ASSERT_EQ(::listen(Silent, 8), 0);
    ASSERT_EQ(::getsockname(Silent, reinterpret_cast<sockaddr*>(&Address), &Length), 0);
    const std::string Url = "http://127.0.0.1:" + std::to_string(ntohs(Address.sin_port)) + "/";

    const FTempDirectory Folder;
    const std::string GraphPath = Folder.Native("InFlight.graph");
    // Activates the node twice and ends Main after 0.2 seconds, with both requests still waiting.
    std::ofstream(GraphPath) << "var Node: HTTPRequestAsync\n\n"
                                "event Main\n"
                                "    Node = HTTPRequestAsync.HTTPRequestAsync(self, \""
                             << Url
                             << "\", \"text/plain\", \"GET\")\n"
                                "    bind Node.Completed -> OnCompleted\n"
                                "    Node.Activate()\n"
                                "    Node.Activate()\n"
                                "    wait 0.2\n"
                                "    print \"main ends\"\n"
                                "end\n\n"
                                "event OnCompleted(Response: string, Success: bool)\n"
                                "    print \"completed\", Success\n"
                                "end\n";
    // The socket stays open until the game has ended; closing it sooner would fail the requests
    // early.
    const auto [ExitCode, Output] = RunGame(Quoted(GraphPath));
    ::close(Silent);

    EXPECT_EQ(ExitCode, 0) << Output;
    // Comparing the whole output fixes the count and order: one failure per activation, after
    // Main's last line.
    EXPECT_EQ(Output, "main ends\ncompleted false\ncompleted false\n");
}
