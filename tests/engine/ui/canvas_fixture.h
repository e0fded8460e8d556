#pragma once

#include <string>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "support/engine_test.h"

namespace tanwick {

/// One canvas on a screen of the reference size, where a canvas unit is a pixel.
class CanvasFixture : public EngineTest {
protected:
    CanvasFixture() { Resize(Canvas::kReferenceSize); }

    void Resize(Vec2 size) {
        host.screen.size = size;
        host.screen.safeArea = {Vec2(0), size};
        RunFrames();
    }

    /// Something that takes touches, with its bottom left corner at `corner` of its parent.
    static GameObject& AddBlock(GameObject& parent, std::string name, Vec2 corner, Vec2 size = Vec2(100)) {
        GameObject& block = AddRect(parent, std::move(name)).Pin(Anchor::BottomLeft, size, corner).gameObject();
        block.AddComponent<Graphic>();
        return block;
    }

    /// Its clicks add its name to `clicks`.
    Button& AddButton(GameObject& parent, const std::string& name, Vec2 corner, Vec2 size = Vec2(100)) {
        auto& button = AddBlock(parent, name, corner, size).AddComponent<Button>();
        button.Clicked.Subscribe(this, [this, name] { clicks += name; });
        return button;
    }

    /// The names of the buttons that a tap there clicks.
    std::string ClickAt(Vec2 point) {
        clicks.clear();
        player.Tap(point);
        return clicks;
    }

    static testing::AssertionResult Covers(const GameObject& object, const Rect& expected) {
        const Rect actual = RectOf(object).WorldRect();
        const Vec4 off(actual.min - expected.min, actual.max - expected.max);
        if (off.x * off.x + off.y * off.y + off.z * off.z + off.w * off.w < 0.01f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << object.Name() << " covers " << actual.min.x << ", " << actual.min.y
                                           << " to " << actual.max.x << ", " << actual.max.y;
    }

    GameObject& canvas = Canvas::Create(Root(), "Canvas", 0).gameObject();
    std::string clicks;
};

}  // namespace tanwick
