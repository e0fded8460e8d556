#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/headless_host.h"

namespace tanwick::content {

/// Draws each model at work on a tile, above its icon in three sizes, and prints where on the sheet it is.
/// Without names it takes all models.
void WriteModelSheet(HeadlessHost& host, const std::filesystem::path& file, std::vector<std::string> names);

/// Draws each level fully opened, and prints where on the sheet it is. Without names it takes all levels.
void WriteAtlas(const std::filesystem::path& file, const std::vector<std::string>& names);

}  // namespace tanwick::content
