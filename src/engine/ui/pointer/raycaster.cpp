#include "engine/ui/pointer/raycaster.h"

#include <algorithm>
#include <optional>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"

namespace tanwick {
namespace {

struct Raycasters {
    std::vector<Raycaster*> enabled;
    /// Set while all raycasters are asked about one point, so that the interface is walked once and not by each.
    std::optional<std::vector<RaycastHit>> underPoint;
};

std::vector<RaycastHit> TargetsUnder(Vec2 point) {
    std::vector<RaycastHit> targets;
    VisitGraphics([&](Graphic& graphic, const RectTransform& rect, const Inherited& inherited) {
        if (!graphic.RaycastTarget() || !inherited.blocksRaycasts) return;
        if (!inherited.clip.Contains(point) || !rect.ContainsScreenPoint(point)) return;
        targets.push_back({&rect.gameObject(), static_cast<int>(targets.size())});
    });
    return targets;
}

}  // namespace

void Raycaster::Raycast(const PointerEvent& pointer, std::vector<RaycastHit>& hits) {
    const auto& known = Global<Raycasters>().underPoint;
    for (const RaycastHit& target : known ? *known : TargetsUnder(pointer.position)) {
        // By object, since one object may carry several raycasters of which only one is on.
        const auto* holder = target.object->GetComponentInParent<Raycaster>();
        if (holder && &holder->gameObject() == &gameObject()) hits.push_back(target);
    }
}

void Raycaster::OnEnable() {
    Global<Raycasters>().enabled.push_back(this);
}

void Raycaster::OnDisable() {
    std::erase(Global<Raycasters>().enabled, this);
}

GameObject* RaycastInterface(Vec2 point) {
    auto& raycasters = Global<Raycasters>();
    raycasters.underPoint = TargetsUnder(point);
    std::vector<RaycastHit> hits;
    for (Raycaster* raycaster : raycasters.enabled) {
        Guarded([&] { raycaster->Raycast({.position = point, .pressPosition = point}, hits); });
    }
    raycasters.underPoint.reset();
    return hits.empty() ? nullptr : std::ranges::max(hits, {}, &RaycastHit::depth).object;
}

}  // namespace tanwick
