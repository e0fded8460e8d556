/*
 * Builds a banner strip and one overlay, both hidden at first, and lets the ad service drive them
 * through the IAdViews interface. Interstitial and rewarded ads share the overlay: ShowOverlay
 * swaps its picture and text, shows or hides the progress bar, and keeps the callback for the
 * close button. A click on that button runs the callback but does not take the overlay down; that
 * is left to HideOverlay.
 */
#include "app/ads/placeholder_ads.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "game/kit/kit.h"
#include "services/sdk/ad_service.h"

namespace tanwick::game {

void PlaceholderAds::Install() {
    GameObject& canvas = Canvas::Create(Scenes().Persistent(), "Ads", theme::order::kOverlays).gameObject();
    auto& ads = canvas.AddComponent<PlaceholderAds>();
    // Both builds come before SetViews, because the overrides use banner, overlay and their parts,
    // which are unset until then.
    ads.BuildBanner();
    ads.BuildOverlay();
    Global<services::AdService>().SetViews(ads);
}

void PlaceholderAds::BuildBanner() {
    const auto strip = kit::Box(SafeArea::Create(gameObject()), "Banner").Hidden().DockBottom(theme::kBannerHeight);
    kit::Backdrop(strip, theme::kNight);
    strip.AsRow();
    kit::Icon(strip, "ads", 72);
    kit::Label(strip, "PLACEHOLDER AD", theme::kBody.In(theme::kDisabled));
    banner = strip;
}

void PlaceholderAds::BuildOverlay() {
    overlay = kit::Box(gameObject(), "Overlay").Hidden();
    const auto window = kit::Window(*overlay, "PLACEHOLDER AD", {.order = theme::order::kOverlays + 1});
    window.backdrop.Object().RequireComponent<Image>().SetColor(theme::kNight);
    window.backdrop->SetEnabled(false);
    window.close->Clicked.Subscribe(this, &PlaceholderAds::OnCloseClicked);

    const auto stage = kit::Box(window.body, "Stage").Height(680).Skin(theme::kTile.In(theme::kShallows));
    kit::Shine(stage, 660, theme::kWhite.WithAlpha(0.6f));
    picture = kit::Icon(stage, {}, 380).At(Anchor::Center);
    kit::Label(window.body, "A real ad would play here.", theme::kHeading);
    message = kit::Label(window.body, "", theme::kBody.In(theme::kMutedInk)).Wrap();
    progress = kit::ProgressBar(window.body, theme::kGreen, 68);
}

void PlaceholderAds::SetBannerVisible(bool visible) {
    banner->SetActive(visible);
}

void PlaceholderAds::ShowInterstitial(std::function<void()> close) {
    ShowOverlay(false, std::move(close));
}

void PlaceholderAds::ShowRewarded(std::function<void()> abandon) {
    ShowOverlay(true, std::move(abandon));
}

void PlaceholderAds::ShowOverlay(bool isRewarded, std::function<void()> close) {
    // Stored before the overlay shows, so that a click finds this ad's callback. One left over
    // from an earlier ad is dropped without being called.
    onClose = std::move(close);
    picture->SetSprite(isRewarded ? "icons/gift" : "brand/emblem");
    message->SetText(isRewarded ? "Watch to the end to get your reward." : "Close it to go back to your land.");
    progress->gameObject().SetActive(isRewarded);
    overlay->SetActive(true);
}

void PlaceholderAds::SetRewardedProgress(Seconds watched, Seconds length) {
    // With 12 of 30 seconds watched the bar gets 0.4 and the label reads "Reward in 18s". Rounding
    // up keeps the label above zero until the whole length is watched.
    progress->Show(watched / length, fmt::format("Reward in {:.0f}s", std::ceil((length - watched).count())));
}

void PlaceholderAds::HideOverlay() {
    overlay->SetActive(false);
}

// Emptying onClose before the call means that a second click on the same ad calls nothing. The
// local copy keeps the callable alive while it runs, even if the handler stores a new one.
void PlaceholderAds::OnCloseClicked() {
    // The handler may start the next ad, which replaces it.
    if (const auto close = std::exchange(onClose, nullptr)) close();
}

}  // namespace tanwick::game
