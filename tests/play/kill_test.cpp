#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "support/engine_test.h"
#include "support/file_changes.h"
#include "support/process.h"

namespace tanwick {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing::HasSubstr;
using testing::Not;

constexpr int kCrystalsInPack = 80;
/// Far longer than the first level takes to play by itself, also under the sanitizers.
constexpr std::chrono::milliseconds kLongestLevel{120'000};

/// A moment at which the game is killed: before a step of one of the saves that it makes after the moment of
/// interest, counted from 1; or before the given write to the analytics, which come after the saves.
struct Moment {
    enum Step { Opening, Switching, Switched, Analytics };

    int save;
    Step step;
    int write = 1;

    friend void PrintTo(const Moment& moment, std::ostream* out) {
        constexpr const char* kSteps[] = {"opening", "switching", "switched", "analytics"};
        *out << fmt::format("save {} {} {}", moment.save, kSteps[moment.step], moment.write);
    }
};

/// The two files that must agree: the preferences and the store's ledger, as they are on disk.
struct Disk {
    std::optional<std::string> prefs;
    std::optional<std::string> store;
};

Json ParseOr(const std::optional<std::string>& text, Json fallback) {
    if (!text) return fallback;
    Json parsed = Json::parse(*text, nullptr, false);
    return parsed.is_discarded() ? fallback : parsed;
}

/// A record that the preferences hold as a JSON text.
Json RecordIn(const Json& prefs, const char* key, Json fallback) {
    if (!prefs.contains(key) || !prefs[key].is_string()) return fallback;
    return ParseOr(prefs[key].get<std::string>(), fallback);
}

std::vector<std::string> GrantedPayments(const Json& prefs) {
    return RecordIn(prefs, "purchase_granted_transactions", Json::array()).get<std::vector<std::string>>();
}

/// Whether a save is a file of the game's own, and not the analytics that it writes as it goes.
bool IsSave(const FileChange& change) {
    return change.file == "." || change.file.starts_with("prefs.json") || change.file.starts_with("store.json");
}

/// Picks a moment among the changes that follow the arming.
class MomentChooser {
public:
    explicit MomentChooser(Moment moment) : moment(moment) {}

    void Arm() { armed = true; }
    bool operator()(const FileChange& change) {
        if (!armed) return false;
        if (moment.step == Moment::Analytics) {
            if (change.file == ".") ++finished;
            return change.file == "analytics.jsonl" && finished >= moment.save && ++writes == moment.write;
        }
        if (!IsSave(change)) return false;
        if (change.call == "openat" && change.file.ends_with(".tmp")) ++saves;
        if (saves != moment.save) return false;
        switch (moment.step) {
            case Moment::Opening: return change.call == "openat";
            case Moment::Switching: return change.call == "rename" && !change.file.ends_with(".bak");
            case Moment::Switched: return change.file == ".";
            case Moment::Analytics: return false;
        }
        return false;
    }

private:
    const Moment moment;
    std::atomic<bool> armed = false;
    int saves = 0;
    int finished = 0;
    int writes = 0;
};

class KillTest : public EngineTest {
protected:
    // Talking to a game that has been killed is no reason to end.
    KillTest() { std::signal(SIGPIPE, SIG_IGN); }

    Disk ReadDisk() const {
        return {ReadFile(options.dataDir / "prefs.json"), ReadFile(options.dataDir / "store.json")};
    }

    std::vector<std::string> Command(std::string program, std::vector<std::string> more = {}) const {
        // The leak checker cannot work while the process is followed.
        std::vector<std::string> command{"ASAN_OPTIONS=detect_leaks=0", std::move(program), "--data-dir",
                                         options.dataDir};
        command.insert(command.end(), more.begin(), more.end());
        return command;
    }

    static Json Ask(Process& game, std::string_view line) {
        game.WriteLine(line);
        const std::string answer = game.ReadLine();
        return answer.empty() ? Json() : Json::parse(answer);
    }

    /// Waits for a level to run; false when the game ended first.
    static bool AwaitLevel(Process& game) {
        for (int tries = 0; tries < 240; ++tries) {
            const Json state = Ask(game, "state");
            if (state.is_null()) return false;
            if (state["scene"] == "Gameplay" && !state["level"].is_null()) return true;
            Ask(game, "wait 0.5");
        }
        return false;
    }

    /// Taps the first item whose path ends so; false when there is none.
    static bool TapItem(Process& game, std::string_view pathEnd) {
        const Json ui = Ask(game, "ui");
        if (ui.is_null()) return false;
        for (const Json& item : ui["items"]) {
            if (!item["tappable"] || !item["path"].get<std::string>().ends_with(pathEnd)) continue;
            Ask(game, fmt::format("tap {} {}", item["x"].get<int>(), item["y"].get<int>()));
            Ask(game, "wait 0.6");
            return true;
        }
        return false;
    }

    /// Buys the smallest pack of crystals in the store; `paying` is told just before the purchase begins.
    static void BuyCrystals(Process& game, const std::function<void()>& paying) {
        if (!AwaitLevel(game)) return;
        Ask(game, "wait 1");
        while (TapItem(game, "Panel/Close")) {
        }
        if (!TapItem(game, "Top/Crystals")) return;
        paying();
        if (TapItem(game, "tanwick_crystals_pack1/Buy")) TapItem(game, "Row/Confirm");
        Ask(game, "wait 1");
    }

    /// Kills a purchase at a moment, and answers whether it came.
    bool KillAPurchase(Moment moment) {
        MomentChooser chooser(moment);
        Process game(Command("tanwick-drive"));
        FileChanges changes(game.Id(), options.dataDir, std::ref(chooser));
        BuyCrystals(game, [&] { chooser.Arm(); });
        Ask(game, "quit");
        ExpectKilledAtTheMoment(changes);
        game.Finish();
        return changes.Killed();
    }

    /// Lets the game play by itself until it is killed at the moment chosen, or at the latest after `limit`.
    bool KillAutoplay(const FileChanges::Chooser& chooser, std::chrono::milliseconds limit) {
        Process game(Command("tanwick-autoplay", {"--levels", "100"}));
        FileChanges changes(game.Id(), options.dataDir, chooser);
        std::atomic<bool> ended = false;
        std::atomic<bool> late = false;
        std::thread timer([&] {
            const auto deadline = std::chrono::steady_clock::now() + limit;
            while (!ended && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            if (!ended.exchange(true)) {
                late = true;
                game.Signal(SIGKILL);
            }
        });
        changes.Wait();
        ended = true;
        timer.join();
        ExpectKilledAtTheMoment(changes);
        if (late) lastKill = fmt::format("killed after {} ms of play", limit.count());
        game.Finish();
        return changes.Killed();
    }

    void ExpectKilledAtTheMoment(FileChanges& changes) {
        ASSERT_TRUE(changes.Wait()) << "The game cannot be followed through its system calls";
        // What is on disk is what the last save that was finished left there: no more, and no less.
        const Disk disk = ReadDisk();
        const auto saved = changes.Saved();
        if (saved.contains("prefs.json")) EXPECT_EQ(disk.prefs, saved.at("prefs.json"));
        if (saved.contains("store.json")) EXPECT_EQ(disk.store, saved.at("store.json"));
        const auto made = changes.Changes();
        if (!made.empty() && changes.Killed()) {
            lastKill = fmt::format("killed before {} {} (change {})", made.back().call, made.back().file, made.size());
        } else {
            lastKill = "ran to its end";
        }
    }

    /// Starts the game again on what the kill left, and checks that it takes all of it up, and only it.
    void ExpectSoundRestart() {
        SCOPED_TRACE(lastKill);
        const Disk disk = ReadDisk();
        const Json before = ParseOr(disk.prefs, Json::object());
        const Json play = RecordIn(before, "PlayerState", Json::object());
        const auto grantedBefore = GrantedPayments(before);

        Process game(Command("tanwick-drive", {"--verbose"}));
        ASSERT_TRUE(AwaitLevel(game)) << game.Errors();
        // Long enough for the store to start and deliver what is unconfirmed.
        Ask(game, "wait 2");
        const Json state = Ask(game, "state");
        const Json prefs = Ask(game, "prefs")["prefs"];
        const Json map = Ask(game, "map");
        Ask(game, "quit");
        EXPECT_EQ(game.Finish(), 0);

        EXPECT_EQ(state["errors"], 0);
        EXPECT_THAT(game.Errors(), Not(HasSubstr("error:")));
        EXPECT_THAT(game.Errors(), Not(HasSubstr("does not fit"))) << "The save does not belong to its level";
        EXPECT_THAT(game.Errors(), Not(HasSubstr("is taken as"))) << "The save does not belong to its level";

        // No finished level is lost or finished twice.
        const Json levels = RecordIn(prefs, "levelsData", Json::object());
        EXPECT_EQ(levels.value("completeLevels", Json::array()),
                  RecordIn(before, "levelsData", Json::object()).value("completeLevels", Json::array()));

        // The level goes on where the save left it.
        const auto granted = GrantedPayments(prefs);
        const int grantedNow = static_cast<int>(granted.size() - grantedBefore.size());
        if (play.contains("levelGuid") && play["levelGuid"] == levels.value("currentLevelGuid", "")) {
            EXPECT_EQ(state["coins"], play["moneyAmount"]);
            const auto& tiles = map["tiles"];
            EXPECT_EQ(std::ranges::count_if(tiles, [](const Json& tile) { return tile["open"] == true; }),
                      play["openTiles"].size());
            EXPECT_EQ(map["links"].size(), play["connections"].size());
        }
        if (play.value("levelGuid", "") != levels.value("currentLevelGuid", "")) {
            // The goals of the level that was left are not carried into the next one.
            const Json goals = RecordIn(prefs, "Goals", Json::object());
            EXPECT_FALSE(goals.value("areAllCompleted", false) || goals.value("completedGoalsCount", 0) > 0) << goals;
        }
        if (play.contains("keysAmount")) {
            EXPECT_EQ(state["crystals"], play["keysAmount"].get<int>() + grantedNow * kCrystalsInPack);
            EXPECT_EQ(state["stars"], play["starAmount"]);
        }

        // Every payment is granted exactly once, and then confirmed.
        const Json ledger = ParseOr(ReadDisk().store, Json::object());
        EXPECT_EQ(ledger.value("unconfirmed", Json::array()), Json::array());
        const std::set<std::string> distinct(granted.begin(), granted.end());
        EXPECT_EQ(distinct.size(), granted.size()) << prefs.value("purchase_granted_transactions", "");
        EXPECT_EQ(static_cast<int>(granted.size()), ledger.value("payments", 0))
            << prefs.value("purchase_granted_transactions", "");
    }

    /// A folder that has finished the first level, once for each test.
    void StartFromSecondLevel() {
        Process game(Command("tanwick-autoplay", {"--levels", "1"}));
        ASSERT_EQ(game.Finish(), 0) << game.Errors();
    }

    std::string lastKill;
};

TEST_F(KillTest, DuringAPurchaseLosesNoPaymentAndGrantsNoneTwice) {
    StartFromSecondLevel();
    const fs::path played = options.dataDir.string() + "-played";
    fs::copy(options.dataDir, played);

    // The four saves of a purchase: the offer asked for, the payment, the goods, the confirmation.
    for (const Moment moment :
         {Moment{1, Moment::Switching}, Moment{2, Moment::Switching}, Moment{2, Moment::Switched},
          Moment{3, Moment::Switching}, Moment{3, Moment::Switched}, Moment{4, Moment::Switching}}) {
        SCOPED_TRACE(testing::PrintToString(moment));
        fs::remove_all(options.dataDir);
        fs::copy(played, options.dataDir);
        EXPECT_TRUE(KillAPurchase(moment));
        ExpectSoundRestart();
    }
    fs::remove_all(played);
}

class KillAtALevelChange : public KillTest, public testing::WithParamInterface<Moment> {};

TEST_P(KillAtALevelChange, StartsOnTheLevelThatWasSaved) {
    MomentChooser chooser(GetParam());
    chooser.Arm();
    ASSERT_TRUE(KillAutoplay(std::ref(chooser), kLongestLevel));
    ExpectSoundRestart();
}

// The first save is that at the end of the first level; the writes of the analytics after it are those of the
// scene change and of the next level's start.
INSTANTIATE_TEST_SUITE_P(Moments, KillAtALevelChange,
                         testing::Values(Moment{1, Moment::Switching}, Moment{1, Moment::Switched},
                                         Moment{1, Moment::Analytics, 30}));

/// Kills the game at random moments of play, of level changes and of purchases, all on one data folder. The number
/// of kills is TANWICK_KILLS, and the seed TANWICK_KILL_SEED; both are printed.
TEST_F(KillTest, AtRandomMomentsOnOneFolderLosesNothingThatWasSaved) {
    const char* kills = std::getenv("TANWICK_KILLS");
    const char* seed = std::getenv("TANWICK_KILL_SEED");
#if __has_feature(address_sanitizer) || !defined(__OPTIMIZE__)
    if (!kills) GTEST_SKIP() << "Too long for this build unless TANWICK_KILLS asks for it";
#endif
    const int count = kills ? std::atoi(kills) : 2;
    const unsigned start = seed ? static_cast<unsigned>(std::atoll(seed)) : std::random_device()();
    std::cout << fmt::format("TANWICK_KILLS={} TANWICK_KILL_SEED={}\n", count, start);
    std::mt19937 random(start);
    const auto upTo = [&](int most) { return std::uniform_int_distribution(1, most)(random); };

    StartFromSecondLevel();
    for (int kill = 1; kill <= count && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        switch (upTo(3)) {
            case 1: KillAutoplay([](const FileChange&) { return false; }, std::chrono::milliseconds(upTo(5000))); break;
            case 2: {
                // Each level ends with a save of eight steps.
                const int number = upTo(16);
                const auto choose = [&, saves = 0](const FileChange& change) mutable {
                    return IsSave(change) && ++saves == number;
                };
                KillAutoplay(choose, kLongestLevel);
                break;
            }
            default: {
                const Moment moment{upTo(5), static_cast<Moment::Step>(upTo(3) - 1)};
                KillAPurchase(moment);
            }
        }
        std::cout << fmt::format("kill {}: {}\n", kill, lastKill) << std::flush;
        ExpectSoundRestart();
    }
}

}  // namespace
}  // namespace tanwick
