#pragma once

#include <map>
#include <string>

namespace tanwick::content {

/// The text of every file that follows from the outlines, by its path among the assets. The first level is made by
/// hand: its rows are carried over from the tables as they are.
std::map<std::string, std::string> MakeCampaign();

/// Writes those files into the assets.
void WriteCampaign();

}  // namespace tanwick::content
