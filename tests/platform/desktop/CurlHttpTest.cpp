/*
 * Runs CurlHttp against a server on the same machine and checks form escaping, error answers and
 * time limits. PostForm hands back a request, and Await polls it each millisecond until a response
 * is there. A request that got no answer ends with status 0 and an empty body.
 */
#include "platform/desktop/CurlHttp.h"

#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using namespace testing;
using Answer = LoopbackServer::Answer;

HttpRequest::Response Await(const std::unique_ptr<HttpRequest>& request) {
    while (!request->Poll())
        std::this_thread::sleep_for(1ms);
    // This polls once more after the poll that ended the loop, so a finished request has to keep
    // its response.
    return *request->Poll();
}

TEST(CurlHttp, PostsAnEscapedFormAndGivesTheAnswer) {
    const LoopbackServer server(Answer{200, "here"});
    EXPECT_THAT(Await(CurlHttp().PostForm(server.Url() + "/check", {{"a b", "ľ&="}, {"empty", ""}})),
                FieldsAre(200, "here"));
    // The letter ľ is two bytes in UTF-8, C4 BE, and each is escaped by itself; an empty value
    // keeps its equals sign.
    EXPECT_THAT(server.Requests(), ElementsAre(FieldsAre("POST /check", "a%20b=%C4%BE%26%3D&empty=")));
}

TEST(CurlHttp, FailsOnErrorsAndOnAnythingButTheWeb) {
    const LoopbackServer broken(Answer{503, "later"});
    EXPECT_THAT(Await(CurlHttp().PostForm(broken.Url(), {})), FieldsAre(503, "later"));

    // The server is a temporary that ends with this statement, so nothing listens on its port
    // afterwards.
    const std::string closedPort = LoopbackServer(Answer{}).Url();
    for (const std::string& url : {closedPort, std::string("file:///etc/hostname"), std::string()})
        EXPECT_THAT(Await(CurlHttp().PostForm(url, {})), FieldsAre(0, "")) << url;
}

TEST(CurlHttp, ASilentServerHoldsUpNoPollAndTimesOut) {
    const LoopbackServer server(std::nullopt);
    const auto abandoned = CurlHttp(1h).PostForm(server.Url(), {});
    // The loop ends once the server has seen the request, which a Poll that waited for the answer
    // would hold up for an hour. The request is then dropped unfinished.
    while (server.Requests().empty())
        ASSERT_FALSE(abandoned->Poll());

    EXPECT_TRUE(Await(CurlHttp(50ms).PostForm(server.Url(), {})).Failed());
}

} // namespace
} // namespace quorvex
