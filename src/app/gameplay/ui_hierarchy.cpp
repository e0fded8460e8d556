#include "app/gameplay/hierarchies.h"
#include "engine/ui/canvas.h"
#include "game/kit/theme.h"

namespace tanwick::game {

UIHierarchyProvider& BuildUIHierarchy(GameObject& object) {
    object.SetName("UI");
    auto& ui = object.AddComponent<UIHierarchyProvider>();

    GameObject& mapLabels = Canvas::Create(object, "MapLabels", theme::order::kMapLabels).gameObject();
    ui.sectorLocks = &AddRect(mapLabels, "SectorLocks").Stretch().gameObject();
    return ui;
}

}  // namespace tanwick::game
