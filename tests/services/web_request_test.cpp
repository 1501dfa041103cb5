/*
 * Drives the web request bridge against a real loopback socket, with client and server taking
 * turns on one thread. The constructor binds a port and signs the bridge with its address. Post
 * then alternates engine frames with non-blocking socket calls until the callback has answered.
 * The tests call listen themselves, so a Post made before that meets a refused connection.
 */
#include <netinet/in.h>
#include <unistd.h>

#include <thread>

#include "services/bridges/quor_web_request.h"
#include "support/engine_test.h"

namespace services {
namespace {

using testing::HasSubstr;

/// A real server on a loopback port, served a little at a time between frames.
class WebRequests : public EngineTest {
protected:
    WebRequests() {
        // The port is left at zero, so bind picks a free one and getsockname reads back which.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), length), 0);
        getsockname(server, reinterpret_cast<sockaddr*>(&address), &length);
        QuorWebRequest::Instance().Sign(fmt::format("http://127.0.0.1:{}/game/", ntohs(address.sin_port)));
    }
    ~WebRequests() override { close(server); }

    /// An empty reply is never sent.
    std::optional<std::string> Post(std::string_view reply) {
        // The outer optional tells whether the callback has run, the inner one is what it gave. If
        // no answer comes within 10,000 frames, value() throws and the test fails.
        std::optional<std::optional<std::string>> answer;
        QuorWebRequest::Instance().PostRequest("login?x=1", LoginRequest{"a\"b"}, [&](auto given) { answer = given; });
        received.clear();
        int client = -1;
        for (int frame = 0; frame < 10'000 && !answer; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const auto before = std::chrono::steady_clock::now();
            Frames(1);
            longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - before);
            // Until the client connects, accept4 gives -1 and so does the read below, and the next
            // frame tries again.
            if (client < 0) client = accept4(server, nullptr, nullptr, SOCK_NONBLOCK);
            char bytes[1024];
            if (const ssize_t count = read(client, bytes, sizeof bytes); count > 0) received.append(bytes, count);
            // The record's closing brace marks the whole request as received. An empty reply stops
            // here and leaves the connection open but silent.
            if (!received.ends_with('}') || reply.empty()) continue;
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            // Ending the write side lets the client see that only 9 of the promised 99 bytes are
            // coming.
            shutdown(client, SHUT_WR);
            reply = {};
        }
        close(client);
        return answer.value();
    }

    int server = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::string received;
    /// A request must never hold a frame up, whatever the server does.
    std::chrono::steady_clock::duration longestFrame{};
};

TEST_F(WebRequests, PostTheRecordAndHandBackTheAnswer) {
    listen(server, 1);
    EXPECT_EQ(Post("HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\nwelcome"), "welcome");
    EXPECT_THAT(received, testing::StartsWith("POST /game/login?x=1 "));
    EXPECT_THAT(received, testing::EndsWith(R"({"openID":"a\"b"})"));
    EXPECT_THAT(received, testing::Not(HasSubstr("Content-Type")));
}

TEST_F(WebRequests, EveryFailureGivesNone) {
    EXPECT_FALSE(Post("")) << "refused";
    listen(server, 1);
    for (const char* reply : {"HTTP/1.1 500 Oops\r\nContent-Length: 2\r\n\r\nno",
                              "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\ncut short", "nonsense"}) {
        EXPECT_FALSE(Post(reply)) << reply;
    }
    // A silent server leaves the connection open, so it is the timeout that has to end this Post.
    QuorWebRequest::Instance().timeoutSeconds = 0.1f;
    EXPECT_FALSE(Post("")) << "silent";
    EXPECT_LT(longestFrame, std::chrono::milliseconds(20));
}

}  // namespace
}  // namespace services
