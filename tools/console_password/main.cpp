/*
 * Stores a new password for the debug console in the operator settings. It takes the password from
 * standard input, changes one section of the settings in memory and puts the result in place by
 * way of a second file.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include <sys/stat.h>

#include "app/command_line.h"
#include "engine/core/resources.h"
#include "game/debug/console/authentication.h"
#include "services/operator_settings.h"

namespace tanwick {
namespace {

/// Keeps the other settings, and leaves a file that it cannot read alone.
void StorePassword(const std::filesystem::path& file, const std::string& password) {
    JsonValue settings = JsonValue::Object{};
    if (std::filesystem::exists(file)) settings = JsonValue::Parse(ReadFile(file).value_or(""));
    if (!settings.If<JsonValue::Object>()) throw std::runtime_error(file.string() + " holds no JSON object");
    settings.Set(morvik::ConsoleSettings::kSection, Json::ToValue(morvik::ConsoleSettings::For(password)));

    const std::filesystem::path fresh = file.string() + ".new";
    // A file left from before would keep its old permissions when opened, whatever the mask says.
    std::filesystem::remove(fresh);
    // Files made from here on are open to their owner alone: 0666 becomes 0600.
    umask(S_IRWXG | S_IRWXO);
    // Flushed within the test, so that a full disk shows before the old settings are replaced.
    if (!(std::ofstream(fresh) << settings.PrettyText() << std::flush)) {
        throw std::runtime_error("Cannot write " + fresh.string());
    }
    // Within one folder the rename swaps the file in one step, so a reader finds either the old
    // settings or the new.
    std::filesystem::rename(fresh, file);
}

}  // namespace
}  // namespace tanwick

int main(int argc, char** argv) {
    using namespace tanwick;

    game::CommandLine commandLine("tanwick-console-password",
                                  "Makes the first line of standard input the password of the debug console.");
    return commandLine.Run(argc, argv, [](const ApplicationOptions& options) {
        std::string password;
        if (!std::getline(std::cin, password) || password.empty()) throw std::runtime_error("The password is empty");
        StorePassword(options.dataDir / services::OperatorSettings::kFileName, password);
        return EXIT_SUCCESS;
    });
}
