#pragma once

#include <string_view>

#include "engine/scene/game_object.h"

namespace tanwick {
class ModelView;
}

namespace tanwick::game {

class BuildingConnectableView;
class BuildingMaterialRenderer;
class BuildingOpenView;
class ConnectionBlocker;

/// What the templates of all buildings share: a link blocker, the highlight, the place for a label, and a
/// pulse on opening and on every delivery.
struct BuildingShell {
    static BuildingShell Add(GameObject& building);

    /// Adds a model that is frozen until the building opens, and moves while the building works.
    ModelView& AddWorkingModel(std::string_view modelName) const;
    /// Has `materials` show their own colours when the building opens.
    void ThawOnOpen(BuildingMaterialRenderer& materials) const;

    /// All that is seen of the building.
    GameObject& look;
    /// Below `look`: the parent of the model, which pulses.
    GameObject& body;
    ConnectionBlocker& blocker;
    BuildingConnectableView& connectableView;
    BuildingOpenView& openView;
};

/// A model with the contour that open buildings have.
ModelView& AddBuildingModel(GameObject& parent, std::string_view modelName);

}  // namespace tanwick::game
