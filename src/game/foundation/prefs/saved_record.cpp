/*
 * Logs a damaged record as an error with its key and problem; LoadRecord deletes it afterwards.
 */
#include "game/foundation/prefs/saved_record.h"

#include "engine/core/log.h"

namespace tanwick::game {

void LogDamagedSave(std::string_view key, std::string_view problem) {
    Log::Error("[Save] \"{}\" is damaged and is deleted: {}", key, problem);
}

}  // namespace tanwick::game
