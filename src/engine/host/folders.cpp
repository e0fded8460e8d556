/*
 * Finds the default data folder and the assets, and claims the data folder for one process. Both
 * searches end in an exception that names the option for giving the folder by hand.
 */
#include "engine/host/folders.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fmt/core.h>
#include <sys/file.h>

namespace tanwick {
namespace {

namespace fs = std::filesystem;

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path Made(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::system_error(error, fmt::format("Cannot use the data folder {}", folder.string()));
    return folder;
}

}  // namespace

fs::path DefaultDataFolder() {
    // A relative path would depend on the working directory, so it is passed over and HOME is
    // tried.
    if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "tanwick";
    if (const fs::path home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local/share/tanwick";
    throw std::runtime_error("HOME is not set; name a data folder with --data-dir");
}

fs::path FindAssetsFolder() {
    // For a program at /opt/game/bin/run this tries `assets` in /opt/game/bin, /opt/game, /opt and
    // at last the root. A place that cannot be read counts as having none.
    for (fs::path place = fs::canonical("/proc/self/exe"); place.has_relative_path();) {
        place = place.parent_path();
        if (std::error_code unreadable; fs::is_directory(place / "assets", unreadable)) return place / "assets";
    }
    throw std::runtime_error("Cannot find the assets folder; name it with --assets");
}

// `Made` runs first because opening does not create a folder. The lock lasts as long as the
// descriptor in `folder`.
DataFolderLock::DataFolderLock(const fs::path& path) : folder(Made(path), O_RDONLY | O_DIRECTORY) {
    // Any other failure is a file system without locks, on which the game can still be played.
    if (flock(folder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("Another game is already running on the data folder {}", path.string()));
    }
}

}  // namespace tanwick
