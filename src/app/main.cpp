/*
 * Lets the command line decide whether and how to run: its callback opens the window, builds the
 * application on it, starts the game, and turns a failed run into the exit code.
 */
#include <cstdlib>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/host/application.h"
#include "engine/host/desktop/desktop_host.h"

int main(int argc, char** argv) {
    using namespace tanwick;

    game::CommandLine commandLine("tanwick", "An idle production game on a map of hexagons.");
    return commandLine.Run(argc, argv, [&](const ApplicationOptions& options) {
        DesktopHost host("Tanwick", commandLine.ScreenSize());
        Application application(host, options);
        game::StartGame();
        host.Run(application);
        return application.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
    });
}
