/*
 * Exercises the SDK wrapper and its managers: starting, consent and store pages, the operators'
 * two JSON files, reachability, and the mocks for texts and ads. Files are written before the
 * wrapper or game starts, as their content is taken up from there on. Results are read from the
 * host, which records opened addresses and supplies HTTP answers, from the log, or from objects in
 * the scene. Secrets in the test files share the word "hush", so one search of the log shows
 * whether any was printed.
 */
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/host/device.h"
#include "engine/ui/controls/button.h"
#include "game/sdk/ads/mock/ads_provider_mock.h"
#include "game/sdk/localization/localization_providers.h"
#include "game/sdk/wrapper/initializer_providers.h"
#include "services/sdk/sdk_settings.h"
#include "support/engine_test.h"

namespace tanwick::game {
namespace {

using WrapperTest = EngineTest;

TEST_F(WrapperTest, StartsOnceAndOutlivesScenes) {
    ZandorWrapper::Initialize();
    EXPECT_TRUE(ZandorWrapper::IsInitialized());
    // A repeated start would show as additional children of the persistent object, so their number
    // is compared.
    const int objects = Scenes().Persistent().ChildCount();
    ZandorWrapper::Initialize();
    ZandorWrapper::AnalyticsManager().Initialize();
    EXPECT_EQ(Scenes().Persistent().ChildCount(), objects);

    // The new scene is empty, so whatever still answers after the load cannot belong to the old
    // one.
    Scenes().Register("Next", [](GameObject&) {});
    Scenes().Load("Next");
    RunFrames();
    EXPECT_EQ(ZandorWrapper::ConfigManager().GetConfigVersion(), "1.0.0.0");
}

TEST_F(WrapperTest, PagesAndConsentComeFromTheOperatorsSettings) {
    WriteDataFile("settings.json", R"({"sdk": {"gdprApplicable": true, "supportAddress": "https://a.example/help",
                                               "storeAddress": "https://b.example"}})");
    ZandorWrapper::Initialize();
    ZandorWrapper::Common().OpenSupportPage();
    ZandorWrapper::RateUsManager().OpenAndroidMarket();
    // Without a store application the same call opens the web page under storeAddress instead of
    // the market address.
    host.hasStoreApplication = false;
    ZandorWrapper::RateUsManager().OpenAndroidMarket();
    const std::string id = ApplicationIdentifier();
    EXPECT_EQ(host.openedAddresses, (std::vector<std::string>{"https://a.example/help", "market://details?id=" + id,
                                                              "https://b.example/store/apps/details?id=" + id}));

    IGDPRManager& consent = ZandorWrapper::GdprManager();
    EXPECT_EQ(consent.IsGdprApplicable(), true);
    EXPECT_TRUE(consent.GetGdprStatus());
    // Consent counts as given until it is revoked, even though the settings say that GDPR applies.
    consent.RevokeGdprConsent();
    EXPECT_FALSE(consent.GetGdprStatus());
}

TEST_F(WrapperTest, FaultySettingsAreReportedWithoutTheSecret) {
    // The first text breaks off inside the secret and the second gives it the wrong type. A
    // message quoting the offending text would reveal it, so the report may name only the file.
    for (const char* file : {R"({"sdk": {"appSecret": "hush-hush)", R"({"sdk": {"appSecret": ["hush-hush"]}})"}) {
        WriteDataFile("settings.json", file);
        StartApplication();
        ZandorWrapper::Initialize();
        EXPECT_FALSE(Logged("hush"));
        ExpectError("settings.json");
        // Faulty settings leave the question open, which differs from false.
        EXPECT_EQ(ZandorWrapper::GdprManager().IsGdprApplicable(), std::nullopt);
    }
}

// One file of the operator and the complaints it should cause; the file's name also decides which
// known value is checked afterwards.
struct UnknownKeyCase {
    std::string file;
    std::string_view text;
    /// The paths of the keys that are named.
    std::vector<std::string_view> unknown;
};

