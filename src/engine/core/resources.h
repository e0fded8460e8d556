#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace tanwick {

/// An asset that is missing or unusable. The message is one line that names it.
class AssetError : public FatalError {
public:
    AssetError(std::string_view path, std::string_view problem);
};

/// The whole of any file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Where the build has put the fonts and its manifest.
std::filesystem::path BuildFolder();

/// The files under the assets folder, by paths such as "Levels/Level 1.json". A path cannot lead out of the folder.
namespace Resources {

/// For the application.
void SetRoot(std::filesystem::path folder);

bool Exists(std::string_view path);
/// Where the asset is on disk, whether or not it exists.
std::filesystem::path FileOf(std::string_view path);
std::string ReadText(std::string_view path);
/// The files at any depth under `folder` that end in `extension`, sorted, named without either: "icons/lock".
std::vector<std::string> List(std::string_view folder, std::string_view extension);

template <class T>
T ReadJson(std::string_view path, JsonReader reader = JsonReader::Strict) {
    try {
        return Json::FromJson<T>(ReadText(path), reader);
    } catch (const JsonError& error) {
        throw AssetError(path, error.what());
    }
}

}  // namespace Resources
}  // namespace tanwick
