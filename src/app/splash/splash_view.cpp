/*
 * Builds the loading screen and animates its bar by widening one box that carries both the gold
 * fill and the rocket. The bar measures no real progress: it creeps along at a fixed speed, and
 * whoever loads the scene calls for the quick finish and awaits it. Build must come first, since
 * both flights use the boxes it makes.
 */
#include "app/splash/splash_view.h"

#include "app/splash/seascape.h"
#include "engine/ui/canvas.h"
#include "game/kit/kit.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

SplashView& SplashView::Build(GameObject& object) {
    auto& view = kit::Widget(object).Named("Splash").Fill()->AddComponent<SplashView>();
    AddSeascape(object);

    GameObject& safeArea = SafeArea::Create(object);
    const auto emblem = kit::Box(safeArea, "Emblem").Size(440).At({0.5f, 0.77f});
    kit::Shine(emblem, 1000, theme::kWhite.WithAlpha(0.45f));
    kit::Icon(emblem, "brand/emblem").Fill();
    // A copy in ink, 14 units lower than the title, serves as its shadow.
    kit::Label(emblem, "TANWICK", theme::kLogo.In(theme::kInk)).Width(1000).At(Anchor::Bottom, {0, -114});
    kit::Label(emblem, "TANWICK", theme::kLogo).Named("Title").Width(1000).At(Anchor::Bottom, {0, -100});

    view.BuildBar(safeArea);
    view.supportButton = kit::IconButton(safeArea, "icons/support", theme::kCream)
                             .Named("Support")
                             .Pin(Anchor::TopRight, Vec2(-theme::kScreenMargin));
    return view;
}

void SplashView::BuildBar(GameObject& parent) {
    const auto bar = kit::Box(parent, "ProgressBar").Size(800, PROGRESS_BAR_HEIGHT).Pin(Anchor::Bottom, {0, 190});
    kit::Shape(bar, theme::kWhite).Fill(-13);
    kit::Shape(bar, theme::kTrack).Fill(-7);
    kit::Label(bar, "LOADING...", theme::kLarge.Outlined()).At(Anchor::Bottom, {0, -72});

    const auto loading = kit::Box(bar, "Loading").Size(PROGRESS_BAR_HEIGHT).Pin(Anchor::Left);
    kit::Shape(loading, theme::kGold).Fill({0, 0, -ROCKET_WIDTH / 2, 0})->SetSprite("kit/bar");
    kit::Icon(loading, "icons/rocket", 190).At(Anchor::Right, {ROCKET_WIDTH / 2 - 12, 0});

    progressBar = &bar.Rect();
    progressBarLoading = &loading.Rect();
}

void SplashView::StartLoading() {
    Fly(ROCKET_FLY_SPEED).SetEase(Ease::Linear);
}

Task<> SplashView::ForceComplete() {
    return Fly(ROCKET_FLY_SPEED * 10).SetEase(Ease::OutCirc).Completion();
}

// The box starts 52 wide and ends at 800 - 92 = 708, which leaves room for the rocket. Those 656
// units take about 13 seconds at the normal speed and 1.3 at ten times that.
Tween SplashView::Fly(float unitsPerSecond) {
    RectTransform& rect = *progressBarLoading;
    // Two flights would both write the width. With the old one gone, the new one starts from the
    // width reached so far.
    KillTweens(rect.gameObject());
    const Vec2 end{progressBar->Size().x - ROCKET_WIDTH, PROGRESS_BAR_HEIGHT};
    const auto get = [&rect] { return rect.SizeDelta(); };
    const auto set = [&rect](Vec2 size) { rect.SetSizeDelta(size); };
    return TweenTo(rect.gameObject(), get, set, end, 0s).SetSpeed(unitsPerSecond);
}

// Paired with OnDisable under the same key, so hiding the view and showing it again does not leave
// two handlers.
void SplashView::OnEnable() {
    supportButton->Clicked.Subscribe(this, [] { ZandorWrapper::Common().OpenSupportPage(); });
}

void SplashView::OnDisable() {
    supportButton->Clicked.Unsubscribe(this);
}

}  // namespace tanwick::game
