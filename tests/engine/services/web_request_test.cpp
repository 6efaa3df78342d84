/*
 * Sends web requests to a test server and checks when the callback runs and what it is given. Get
 * only starts a request; its answer is delivered while the runtime runs frames, so the tests step
 * frames until the optional filled by Into has a value. Refused addresses need no server and are
 * answered within a frame or two, which lets the tests on callback order and aborting use a fixed
 * frame count.
 */
#include "engine/services/web_request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "tests/engine/services/local_http_server.h"

namespace engine_test {
namespace {

using engine::WebRequest;
using engine::WebResponse;
using Server = LocalHttpServer;

std::string Pages(const std::string& path) {
    if (path == "/hello") return Server::Answer(200, "hi there");
    if (path == "/moved") return Server::Answer(302, "", true, "Location: /hello\r\n");
    // Redirects to itself, so following it can end only by giving up.
    if (path == "/loop") return Server::Answer(302, "", true, "Location: /loop\r\n");
    if (path == "/to-file") return Server::Answer(302, "", true, "Location: file:///etc/passwd\r\n");
    if (path == "/big") return Server::Answer(200, std::string(5000, 'x'));
    if (path == "/big-unsized") return Server::Answer(200, std::string(5000, 'x'), false);
    // Not an Answer like the others: the timeout test counts on a request for this path getting no
    // reply.
    if (path == "/silent") return "";
    return Server::Answer(404, "no such page");
}

struct WebRequestTest : ::testing::Test {
    // Runs frames until every answer asked for came, letting real time pass for the network between them.
    bool RunUntilAnswered(const std::vector<std::optional<WebResponse>*>& answers, double realSeconds = 10.0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        // An empty list counts as answered.
        auto all = [&] { return std::all_of(answers.begin(), answers.end(), [](auto* a) { return a->has_value(); }); };
        while (!all() && std::chrono::steady_clock::now() < end) {
            rt.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Checked again because the loop also ends on the deadline, and the last frame may still
        // have brought the answer.
        return all();
    }
    // The callback holds a reference, so the optional must outlive the request. A second call for
    // the same request fails the test.
    WebRequest::Callback Into(std::optional<WebResponse>& answer) {
        return [&answer](const WebResponse& r) {
            EXPECT_FALSE(answer.has_value()) << "answered twice";
            answer = r;
        };
    }

    engine::Runtime rt;
    Server server{Pages};
};

TEST_F(WebRequestTest, AnswerArrivesBetweenFramesWithStatusBodyAndError) {
    struct Case {
        const char* path;
        long status;
        const char* body;
        const char* error;
    } cases[] = {
        {"/hello", 200, "hi there", ""},
        {"/moved", 200, "hi there", ""},
        {"/nothing", 404, "no such page", "the server answered 404"},
        {"/loop", 302, "", "redirects"},
        {"/to-file", 302, "", "file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::optional<WebResponse> answer;
        WebRequest::Get(server.Url(c.path), nullptr, Into(answer));
        EXPECT_FALSE(answer) << "never inside the call that asked";
        ASSERT_TRUE(RunUntilAnswered({&answer}));
        EXPECT_EQ(answer->status, c.status);
        EXPECT_EQ(answer->body, c.body);
        // find("") matches at position 0 of every string, so for the rows without an error text it
        // is the ok() check below that proves success.
        EXPECT_NE(answer->error.find(c.error), std::string::npos) << answer->error;
        EXPECT_EQ(answer->ok(), *c.error == '\0');
    }
}

TEST_F(WebRequestTest, OnlyWebAddressesAreFetchedAndRefusalsAlsoComeBetweenFrames) {
    // An address without a scheme is refused too, and so is an empty one.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1", "127.0.0.1/hello", ""}) {
        SCOPED_TRACE(url);
        std::optional<WebResponse> answer;
        WebRequest::Get(url, nullptr, Into(answer));
        EXPECT_FALSE(answer);
        // One frame and no real waiting: a refusal doesn't depend on the network.
        rt.RunFrames(1);
        ASSERT_TRUE(answer);
        EXPECT_NE(answer->error.find("only http and https"), std::string::npos) << answer->error;
    }
}

TEST_F(WebRequestTest, ServerThatNeverAnswersTimesOut) {
    std::optional<WebResponse> answer;
    // Far below the 10 seconds RunUntilAnswered waits, so the request's own timeout ends the wait.
    WebRequest::Get(server.Url("/silent"), nullptr, Into(answer), {.timeoutSeconds = 0.3});
    ASSERT_TRUE(RunUntilAnswered({&answer}));
    EXPECT_EQ(answer->status, 0);
    EXPECT_NE(answer->error.find("timed out"), std::string::npos) << answer->error;
}

TEST_F(WebRequestTest, BodyOverTheCapFailsWithAnError) {
    for (const char* path : {"/big", "/big-unsized"}) {
        SCOPED_TRACE(path);
        std::optional<WebResponse> answer;
        WebRequest::Get(server.Url(path), nullptr, Into(answer), {.maxBytes = 1000});
        ASSERT_TRUE(RunUntilAnswered({&answer}));
        EXPECT_EQ(answer->error, "the answer is larger than 1000 bytes");
        // The part received before the cap was hit is not handed over.
        EXPECT_EQ(answer->body, "");
    }
    std::optional<WebResponse> fits;
    // The cap is inclusive: 5000 bytes pass with a cap of 5000.
    WebRequest::Get(server.Url("/big"), nullptr, Into(fits), {.maxBytes = 5000});
    ASSERT_TRUE(RunUntilAnswered({&fits}));
    EXPECT_TRUE(fits->ok()) << fits->error;
    EXPECT_EQ(fits->body.size(), 5000u);
}

TEST_F(WebRequestTest, OwnerDestroyedOrRequestAbortedBeforeTheAnswerGetsNoCall) {
    auto* gone = engine::GameObject::Create("Gone");
    auto* staying = engine::GameObject::Create("Staying");
    int goneCalls = 0, abortedCalls = 0;
    WebRequest::Get(server.Url("/hello"), gone, [&](const WebResponse&) { ++goneCalls; });
    WebRequest aborted = WebRequest::Get(server.Url("/hello"), staying, [&](const WebResponse&) { ++abortedCalls; });
    std::optional<WebResponse> answer;
    // Asked last for the same page, so its answer shows that the server had time to answer the two
    // before it.
    WebRequest::Get(server.Url("/hello"), staying, Into(answer));
    engine::Object::Destroy(gone);
    aborted.Abort();
    ASSERT_TRUE(RunUntilAnswered({&answer}));
    // Extra frames give a late callback the chance to show up in the counters.
    rt.RunFrames(30);
    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(abortedCalls, 0);
    aborted.Abort();  // harmless once over
}

// Refusals are answered together at the next frame's end, in the order asked.
TEST_F(WebRequestTest, AnswerThatDestroysAnotherOwnerDropsThatOwnersCallback) {
    auto* first = engine::GameObject::Create("First");
    auto* second = engine::GameObject::Create("Second");
    std::optional<WebResponse> firstAnswer, secondAnswer;
    WebRequest::Get("ftp://127.0.0.1/a", first, [&](const WebResponse& r) {
        firstAnswer = r;
        // Runs while the second refusal is still waiting its turn, so the second owner must be
        // gone at once. The order of the two Get calls matters: asked the other way round, the
        // second owner would already have its answer.
        engine::Object::DestroyImmediate(second);
    });
    WebRequest::Get("ftp://127.0.0.1/b", second, Into(secondAnswer));
    rt.RunFrames(2);
    EXPECT_TRUE(firstAnswer);
    EXPECT_FALSE(secondAnswer);
}

TEST_F(WebRequestTest, AbortInsideItsOwnCallbackIsHarmless) {
    WebRequest request;
    std::string label = "kept alive while the callback runs";
    std::string seen;
    // request is captured by reference because it gets its value only after Get returns. label is
    // captured by copy, so reading it after Abort works only if the running callback is kept
    // alive.
    request = WebRequest::Get("ftp://127.0.0.1/a", nullptr, [&request, &seen, label](const WebResponse&) {
        request.Abort();
        seen = label;
    });
    rt.RunFrames(2);
    EXPECT_EQ(seen, label);
}

}  // namespace
}  // namespace engine_test
