/*
 * Fills numbered marks in a text: with "Ann" as the first value, "{1} wins" becomes "Ann wins".
 */
#include "services/sdk/localized_values.h"

#include <cstddef>

namespace tanwick::services {

std::string FillIn(std::string text, const LocalizedValues& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<std::string>& value = values[i];
        if (!value) continue;
        const std::string mark = '{' + std::to_string(i + 1) + '}';
        // The search resumes behind the inserted text, so a value containing its own mark cannot
        // loop forever.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value->size())) {
            text.replace(at, mark.size(), *value);
        }
    }
    return text;
}

}  // namespace tanwick::services
