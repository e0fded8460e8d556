#pragma once

namespace tanwick::game {

/// Registers the scenes with the running application and loads the first of them.
void StartGame();

}  // namespace tanwick::game
