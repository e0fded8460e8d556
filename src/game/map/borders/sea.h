#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/models/mesh.h"

namespace tanwick::game {

/// The open sea: it fills whatever view is drawn, pales towards the horizon, and glints here and there.
class Sea final : public Drawable {
public:
    Sea();

    void Draw(WorldFrame& frame) const override;

private:
    MeshPtr backdrop;
    Material material{"Sea", Material::Kind::Unlit, {}};
};

}  // namespace tanwick::game
