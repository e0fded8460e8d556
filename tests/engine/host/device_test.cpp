/*
 * Exercises what the game asks of the device: vibration, opening addresses, stopping on an
 * unusable asset, and HTTP requests through curl. The first three run against the fixture's host,
 * which records what reached it. The curl test needs no engine and talks to a socket that it opens
 * on the loopback address.
 */
#include "engine/host/device.h"

#include <chrono>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/resources.h"
#include "engine/host/desktop/curl_request.h"
#include "support/engine_test.h"

namespace tanwick {
namespace {

using testing::ElementsAre;

using DeviceTest = EngineTest;

TEST_F(DeviceTest, VibratesOnlyWhileSwitchedOn) {
    Haptics::Play(HapticPreset::Success);
    Haptics::SetEnabled(false);
    Haptics::Play(HapticPreset::Failure);
    EXPECT_THAT(host.vibrations, ElementsAre(HapticPreset::Success));
}

TEST_F(DeviceTest, OpensOnlyWebAndStoreAddresses) {
    // Besides foreign schemes the list holds a bare path, a command option, a near miss of http,
    // and web addresses with a space or a line break inside.
    for (const char* address : {"file:///etc/passwd", "/bin/sh", "--help", "javascript:go()", "", "httpx://a",
                                "https://a b", "https://a\nb"}) {
        EXPECT_FALSE(OpenAddress(address)) << address;
    }
    EXPECT_TRUE(OpenAddress("https://example.com/?a=1&b=2"));
    EXPECT_TRUE(OpenAddress("market://details?id=a"));
    host.hasStoreApplication = false;
    EXPECT_FALSE(OpenAddress("market://details?id=b"));
    // The second store address is missing here, because without a store application it is refused.
    EXPECT_THAT(host.openedAddresses, ElementsAre("https://example.com/?a=1&b=2", "market://details?id=a"));
}

TEST_F(DeviceTest, AnUnusableAssetStopsTheApplication) {
    Scenes().Register("Broken", [](GameObject&) { Resources::ReadText("absent.json"); });
    Scenes().Load("Broken");
    RunFrames();
    ExpectError("absent.json");
    EXPECT_TRUE(application->HasFailed());
}

// Sets no limit of its own, so it returns only because the request ends by an answer, a failure or
// its own timeout.
HttpResponse PollToTheEnd(HttpRequest& request) {
    while (true) {
        if (const auto response = request.Poll()) return *response;
        std::this_thread::sleep_for(1ms);
    }
}

TEST(CurlRequestTest, AnyStatusIsAnAnswerAndSilenceIsAConnectionError) {
    // Keeps curl from sending the loopback request through a proxy set in the environment.
    setenv("no_proxy", "127.0.0.1", 1);
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one; getsockname reads it back for the
    // address.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(place);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&place), size), 0);
    listen(listener, 4);
    getsockname(listener, reinterpret_cast<sockaddr*>(&place), &size);
    const std::string address = fmt::format("http://127.0.0.1:{}/", ntohs(place.sin_port));

    const auto request = StartCurlRequest(address, 30s);
    EXPECT_FALSE(request->Poll());
    const int connection = accept(listener, nullptr, nullptr);
    // The length of 2 matches the body "no", so the response is complete while the connection
    // stays open.
    const std::string_view answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno";
    send(connection, answer.data(), answer.size(), 0);
    const HttpResponse response = PollToTheEnd(*request);
    EXPECT_FALSE(response.connectionError);
    EXPECT_EQ(response.status, 404);

    // The system completes this connection from the listen queue, but nobody accepts or answers
    // it, so the 50 ms timeout has to end it.
    EXPECT_TRUE(PollToTheEnd(*StartCurlRequest(address, 50ms)).connectionError);
    EXPECT_TRUE(PollToTheEnd(*StartCurlRequest("file:///etc/hostname", 1s)).connectionError);
    close(connection);
    close(listener);
}

}  // namespace
}  // namespace tanwick
