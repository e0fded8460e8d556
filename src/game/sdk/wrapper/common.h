#pragma once

#include <string_view>

namespace tanwick::game {

namespace zandor::Constants {
inline constexpr std::string_view BUILD_TAG;
inline constexpr std::string_view ADS_TAG = "[Ads]";
}  // namespace zandor::Constants

/// The premium (no-ads) switch of the publisher's SDK.
class PurchasingManager {
public:
    void EnablePremium();
    void DisablePremium();
    bool IsPremium() const;
};

/// What belongs to no manager.
class Common {
public:
    void OpenSupportPage();
};

}  // namespace tanwick::game
