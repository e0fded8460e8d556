#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/core/json_value.h"

namespace tanwick::services {

/// Writes each analytics call as one line of analytics.jsonl in the data folder, and sends it nowhere. A full file
/// becomes analytics.jsonl.1, in place of the one before. Reached with `Global`.
class AnalyticsLog {
public:
    static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{4} << 20U;

    AnalyticsLog();

    /// A file that cannot be written is reported once, and costs only the lines.
    void Write(std::string_view call, JsonValue::Array args);

private:
    void Open();
    void Rotate();

    std::filesystem::path path;
    std::ofstream file;
    std::uintmax_t size = 0;
    bool failed = false;
};

}  // namespace tanwick::services
