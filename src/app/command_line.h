#pragma once

#include <functional>
#include <string>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/core/math.h"
#include "engine/host/application.h"

namespace tanwick::game {

/// The options and the manners shared by every program that runs the game. A program adds its own options.
class CommandLine : public CLI::App {
public:
    CommandLine(std::string name, std::string description);

    /// Parses, locks the data folder and runs `program`, whose answer is the exit status. A bad option, or
    /// anything thrown, becomes one line on standard error and a failing status.
    int Run(int argc, char** argv, const std::function<int(const ApplicationOptions&)>& program);

    Vec2Int ScreenSize() const { return screenSize; }

private:
    std::string dataDir;
    std::string assetsDir;
    Vec2Int screenSize{540, 960};
    bool verbose = false;
};

}  // namespace tanwick::game
