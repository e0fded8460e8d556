#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "drive/player.h"

namespace tanwick {

/// Saves the frame as NAME.png in the folder that TANWICK_SHOTS names, when it is set; the folder is made if need be.
inline void ShotOnRequest(const std::string& name) {
    if (const char* folder = std::getenv("TANWICK_SHOTS")) {
        std::filesystem::create_directories(folder);
        Player::Shot(std::filesystem::path(folder) / (name + ".png"));
    }
}

}  // namespace tanwick
