#pragma once

#include "engine/scene/component.h"

namespace tanwick {
class ScrollRect;
}

namespace tanwick::morvik {

/// A window with the lines that were logged last, the newest on top. It is filled whenever it is activated.
class LogViewer final : public Component {
public:
    static LogViewer& Build(GameObject& object);

private:
    void OnEnable() override;

    Ref<ScrollRect> list;
};

}  // namespace tanwick::morvik
