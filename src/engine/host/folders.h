#pragma once

#include <filesystem>

#include "engine/host/file_descriptor.h"

namespace tanwick {

/// `tanwick` in the user's folder for application data.
std::filesystem::path DefaultDataFolder();
/// The `assets` folder beside the running program or beside one of the folders above it.
std::filesystem::path FindAssetsFolder();

/// Makes the data folder and keeps every other game out of it. The system lets go of it however the process ends.
class DataFolderLock {
public:
    /// Throws when the folder is in use or cannot be made.
    explicit DataFolderLock(const std::filesystem::path& path);

private:
    FileDescriptor folder;
};

}  // namespace tanwick
