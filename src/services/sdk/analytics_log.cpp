/*
 * Appends calls as JSON lines, flushing each one, and counts the bytes itself instead of asking
 * the file system at every write.
 */
#include "services/sdk/analytics_log.h"

#include <string>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/host/application.h"

namespace tanwick::services {

AnalyticsLog::AnalyticsLog() : path(Application::Current().Options().dataDir / "analytics.jsonl") {
    Open();
}

void AnalyticsLog::Write(std::string_view call, JsonValue::Array args) {
    if (failed) return;
    // Tested before writing, so the last line may carry the file past the limit.
    if (size >= kMaxBytes) Rotate();

    JsonValue entry;
    entry.Set("call", call);
    entry.Set("args", std::move(args));
    const std::string line = entry.Text() + '\n';
    file << line << std::flush;
    size += line.size();

    // Also catches a failed open, since writing to an unopened stream fails.
    failed = !file;
    if (failed) Log::Error("[Analytics] Cannot write {}; analytics are dropped until the next start", path.string());
}

void AnalyticsLog::Open() {
    // Binary mode keeps '\n' a single byte on Windows, so `size` matches the disk.
    file.open(path, std::ios::binary | std::ios::app);
    std::error_code error;
    size = std::filesystem::file_size(path, error);
    if (error) size = 0;
}

void AnalyticsLog::Rotate() {
    file.close();
    std::error_code error;
    std::filesystem::rename(path, path.string() + ".1", error);
    // Otherwise the full file would be opened again and rotated at each write.
    if (error) std::filesystem::remove(path, error);
    Open();
}

}  // namespace tanwick::services
