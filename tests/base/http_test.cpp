/*
 * Checks the HTTP layer against servers on this machine, first through SendBlocking and then
 * through HttpClient. The client works on a thread of its own: Start gives a handle whose answer
 * appears at the next Step, while Send runs a completion on the worker. A failure without an HTTP
 * status is a network error; any status, even 500, is an answer. Tests wait for the server or the
 * client to reach a state before they cancel or compare.
 */
#include "base/http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "base/http_client.h"
#include "base/url.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace base {
namespace {

using namespace std::literals;
using support::LoopbackServer;

class Http : public testing::Test {
protected:
    HttpRequest Get(std::string_view path) const { return HttpRequest::Get(server.Url(path)); }

    void Redirect(std::string path, std::string target) {
        // The target is captured by copy, because the handler runs after this function has
        // returned.
        server.On(std::move(path), [target](const support::ReceivedRequest&) {
            return support::Reply{302, "", {{"Location", target}}};
        });
    }

    LoopbackServer server;
};

TEST_F(Http, PostsRawBytesAndReadsAnyStatus) {
    server.Answer("/post", "no\0pe"s, 500);
    auto request = HttpRequest::Post(server.Url("/post"), "a\0\xff"s, "application/json");
    // Differs in case from the usual spelling and has to replace the type given to Post.
    request.SetHeader("content-type", "text/plain");
    const HttpResponse response = SendBlocking(request);

    EXPECT_FALSE(response.IsNetworkError());
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, "no\0pe"s);
    const auto received = server.Requests().at(0);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.body, "a\0\xff"s);
    EXPECT_EQ(received.headers.at("content-type"), "text/plain");
}

TEST_F(Http, EscapesOnlyWhatMayNotStandInAnAddress) {
    // The sign of a lone "%" is escaped to "%25", but "%2B" is a finished escape and stays.
    // Characters with a meaning in a query, such as "+" and "/", are left alone.
    SendBlocking(Get("/q?name=红 x&sign=a+b/c=&kept=%2B&odd=5%&line=\r\n"));
    EXPECT_EQ(server.Requests().at(0).query,
              "name=%E7%BA%A2%20x&sign=a+b/c=&kept=%2B&odd=5%25&line=%0D%0A");
}

TEST_F(Http, OnlyAGetFollowsRedirects) {
    server.Answer("/new", "here");
    Redirect("/old", "/new");
    Redirect("/ring", "/ring");
    EXPECT_EQ(SendBlocking(Get("/old")).body, "here");
    // A POST gets the redirect itself as its answer, so its body is not sent to another address.
    EXPECT_EQ(SendBlocking(HttpRequest::Post(server.Url("/old"), "x", "text/plain")).status, 302);
    EXPECT_TRUE(SendBlocking(Get("/ring")).IsNetworkError());
}

TEST_F(Http, ARedirectNeverLeavesHttps) {
    // No loopback server holds a certificate that the client would trust, so the rule that the
    // transfer follows is checked by itself; a plain address still goes either way.
    for (const char* secure : {"https://a.example/x", "HTTPS://a.example"}) {
        EXPECT_STREQ(RedirectSchemes(secure), "https") << secure;
    }
    EXPECT_STREQ(RedirectSchemes("http://a.example/https://"), "http,https");
    server.Answer("/plain", "here");
    Redirect("/up", server.Url("/plain"));
    EXPECT_EQ(SendBlocking(Get("/up")).body, "here");
}

TEST_F(Http, NoAddressReachesALocalFile) {
    const support::TempFolder folder;
    // The name is full of characters that mean something in an address; "%41" would become "A" if
    // it were decoded. The path must be taken literally.
    const auto odd = folder.Write("a b#?%41/config.json", "{}");
    const HttpResponse read = SendBlocking(HttpRequest::ReadFile(odd));
    EXPECT_TRUE(read.IsOk());
    EXPECT_EQ(read.body, "{}");
    EXPECT_TRUE(SendBlocking(HttpRequest::ReadFile(folder.Path() / "none")).IsNetworkError());

    const std::string fileUrl = "file://" + folder.Write("secret", "!").string();
    Redirect("/out", fileUrl);
    const std::string withoutScheme = server.Url("/x").substr("http://"s.size());
    for (const std::string& url : {fileUrl, server.Url("/out"), withoutScheme, ""s}) {
        EXPECT_TRUE(SendBlocking(HttpRequest::Get(url)).IsNetworkError()) << url;
    }
}

