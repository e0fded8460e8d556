/*
 * Runs the game without a window, spends game time on random touches if asked to, then plays level
 * after level and writes a line of JSON for each. The arguments fill the host's seed and screen
 * and the orders first, because Play builds the application from them. A level that does not
 * finish is still printed, and then ends the run with an exception.
 */
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "app/game.h"
#include "autoplay/level_run.h"
#include "autoplay/monkey.h"
#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/headless_host.h"

namespace tanwick::autoplay {
namespace {

// What holds when an option is left out: one level, no screenshots and no random touches.
struct Orders {
    int levels = 1;
    std::string shots;
    float monkeySeconds = 0;
};

void Print(const LevelResult& result) {
    // The keys keep this order, which a plain json object would not do. Minutes keep one decimal,
    // so 12.34 comes out as 12.3.
    const nlohmann::ordered_json line{{"level", result.level},
                                      {"finished", result.finished},
                                      {"gameMinutes", std::round(result.gameMinutes * 10) / 10},
                                      {"longestWaitSeconds", std::lround(result.longestWaitSeconds)},
                                      {"errors", result.errors}};
    // Flushed at once, so that a reader at the other end of a pipe gets each level as it ends,
    // even if a later one brings the run down.
    std::cout << line.dump() << '\n' << std::flush;
}

int Play(HeadlessHost& host, const ApplicationOptions& options, const Orders& orders) {
    Application application(host, options);
    game::StartGame();
    Player player(host);
    PlayLikeAMonkey(player, Seconds(orders.monkeySeconds), host.seed);

    int errorsReported = 0;
    for (int played = 0; played < orders.levels; ++played) {
        if (!AwaitLevel(player)) throw std::runtime_error("waited in vain for a level to start");
        LevelResult result = LevelRun(player, orders.shots).Play();
        // The log's count is a running total, so a level is charged with the difference: totals of
        // 2 and then 5 give 2 and 3. Errors from the start and from the random touches fall to the
        // first level.
        result.errors = Global<LogHistory>().errorCount - errorsReported;
        errorsReported += result.errors;
        Print(result);
        if (result.finished) continue;
        if (!application.HasFailed()) application.Quit();
        throw std::runtime_error(result.level + " was not finished; waited for " + result.waitedFor);
    }
    application.Quit();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tanwick::autoplay

int main(int argc, char** argv) {
    using namespace tanwick;

    HeadlessHost host;
    autoplay::Orders orders;

    game::CommandLine commandLine("tanwick-autoplay",
                                  "Plays Tanwick by touches from the save on, and prints one line of JSON a level.");
    // It must never play on somebody's real save by accident.
    commandLine.get_option("--data-dir")->required();
    commandLine.add_option("--levels", orders.levels, "How many levels to finish; otherwise 1")
        ->check(CLI::Range(1, 1000))
        ->option_text("N");
    commandLine.add_option("--seed", host.seed, "The seed of the random numbers; otherwise 1")->option_text("N");
    commandLine.add_option("--shots", orders.shots, "Where to put a screenshot of each sector, and of a dead end")
        ->option_text("DIR");
    commandLine.add_option("--monkey", orders.monkeySeconds, "First spend so much game time on random touches")
        ->check(CLI::Range(0.f, 1e6f))
        ->option_text("SECONDS");

    return commandLine.Run(argc, argv, [&](const ApplicationOptions& options) {
        // The size is known only once the arguments are parsed, and must be set before Play makes
        // the application.
        host.screen = Screen::OfSize(commandLine.ScreenSize());
        return autoplay::Play(host, options, orders);
    });
}
