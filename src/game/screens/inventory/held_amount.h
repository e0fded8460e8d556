#pragma once

#include "engine/core/injection.h"
#include "engine/scene/component.h"

namespace tanwick {
class Text;
}

namespace tanwick::game {

class ColorSettings;

/// What the player holds against what is needed, "3/10". The first number's colour says whether it is enough.
class HeldAmount final : public Component {
public:
    /// `separator` stands before the needed amount.
    static HeldAmount& AddTo(GameObject& parent, const char* separator);

    void Show(int held, int needed);

private:
    Inject<ColorSettings> colorSettings;
    Ref<Text> heldText;
    Ref<Text> neededText;
    const char* separator = "";
};

}  // namespace tanwick::game
