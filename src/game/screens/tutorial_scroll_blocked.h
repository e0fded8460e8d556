#pragma once

#include "engine/ui/controls/scroll_rect.h"

namespace tanwick::game {

/// A window whose list a guide can hold still.
class ITutorialScrollBlocked {
public:
    virtual tanwick::ScrollRect& ScrollRect() const = 0;

    void Block() const { ScrollRect().SetVertical(false); }
    void Unblock() const { ScrollRect().SetVertical(true); }

protected:
    ~ITutorialScrollBlocked() = default;
};

}  // namespace tanwick::game
