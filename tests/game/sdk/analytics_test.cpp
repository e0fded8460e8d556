/*
 * Calls the analytics manager and compares the lines that reach analytics.jsonl, one JSON object
 * per call. The fixture initializes the wrapper, and Lines reads the whole file back, so both the
 * order and the number of calls are checked. Further tests cover events put together from several
 * values, a log that has reached its size limit and one that cannot be written.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>

#include "game/sdk/analytics/analytics_provider_mock.h"
#include "game/sdk/zandor_wrapper.h"
#include "services/sdk/analytics_log.h"
#include "services/store/purchase_event.h"
#include "support/engine_test.h"

namespace tanwick::game {
namespace {

// Fails the build as soon as the mock leaves a pure virtual method without an override.
static_assert(!std::is_abstract_v<AnalyticsProviderMock>);

class AnalyticsTest : public EngineTest {
protected:
    AnalyticsTest() { ZandorWrapper::Initialize(); }

    static IAnalyticsManager& Analytics() { return ZandorWrapper::AnalyticsManager(); }
    // The leading newline lets the expected raw strings begin on a line of their own.
    std::string Lines() const { return '\n' + ReadDataFile("analytics.jsonl"); }
};

TEST_F(AnalyticsTest, TheGamesCallsAreWrittenInThePublishersOrder) {
    Analytics().TrackSoftIncome("City", "coins", 5, 120);
    Analytics().TrackLevelStarted(2, "Level 1");
    // The values of a completed level are written as JSON text inside a string, hence the doubled
    // escapes, whereas those of a started chunk stay an object.
    Analytics().TrackLevelCompleted(2, "Level 1", {{"time", 30}, {"mode", "a\"b"}});
    Analytics().TrackChunkStarted("", 4, {{"price", 7}});
    Analytics().TrackChunkCompleted();
    Analytics().TrackTutorialStep("MainGuide", 3);
    // The receipt must not reach the log: only the product and its kind are written.
    Analytics().TrackPurchase({.productId = "pack", .receipt = "proof"});
    Analytics().TrackOfferAvailable("starter", 90);
    Analytics().TrackOfferShown("starter", "shop", 60);
    Analytics().TrackBattlePassStarted("spring", 2);
    Analytics().TrackBattlePassClick("spring", 5, 40);

    EXPECT_EQ(Lines(), R"(
{"call":"trackSoftIncome","args":[5,120,"City","coins"]}
{"call":"trackLevelStarted","args":["Level 1",2,0,"",0,""]}
{"call":"trackLevelCompleted","args":["Level 1",2,0,"{\"time\":30,\"mode\":\"a\\\"b\"}"]}
{"call":"trackChunkStarted","args":["",4,{"price":7}]}
{"call":"trackChunkCompleted","args":[]}
{"call":"trackTutorialStep","args":["MainGuide","3"]}
{"call":"trackPurchase","args":[{"productId":"pack","kind":0},null]}
{"call":"trackEvent","args":["offer_available",90,"starter",""]}
{"call":"trackEvent","args":["offer_shown",60,"starter","shop"]}
{"call":"trackEvent","args":["battle_pass_started",2,0,"spring"]}
{"call":"trackEvent","args":["battle_pass_click",5,40,"spring"]}
)");
}

TEST_F(AnalyticsTest, ComposedEventsCarryOnlyWhatIsKnown) {
    // An empty id is written as null rather than as an empty string.
    Analytics().TrackCloudSelectProgress(CloudResult::Server, "");
    // One call gives two events, and the id is remembered: the platform link below passes only an
    // error, yet its event carries "u1".
    Analytics().TrackCloudAuth(CloudPlatformType::FB, "u1", "");
    Analytics().TrackCloudPlatformLink(CloudPlatformType::Device, "late");
    Analytics().TrackLivesOutcome(1, 3, "trap");
    // Two equal numbers add a lives_loss event after the outcome; 1 and 3 above do not.
    Analytics().TrackLivesOutcome(1, 1, "trap");
    // The source is written as its number, here 2, and the missing last value as an empty string.
    Analytics().TrackItem("saw", GameItemSourceType::Ads, 4, std::nullopt);
    Analytics().TrackOfferList({"a", "b", "c"});

    EXPECT_EQ(Lines(), R"(
{"call":"trackEvent","args":["qlv_select_progress","{\"result\":\"server\",\"qlv_id\":null}"]}
{"call":"trackEvent","args":["nakama_token","u1"]}
{"call":"trackEvent","args":["qlv_auth_nakama","{\"type\":\"fb\",\"qlv_id\":\"u1\"}"]}
{"call":"trackEvent","args":["qlv_link_platform","{\"type\":\"device\",\"qlv_id\":\"u1\",\"error\":\"late\"}"]}
{"call":"trackEvent","args":["lives_outcome",1,3,"trap"]}
{"call":"trackEvent","args":["lives_outcome",1,1,"trap"]}
{"call":"trackEvent","args":["lives_loss"]}
{"call":"trackEvent","args":["item",4,2,"saw",""]}
{"call":"trackEvent","args":["offers","a,b,c"]}
)");
}

TEST_F(AnalyticsTest, AFullLogIsSetAside) {
    // One byte below the limit, so the next line still goes into this file and crosses it. The
    // full file is then kept as analytics.jsonl.1, and the second call's line is alone in a new
    // log.
    WriteDataFile("analytics.jsonl", std::string(services::AnalyticsLog::kMaxBytes - 1, '\n'));
    Analytics().TrackScreen("last");
    Analytics().TrackScreen("first");

    EXPECT_EQ(Lines(), "\n{\"call\":\"trackScreen\",\"args\":[\"first\"]}\n");
    EXPECT_TRUE(ReadDataFile("analytics.jsonl.1").ends_with("[\"last\"]}\n"));
}

TEST_F(AnalyticsTest, AnUnwritableLogIsReportedOnce) {
    // A directory with the log's name makes writing fail.
    std::filesystem::create_directory(options.dataDir / "analytics.jsonl");
    Analytics().TrackScreen("shop");
    ExpectError("analytics.jsonl");
    // Fails in the same way, but no second report is expected.
    Analytics().TrackScreen("shop");
}

}  // namespace
}  // namespace tanwick::game