TEST_F(WrapperTest, EachUnknownKeyOfTheOperatorsFilesIsNamedOnceAndTheKnownOnesTakeEffect) {
    // A misspelled section is named by itself and a misspelled key by its path, such as
    // "ads.availble". The last row must cause no complaint. Each row also carries a correctly
    // spelled key that has to work next to the wrong ones.
    const UnknownKeyCase cases[] = {
        {"settings.json", R"({"adds": {"available": false}, "ads": {"interstitialGapSeconds": 60}})", {"adds"}},
        {"settings.json", R"({"ads": {"availble": false, "interstitialGapSeconds": 60}})", {"ads.availble"}},
        {"settings.json",
         R"({"sdk": {"appSecret": "hush-hush", "apSecret": "hush-hush", "gdprApplicable": true},
             "ads": {"available": true, "interstitialGapSeconds": 60}, "store": {"availabel": false},
             "console": {"password": "", "secret": "hush-hush", "salt": ""}})",
         {"sdk.apSecret", "store.availabel"}},
        {"remote-config.json", R"({"priceEpicChst": 1, "priceEpicChest": 200})", {"priceEpicChst"}},
        {"remote-config.json",
         R"({"priceEpicChest": 200, "some_param": 1,
             "maxItemCardToCrystalExchangeRate": "{\"common\":1,\"rare\":2,\"epic\":30,\"legendary\":600}"})",
         {}},
    };
    for (const UnknownKeyCase& row : cases) {
        SCOPED_TRACE(row.text);
        // Both files go, or the one from the row before would be read again and add its own
        // complaints.
        for (const char* file : {"settings.json", "remote-config.json"})
            std::filesystem::remove(options.dataDir / file);
        WriteDataFile(row.file, row.text);
        StartApplication();
        StartGame();
        // Long enough for the store to start, which reads its section again.
        RunFor(1s);
        for (const std::string_view path : row.unknown) {
            const std::string line = fmt::format("\"{}\" in {}", path, row.file);
            // Counted rather than searched for, because reading a section twice must not repeat
            // its complaint.
            EXPECT_EQ(TimesLogged(LogLevel::Error, line), 1) << line;
            ExpectError(line);
        }
        // The secret also stands under misspelled keys, so a complaint may give the key but not
        // its value.
        EXPECT_FALSE(Logged("hush"));
        if (row.file == "settings.json") {
            EXPECT_EQ(services::AdSettings::Current().interstitialGapSeconds, 60);
            // The misspelled entries in the first two rows say false; true shows that they were
            // not applied.
            EXPECT_TRUE(services::AdSettings::Current().available);
        } else {
            EXPECT_EQ(ZandorWrapper::ConfigManager().GetConfig().priceEpicChest, 200);
        }
    }
}

TEST_F(WrapperTest, AnyAnswerIsReachableAndATimeOutIsNot) {
    ZandorWrapper::Initialize();
    auto& internet = ZandorWrapper::InternetReachabilityManager();
    // An empty status means that no answer comes. That check too has to finish within 3.1 seconds,
    // and its task succeeds rather than fails.
    const auto check = [&](std::optional<int> status) {
        host.httpStatus = status;
        const Task<> task = internet.CheckInternetConnection();
        EXPECT_TRUE(RunUntil([&] { return task.Succeeded(); }, 3.1s));
        return internet.NetworkReachability();
    };
    EXPECT_FALSE(internet.IsInternetStatusChecked());
    // Even a 404 proves that a server was reached.
    EXPECT_EQ(check(404), Reachability::ReachableViaLocalNetwork);
    EXPECT_EQ(check(std::nullopt), Reachability::NotReachable);
    EXPECT_TRUE(internet.IsInternetStatusChecked());
}

TEST_F(WrapperTest, MockLocalizationFillsInTheGivenValuesOfTheCurrentLanguage) {
    // The header names the languages, and "short" has no German text.
    WriteDataFile("LocalLocalization.csv", "code,en,de\nhello,Hi {1}{2},Hallo {1}{2}\nshort,Only\n");
    Resources::SetRoot(options.dataDir);
    auto& mock = Root().AddComponent<LocalizationProviderMock>();
    mock.Initialize();

    // The inserted "{1}!" is not searched for marks again, and {2} stays because no value was
    // given for it.
    EXPECT_EQ(mock.GetLocalizedString("hello", {"{1}!"}), "Hi {1}!{2}");
    LocalizationProviderMock::ChangeCode();
    // An empty value still counts as given, so {2} disappears.
    EXPECT_EQ(mock.GetLocalizedString("hello", {"Ada", ""}), "Hallo Ada");
    // Without a text in the current language the code itself is returned.
    EXPECT_EQ(mock.GetLocalizedString("short", {}), "short");
    // With two languages the second change comes round to English again.
    LocalizationProviderMock::ChangeCode();
    EXPECT_EQ(mock.GetLocalizedString("short", {}), "Only");
}

TEST_F(WrapperTest, MockAdsKeepTheirDelayAndAnswerByTheirButtons) {
    ZandorWrapper::Initialize();
    ProviderMock::SetShowAds(true);
    auto& mock = Root().AddChild("Ads").AddComponent<AdsProviderMock>();
    mock.Initialize();
    std::vector<bool> results;
    mock.RewardedStateClose = [&](bool isComplete) { results.push_back(isComplete); };
    // Raises the click on the named button directly, without a pointer or a raycast.
    const auto press = [](std::string_view name) { Root().Find(name)->RequireComponent<Button>().Clicked.Raise(); };

    // An interstitial is refused at 29 seconds and shown at 31, so the delay ends between the two.
    RunFor(29s);
    EXPECT_FALSE(mock.ShowInterstitial("place"));
    RunFor(2s);
    ASSERT_TRUE(mock.ShowInterstitial("place"));
    press("CloseButton");
    EXPECT_FALSE(Root().Find("Interstitial"));

    // Each button gives one result: Break reports false, while Complete and CloseButton both
    // report true.
    for (const char* button : {"Break", "Complete", "CloseButton"}) {
        mock.ShowRewardedVideo("place");
        press(button);
    }
    EXPECT_EQ(results, (std::vector{false, true, true}));

    mock.ShowBanner();
    // The first request draws no banner; after ShowRateUs the same request does.
    EXPECT_FALSE(Root().Find("Banner"));
    RateUsProviderMock().ShowRateUs();
    mock.ShowBanner();
    EXPECT_TRUE(Root().Find("Banner"));
}

}  // namespace
}  // namespace tanwick::game
