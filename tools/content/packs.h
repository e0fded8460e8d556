#pragma once

namespace tanwick::content {

/// Writes the built-in packs of both chests, the same at every run, and the ranges that the chests announce.
void WriteChestPacks();

}  // namespace tanwick::content
