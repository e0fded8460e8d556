/*
 * Reads the command line and runs the one job it names: drawing models or levels into a picture,
 * or writing the levels or the chest packs. The host and the application are made after the
 * parsing and before the job, so a request for help or a mistyped option ends the run before
 * either is set up. Errors arrive as exceptions and set the exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "content/levels/campaign.h"
#include "content/packs.h"
#include "content/sheet.h"
#include "engine/host/application.h"
#include "engine/host/folders.h"
#include "engine/host/headless_host.h"

int main(int argc, char** argv) {
    using namespace tanwick;

    CLI::App commandLine("Makes and shows the assets of Tanwick.", "tanwick-content");
    // Exactly one subcommand is required. Fallthrough lets `--assets` stand after it too, and is
    // set before the subcommands are added because they inherit it.
    commandLine.require_subcommand(1)->fallthrough();
    std::filesystem::path assetsDir;
    commandLine
        .add_option("--assets", assetsDir, "Where the assets are; otherwise they are looked for near the program")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");

    // `sheet` and `atlas` can share these, as they never run together.
    std::filesystem::path file;
    std::vector<std::string> names;
    CLI::App& sheet = *commandLine.add_subcommand("sheet", "Draws a contact sheet of models");
    sheet.add_option("FILE", file, "The PNG to write")->required();
    sheet.add_option("NAME", names, "The models to show; otherwise all");
    CLI::App& atlas = *commandLine.add_subcommand("atlas", "Draws a sheet of fully opened levels");
    atlas.add_option("FILE", file, "The PNG to write")->required();
    atlas.add_option("NAME", names, "The levels to show; otherwise all");
    CLI::App& levels = *commandLine.add_subcommand("levels", "Writes the levels and their tables from the outlines");
    const CLI::App& packs = *commandLine.add_subcommand("packs", "Writes the built-in packs of both chests");

    try {
        commandLine.parse(argc, argv);
        HeadlessHost host;
        // The game is not started, so the data folder is never made.
        const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "tanwick-content";
        const Application application(host, {dataDir, assetsDir.empty() ? FindAssetsFolder() : assetsDir});
        // A subcommand converts to true if it was given.
        if (sheet) content::WriteModelSheet(host, file, names);
        if (atlas) content::WriteAtlas(file, names);
        if (levels) content::WriteCampaign();
        if (packs) content::WriteChestPacks();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // Help comes as an exception whose exit code is 0. It has to be caught before its base
        // class below, or it would be reported as an error.
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", commandLine.get_name(), error.what());
        return EXIT_FAILURE;
    }
}
