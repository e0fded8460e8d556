/*
 * Runs the game without a display and plays it by commands from standard input. `main` fills the
 * host from the command line, and `Drive` then starts the game and answers each line before it
 * reads the next. Frames run only as part of a command, apart from one step at the start.
 */
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include "app/command_line.h"
#include "app/game.h"
#include "drive/commands.h"
#include "drive/player.h"
#include "engine/host/application.h"
#include "engine/host/headless_host.h"
#include "engine/host/quit_signals.h"

namespace tanwick::drive {
namespace {

constexpr std::int64_t kLatestUtc = 100'000'000'000;

constexpr const char* kCommandHelp = R"(Commands, one a line; each is answered with one line of JSON.
Points are screenshot pixels from the top left.
  wait SECONDS                 run frames, 60 to the second
  tap X Y
  drag X1 Y1 X2 Y2
  wheel X Y STEPS              positive steps zoom in
  type TEXT
  key enter|escape|backspace
  away SECONDS                 lose focus, let time pass, come back
  state | ui | map | prefs     describe the game
  shot FILE                    draw the frame into a PNG
  quit                         as does the end of the input)";

int Drive(HeadlessHost& host, const ApplicationOptions& options) {
    Application application(host, options);
    game::StartGame();
    application.Step();

    Player player(host);
    const auto goesOn = [&] { return !application.HasQuit() && !application.HasFailed() && !QuitSignals::Arrived(); };
    // The state is checked before the read, so after a quit or a failure the loop ends without
    // waiting for another line.
    for (std::string line; goesOn() && std::cout && std::getline(std::cin, line);) {
        // Flushed each time, because a program at the other end may wait for the answer before it
        // sends its next command.
        std::cout << RunCommand(player, line) << '\n' << std::flush;
    }
    // A failed application is not asked to quit; the exit code reports the failure.
    if (application.HasFailed()) return EXIT_FAILURE;
    application.Quit();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tanwick::drive

int main(int argc, char** argv) {
    using namespace tanwick;

    HeadlessHost host;
    std::int64_t utc = std::time(nullptr);

    game::CommandLine commandLine("tanwick-drive", "Plays Tanwick without a display, by commands on standard input.");
    commandLine.add_option("--seed", host.seed, "The seed of the random numbers; otherwise 1")->option_text("N");
    commandLine.add_option("--utc", utc, "The time at the start; otherwise now")
        ->check(CLI::Range(std::int64_t{0}, drive::kLatestUtc))
        ->option_text("UNIX_SECONDS");
    commandLine.footer(drive::kCommandHelp);

    // Screen and time are set on the host here, before `Drive` makes the application on it.
    return commandLine.Run(argc, argv, [&](const ApplicationOptions& options) {
        host.screen = Screen::OfSize(commandLine.ScreenSize());
        host.utcAtStart = static_cast<double>(utc);
        return drive::Drive(host, options);
    });
}
