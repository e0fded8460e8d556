/*
 * Puts the shared settings records into the container, so that services can get them by injection.
 * `Settings` reads a record at its first use, so those not yet read are loaded during
 * `InstallSettings`, and a bad file among them throws there.
 */
#include "game/foundation/settings/settings.h"

#include "engine/inject/container.h"
#include "game/foundation/settings/buildings_settings.h"
#include "game/foundation/settings/card_settings.h"
#include "game/foundation/settings/income_settings.h"
#include "game/foundation/settings/levels_settings.h"
#include "game/foundation/settings/look_settings.h"
#include "game/foundation/settings/materials_settings.h"
#include "game/foundation/settings/resources_settings.h"

namespace tanwick::game {
namespace {

// Expands to one `BindInstance` call for each type, from left to right.
template <class... Record>
void Bind(Container& container) {
    (container.BindInstance(Settings<Record>()), ...);
}

}  // namespace

void InstallSettings(Container& container) {
    Bind<ResourcesSettings, BuildingsSettings, LevelsSettings, MaterialsSettings>(container);
    Bind<CardSettings, ChestSpritesSettings, ColorSettings, ButtonSpriteSettings>(container);
    Bind<BoosterSettings, OfflineSettings>(container);
}

}  // namespace tanwick::game
