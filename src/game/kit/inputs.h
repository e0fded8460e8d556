#pragma once

#include <string_view>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/sprite.h"
#include "game/kit/widget.h"

namespace tanwick::game::kit {

/// The picture of a switch, for one that is driven by hand.
Sprite SwitchSprite(bool isOn);

Widget<Toggle> Switch(GameObject& parent, bool isOn = false);
Widget<Slider> SliderBar(GameObject& parent, Color color = theme::kBlue);
Widget<InputField> TextField(GameObject& parent, std::string_view placeholder = {});

}  // namespace tanwick::game::kit
