#pragma once

#include <memory>
#include <utility>

#include "engine/ui/graphics/graphic.h"

namespace tanwick {

struct RenderTexture;

/// Shows what a camera has drawn into a render texture, and nothing while it has none.
class RawImage : public Graphic {
public:
    const std::shared_ptr<RenderTexture>& Texture() const { return texture; }
    void SetTexture(std::shared_ptr<RenderTexture> value) { texture = std::move(value); }

    void Paint(Painter& painter, const Rect& rect) const override;

private:
    std::shared_ptr<RenderTexture> texture;
};

}  // namespace tanwick
