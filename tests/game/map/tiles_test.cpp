/*
 * Checks single tiles in a running game: opening, blocking of links, fog and colour. Most effects
 * take time, so the tests compare the state right after a call with the state some moments later.
 * The helpers read what the player would meet, namely the collider in the way of a link and the
 * material on the tile.
 */
#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/models/model_view.h"
#include "game/foundation/settings/materials_settings.h"
#include "game/foundation/settings/sectors_settings.h"
#include "game/map/map.h"
#include "game/map/sectors/level_sector_info_provider.h"
#include "game/map/tiles/hex_tile.h"
#include "game/map/tiles/map_tile_color_painter.h"
#include "game/map/tiles/tile_border.h"
#include "game/monetisation/ads/zandor_wrapper_app.h"
#include "game/sdk/zandor_wrapper.h"
#include "services/sdk/ad_service.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

using services::AdOverlay;
using services::AdService;

class TilesTest : public GameTest {
protected:
    static HexTile& Tile(Hex hex) { return Service<Map>().GetHexTile(hex); }
    static Color ColorOf(Hex hex) { return Tile(hex).SharedMaterial()->MainColor(); }

    static bool BlocksLinks(const HexTile& tile) {
        // The ray starts 0.85 from the centre, just inside the edge at sqrt(3) / 2 = 0.866, so
        // colliders of the neighbouring tile stay out of it.
        const Vec3 centre = tile.transform().Position();
        return LineCast(centre + Vec3(0.85f, 0, 0), centre) != nullptr;
    }
};

TEST_F(TilesTest, ATileOpensOnceAndOnlyAPurchaseAsksForAnInterstitial) {
    // With a gap of zero, an ad that stays away later cannot be explained by the waiting time. The
    // relaunch starts the game with this file in place.
    WriteDataFile("settings.json", R"({"ads": {"interstitialGapSeconds": 0}})");
    KillAndLaunch();
    EXPECT_EQ(Global<AdService>().Overlay(), AdOverlay::None);
    ZandorWrapperApp::AdsManager().SetIsInterstitialEnable(true);

    HexTile& tile = Tile({8, 8});
    int openings = 0;
    tile.OnHexOpen.Subscribe(this, [&] { ++openings; });
    EXPECT_TRUE(BlocksLinks(tile));
    tile.RestoreOpen();
    // The tile is open already, so this call must neither fire the signal again nor ask for an ad.
    tile.SetOpen(true);
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(BlocksLinks(tile));
    EXPECT_EQ(Global<AdService>().Overlay(), AdOverlay::None);
    // The water is not switched on at once. It appears within the following second.
    EXPECT_FALSE(tile.Water().IsActiveAndEnabled());
    RunFor(1s);
    EXPECT_TRUE(tile.Water().IsActiveAndEnabled());

    // This tile was not restored first, so SetOpen counts as the purchase and brings the
    // interstitial.
    Tile({7, 9}).SetOpen(true);
    EXPECT_FALSE(BlocksLinks(Tile({7, 9})));
    EXPECT_EQ(Global<AdService>().Overlay(), AdOverlay::Interstitial);
}

TEST_F(TilesTest, FogLiftsInAWaveAndFromItsOwnTile) {
    Launch();
    HexTile& near = Tile({10, 10});
    HexTile& far = Tile({14, 8});
    near.SetLocked(false);
    // Clearing the lock alone leaves the fog in place. OnUnlockRegion starts its removal.
    EXPECT_TRUE(near.FogShown());
    near.OnUnlockRegion(0);
    // The larger argument makes the fog leave later: after 1.3 seconds the near tile is clear and
    // the far one still covered, and after 2.3 seconds both are clear.
    far.OnUnlockRegion(7);

    RunFor(0.2s);
    const Vec3 cloud = near.gameObject().Find("Fog")->GetComponentInChildren<ModelView>()->transform().Position();
    EXPECT_GT(cloud.y, 0);
    // The cloud has to rise from its own tile, so its depth stays within 0.2 of the tile's while
    // its height grows.
    EXPECT_NEAR(cloud.z, near.transform().Position().z, 0.2);
    RunFor(1.1s);
    EXPECT_FALSE(near.FogShown());
    EXPECT_TRUE(far.FogShown());
    RunFor(1s);
    EXPECT_FALSE(far.FogShown());
}

TEST_F(TilesTest, EachStateHasItsColourAndAnOpenedTileFadesToItsOwn) {
    Launch();
    const auto& frozen = Service<MaterialsSettings>();
    const SectorData& sector = Service<LevelSectorInfoProvider>().SectorsSettings().GetData(1);
    // Waits for the tile under a building to reach its colour before the other states are
    // compared.
    ASSERT_TRUE(RunUntil([&] { return ColorOf({7, 8}) == sector.colorUnderBuilding; }));
    EXPECT_EQ(ColorOf({10, 10}), frozen.lockedTileMaterial->MainColor());
    const Color ice = ColorOf({8, 8});
    // Exactly one match also means that the palette does not list this colour twice.
    EXPECT_EQ(std::ranges::count(frozen.closedTileColors, ice), 1);

    Tile({8, 8}).RestoreOpen();
    Service<Map>().OnOpened({8, 8});
    EXPECT_EQ(ColorOf({8, 8}), ice);
    RunFor(0.25s);
    EXPECT_NE(ColorOf({8, 8}), ice);
    // Halfway through the fade the colour is a mixture, neither the ice it started from nor any
    // colour of the sector. After 0.55 seconds in all it has to match one of them exactly.
    EXPECT_EQ(std::ranges::count(sector.colors, ColorOf({8, 8})), 0);
    RunFor(0.3s);
    EXPECT_EQ(std::ranges::count(sector.colors, ColorOf({8, 8})), 1);
}

}  // namespace
}  // namespace tanwick::game