TEST_F(Http, FailsOnADeadSlowOrTalkativeServer) {
    EXPECT_TRUE(SendBlocking(HttpRequest::Get(LoopbackServer::DeadUrl())).IsNetworkError());

    server.Hang("/slow");
    auto slow = Get("/slow");
    slow.timeout = 20ms;
    EXPECT_TRUE(SendBlocking(slow).IsNetworkError());

    server.Answer("/big", std::string(100'000, 'x'));
    auto big = Get("/big");
    big.maxAnswerBytes = 100'000;
    EXPECT_TRUE(SendBlocking(big).IsOk());
    // The limit is inclusive: 100,000 bytes fit, and with a limit of 99,999 the same answer is
    // refused.
    --big.maxAnswerBytes;
    EXPECT_EQ(SendBlocking(big).error, "The answer is too large");
}

TEST_F(Http, RefusesACertificateThatNobodyVouchesFor) {
    const support::TempFolder folder;
    const std::string pem = folder.Path() / "server.pem";
    // The certificate is signed by itself and made out to localhost, the name used in the address,
    // so the missing trust is what is left to object to.
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=localhost -keyout '{0}' -out '{0}' "
        "2>/dev/null",
        pem);
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer impostor(pem.c_str(), pem.c_str());
    // Bound before the listener thread starts, so that the port is known and a connection can
    // already queue.
    const int port = impostor.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    const std::jthread listener([&] { impostor.listen_after_bind(); });

    const auto response = SendBlocking(HttpRequest::Get(fmt::format("https://localhost:{}", port)));
    // Has to come before the end of the test, where the thread is joined: the listener does not
    // return until it is stopped.
    impostor.stop();
    EXPECT_THAT(response.error, testing::HasSubstr("peer certificate"));
}

TEST_F(Http, ABlockingRequestCanBeCancelled) {
    server.Hang("/slow");
    HttpResponse response;
    {
        const std::jthread sender(
            [&](std::stop_token stop) { response = SendBlocking(Get("/slow"), stop); });
        // Makes sure that the request is under way. The end of this block then requests the stop
        // and joins the thread, after which the response can be read without a lock.
        ASSERT_TRUE(server.WaitForRequests("/slow"));
    }
    EXPECT_EQ(response.error, "The request was cancelled");
}

TEST_F(Http, ATransferShowsItsAnswerAtAStepAndOvertakesASlowOne) {
    server.Hang("/slow");
    server.Answer("/fast", "quick");
    HttpClient client;
    // Optional, so that the test can destroy the handle early and thereby cancel the transfer.
    std::optional<HttpTransfer> slow = client.Start(Get("/slow"));
    const HttpTransfer fast = client.Start(Get("/fast"));
    // Waits until the worker has finished the fast transfer. Even then the handle must not show it
    // before Step, so code that steps sees answers change at that point alone.
    while (client.InFlight() > 1) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(fast.IsDone());
    EXPECT_THROW(fast.Response(), std::logic_error);

    client.Step();
    EXPECT_EQ(fast.Response().body, "quick");
    EXPECT_FALSE(slow->IsDone());
    // A limit of zero asks without waiting, and the slow transfer is still there.
    EXPECT_FALSE(client.WaitUntilIdle(0ms));

    slow.reset();
    EXPECT_EQ(client.InFlight(), 0);
}

TEST_F(Http, CompletionsRunOnTheWorkerWhichOutlivesTheirErrors) {
    server.Answer("/a", "text");
    support::LogCapture log;
    HttpClient client;
    // The error must be logged and must not end the worker, which the second request below depends
    // on.
    client.Send(Get("/a"), [](HttpResponse) { throw std::runtime_error("oops"); });
    ASSERT_TRUE(client.WaitUntilIdle());
    EXPECT_EQ(log.Count("oops"), 1);

    std::string body;
    std::thread::id thread;
    // Both variables are written by the worker and read after WaitUntilIdle, which therefore has
    // to cover the completion and not just the transfer.
    client.Send(Get("/a"), [&](HttpResponse response) {
        body = response.body;
        thread = std::this_thread::get_id();
    });
    ASSERT_TRUE(client.WaitUntilIdle());
    EXPECT_EQ(body, "text");
    EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(Http, TheClientMayEndBeforeItsRequests) {
    server.Hang("/slow");
    auto client = std::make_unique<HttpClient>();
    const HttpTransfer transfer = client->Start(Get("/slow"));
    client->Send(Get("/slow"), [](HttpResponse) { ADD_FAILURE() << "It was abandoned"; });
    // Both requests must have reached the server, or the client might end before it had sent them.
    ASSERT_TRUE(server.WaitForRequests("/slow", 2));
    client.reset();
    // The handle outlives its client and stays unfinished, and the completion of the other request
    // must not run.
    EXPECT_FALSE(transfer.IsDone());
}

}  // namespace
}  // namespace base
