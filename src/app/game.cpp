#include "app/game.h"

namespace tanwick::game {

void StartGame() {}

}  // namespace tanwick::game
