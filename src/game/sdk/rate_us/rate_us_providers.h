#pragma once

#include <string_view>

namespace tanwick::game {

class IRateUsProvider {
public:
    virtual ~IRateUsProvider() = default;

    virtual bool ShowRateUs() = 0;
    virtual bool ShowCustomRateUs(int rate) = 0;
    virtual void ShowRateUsAgain() = 0;
};

/// The rate-app popup of the publisher's SDK.
class RateUsProviderQuillon final : public IRateUsProvider {
public:
    bool ShowRateUs() override;
    bool ShowCustomRateUs(int rate) override;
    void ShowRateUsAgain() override;
};

/// Shows nothing, but notes that it was asked: the mock banner waits for that.
class RateUsProviderMock final : public IRateUsProvider {
public:
    static constexpr std::string_view kAskedKey = "ShowRateUsDevBuild";

    bool ShowRateUs() override;
    bool ShowCustomRateUs(int /*rate*/) override { return ShowRateUs(); }
    void ShowRateUsAgain() override {}
};

}  // namespace tanwick::game
