#include <optional>
#include <vector>

#include "engine/core/resources.h"
#include "engine/host/device.h"
#include "engine/ui/controls/button.h"
#include "game/sdk/ads/mock/ads_provider_mock.h"
#include "game/sdk/localization/localization_providers.h"
#include "game/sdk/wrapper/initializer_providers.h"
#include "support/engine_test.h"

namespace tanwick::game {
namespace {

using WrapperTest = EngineTest;

TEST_F(WrapperTest, StartsOnceAndOutlivesScenes) {
    ZandorWrapper::Initialize();
    EXPECT_TRUE(ZandorWrapper::IsInitialized());
    const int objects = Scenes().Persistent().ChildCount();
    ZandorWrapper::Initialize();
    ZandorWrapper::AnalyticsManager().Initialize();
    EXPECT_EQ(Scenes().Persistent().ChildCount(), objects);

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
    host.hasStoreApplication = false;
    ZandorWrapper::RateUsManager().OpenAndroidMarket();
    const std::string id = ApplicationIdentifier();
    EXPECT_EQ(host.openedAddresses, (std::vector<std::string>{"https://a.example/help", "market://details?id=" + id,
                                                              "https://b.example/store/apps/details?id=" + id}));

    IGDPRManager& consent = ZandorWrapper::GdprManager();
    EXPECT_EQ(consent.IsGdprApplicable(), true);
    EXPECT_TRUE(consent.GetGdprStatus());
    consent.RevokeGdprConsent();
    EXPECT_FALSE(consent.GetGdprStatus());
}

TEST_F(WrapperTest, FaultySettingsAreReportedWithoutTheSecret) {
    for (const char* file : {R"({"sdk": {"appSecret": "hush-hush)", R"({"sdk": {"appSecret": ["hush-hush"]}})"}) {
        WriteDataFile("settings.json", file);
        StartApplication();
        ZandorWrapper::Initialize();
        EXPECT_FALSE(Logged("hush"));
        ExpectError("settings.json");
        EXPECT_EQ(ZandorWrapper::GdprManager().IsGdprApplicable(), std::nullopt);
    }
}

TEST_F(WrapperTest, AnyAnswerIsReachableAndATimeOutIsNot) {
    ZandorWrapper::Initialize();
    auto& internet = ZandorWrapper::InternetReachabilityManager();
    const auto check = [&](std::optional<int> status) {
        host.httpStatus = status;
        const Task<> task = internet.CheckInternetConnection();
        EXPECT_TRUE(RunUntil([&] { return task.Succeeded(); }, 3.1s));
        return internet.NetworkReachability();
    };
    EXPECT_FALSE(internet.IsInternetStatusChecked());
    EXPECT_EQ(check(404), Reachability::ReachableViaLocalNetwork);
    EXPECT_EQ(check(std::nullopt), Reachability::NotReachable);
    EXPECT_TRUE(internet.IsInternetStatusChecked());
}

TEST_F(WrapperTest, MockLocalizationFillsInTheGivenValuesOfTheCurrentLanguage) {
    WriteDataFile("LocalLocalization.csv", "code,en,de\nhello,Hi {1}{2},Hallo {1}{2}\nshort,Only\n");
    Resources::SetRoot(options.dataDir);
    auto& mock = Root().AddComponent<LocalizationProviderMock>();
    mock.Initialize();

    EXPECT_EQ(mock.GetLocalizedString("hello", {"{1}!"}), "Hi {1}!{2}");
    LocalizationProviderMock::ChangeCode();
    EXPECT_EQ(mock.GetLocalizedString("hello", {"Ada", ""}), "Hallo Ada");
    EXPECT_EQ(mock.GetLocalizedString("short", {}), "short");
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
    const auto press = [](std::string_view name) { Root().Find(name)->RequireComponent<Button>().Clicked.Raise(); };

    RunFor(29s);
    EXPECT_FALSE(mock.ShowInterstitial("place"));
    RunFor(2s);
    ASSERT_TRUE(mock.ShowInterstitial("place"));
    press("CloseButton");
    EXPECT_FALSE(Root().Find("Interstitial"));

    for (const char* button : {"Break", "Complete", "CloseButton"}) {
        mock.ShowRewardedVideo("place");
        press(button);
    }
    EXPECT_EQ(results, (std::vector{false, true, true}));

    mock.ShowBanner();
    EXPECT_FALSE(Root().Find("Banner"));
    RateUsProviderMock().ShowRateUs();
    mock.ShowBanner();
    EXPECT_TRUE(Root().Find("Banner"));
}

}  // namespace
}  // namespace tanwick::game
