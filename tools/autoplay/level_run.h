#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "autoplay/errands/errands.h"

namespace tanwick::autoplay {

struct LevelResult {
    std::string level;
    bool finished = false;
    double gameMinutes = 0;
    /// Picking up coins and gifts, and closing ads, do not end a wait.
    double longestWaitSeconds = 0;
    int errors = 0;
    /// Of a level that was not finished.
    std::string waitedFor;
};

/// Waits until a level runs; false when none comes.
bool AwaitLevel(Player& player);

/// Plays the running level until the next one has begun, or until it is plain that it never will.
class LevelRun {
public:
    /// Without a folder no screenshots are taken.
    LevelRun(Player& player, std::filesystem::path shots) : player(player), shots(std::move(shots)) {}

    LevelResult Play();

private:
    /// One thing at most; answers whether it was useful.
    bool Act();
    void NoteProgress();
    void Shot(std::string_view moment) const;

    Player& player;
    std::filesystem::path shots;
    Linker linker;
    LevelResult result;
    int sector = 0;
    int goalsDone = 0;
    double lastGoalAt = Time::Now();
    bool isLeaving = false;
};

}  // namespace tanwick::autoplay
