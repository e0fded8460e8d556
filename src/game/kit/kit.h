#pragma once

// The whole kit, for the source file that builds a screen.

#include "game/kit/buttons.h"
#include "game/kit/containers.h"
#include "game/kit/displays.h"
#include "game/kit/frames.h"
#include "game/kit/inputs.h"
