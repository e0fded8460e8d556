// Damage to every file of the data folder, every saved key and every remote key, generated from a real save and
// from the configuration's own list of keys. Each case starts the real game on the damage and expects one clear
// line that names what was damaged, no crash or hang, and everything else as it was.
//
// TANWICK_DAMAGE_ROUNDS=N adds N random cuts and random bytes to every target; TANWICK_DAMAGE_SEED picks them.

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/host/preferences.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/progression/chests/shop_chest_controller.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/sdk/config/game_config.h"
#include "game/sdk/zandor_wrapper.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

namespace fs = std::filesystem;

enum class Damage { Truncated, ZeroFilled, WrongType, Huge, Negative, Overflow, NotANumber, LongText, Random };

constexpr std::array kDamages{Damage::Truncated, Damage::ZeroFilled, Damage::WrongType, Damage::Huge,  Damage::Negative,
                              Damage::Overflow,  Damage::NotANumber, Damage::LongText,  Damage::Random};

std::string_view NameOf(Damage damage) {
    constexpr std::array names{"Truncated", "ZeroFilled", "WrongType", "Huge",  "Negative",
                               "Overflow",  "NotANumber", "LongText",  "Random"};
    return names.at(static_cast<std::size_t>(damage));
}

int RandomRounds() {
    const char* rounds = std::getenv("TANWICK_DAMAGE_ROUNDS");
    return rounds ? std::atoi(rounds) : 0;
}

std::mt19937& Dice() {
    static std::mt19937 dice = [] {
        const char* seed = std::getenv("TANWICK_DAMAGE_SEED");
        const auto chosen = seed ? std::strtoul(seed, nullptr, 10) : std::random_device()();
        if (RandomRounds() > 0) fmt::print("TANWICK_DAMAGE_SEED={}\n", chosen);
        return std::mt19937(chosen);
    }();
    return dice;
}

/// A random cut, a run of random bytes written over it, or both.
std::string RandomlyDamaged(std::string text) {
    std::uniform_int_distribution<std::size_t> place(0, text.size());
    std::uniform_int_distribution<int> byte(0, 255), kind(0, 2);
    const int chosen = kind(Dice());
    if (chosen != 1) text.resize(place(Dice()));
    if (chosen != 0 && !text.empty()) {
        const std::size_t from = place(Dice()) % text.size();
        const std::size_t length = std::min<std::size_t>(1 + place(Dice()) % 16, text.size() - from);
        for (std::size_t i = from; i < from + length; ++i) text[i] = static_cast<char>(byte(Dice()));
    }
    return text;
}

/// Every number of a JSON value replaced by `number`.
JsonValue WithNumbers(const JsonValue& value, const JsonValue& number) {
    if (value.If<std::int64_t>() || value.If<double>()) return number;
    if (const auto* items = value.If<JsonValue::Array>()) {
        JsonValue::Array replaced;
        for (const JsonValue& item : *items) replaced.push_back(WithNumbers(item, number));
        return replaced;
    }
    if (const auto* members = value.If<JsonValue::Object>()) {
        JsonValue replaced = JsonValue::Object{};
        for (const auto& [key, member] : *members) replaced.Set(key, WithNumbers(member, number));
        return replaced;
    }
    return value;
}

std::optional<JsonValue> ParsedJson(std::string_view text) {
    try {
        JsonValue parsed = JsonValue::Parse(text);
        if (parsed.If<JsonValue::Object>() || parsed.If<JsonValue::Array>()) return parsed;
    } catch (const JsonError&) {
    }
    return std::nullopt;
}

/// What a stored number stands for in each kind of damage; a text stands for it where numbers are texts.
JsonValue ExtremeNumber(Damage damage, bool asText) {
    switch (damage) {
        case Damage::Huge:
            return asText ? JsonValue("9223372036854775807") : JsonValue(std::numeric_limits<int>::max());
        case Damage::Negative:
            return asText ? JsonValue("-9223372036854775808") : JsonValue(std::numeric_limits<int>::min());
        case Damage::Overflow: return asText ? JsonValue("99999999999999999999999") : JsonValue(1e300);
        default: return asText ? JsonValue("NaN") : JsonValue("NaN");
    }
}

/// A text's damaged form; a JSON text is damaged within, and so is a number that is kept as a text.
std::optional<std::string> DamagedText(const std::string& text, Damage damage) {
    const std::optional<JsonValue> json = ParsedJson(text);
    switch (damage) {
        case Damage::Truncated:
            if (text.size() < 2) return std::nullopt;
            return text.substr(0, text.size() / 2);
        case Damage::ZeroFilled: return std::string(std::max<std::size_t>(text.size(), 1), '\0');
        case Damage::LongText: return std::string(1 << 20, 'x');
        case Damage::Random: return RandomlyDamaged(text);
        case Damage::WrongType:
            if (json) return json->If<JsonValue::Array>() ? "{}" : "[]";
            return std::nullopt;
        default:
            if (json) return WithNumbers(*json, ExtremeNumber(damage, false)).Text();
            if (!text.empty() && std::ranges::all_of(text, [](char c) { return std::isdigit(c) || c == '-'; })) {
                return *ExtremeNumber(damage, true).If<std::string>();
            }
            return std::nullopt;
    }
}

/// The damaged form of a value as it is stored, or none where the damage does not apply to it.
std::optional<JsonValue> Damaged(const JsonValue& value, Damage damage) {
    if (const auto* text = value.If<std::string>()) {
        if (damage == Damage::WrongType && !ParsedJson(*text)) return JsonValue(7);
        std::optional<std::string> damaged = DamagedText(*text, damage);
        if (!damaged || *damaged == *text) return std::nullopt;
        return JsonValue(*damaged);
    }
    switch (damage) {
        case Damage::ZeroFilled: return JsonValue(0);
        case Damage::WrongType: return JsonValue(fmt::format("{}", value.Text()));
        case Damage::Huge:
        case Damage::Negative:
        case Damage::Overflow:
        case Damage::NotANumber: return ExtremeNumber(damage, false);
        case Damage::LongText: return JsonValue(std::string(1 << 20, '7'));
        case Damage::Random: return JsonValue(tanwick::Random(Dice()()).Range(std::numeric_limits<int>::min(), 0));
        default: return std::nullopt;
    }
}

/// Whether a reader is bound to see this damage: a JSON record that no longer parses, or holds numbers out of
/// range where `strictWithin`. A number that is merely large, or a text that was cut where it still reads, may be a
/// good value. So may a member of a remote catalogue, whose reader may take the default of a member that it
/// cannot use.
bool MustBeNoticed(const JsonValue& original, Damage damage, bool strictWithin = true) {
    const auto* text = original.If<std::string>();
    if (!text || !ParsedJson(*text)) return false;
    if (damage == Damage::Overflow || damage == Damage::NotANumber) return strictWithin;
    return damage != Damage::Huge && damage != Damage::Negative && damage != Damage::Random;
}

/// Root passes over the modes of files; without that power in its effective set it heeds them, until undone.
std::function<void()> HeedFileModes() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> held{};
    syscall(SYS_capget, &header, held.data());
    auto heeding = held;
    heeding[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header, heeding.data());
    return [header, held]() mutable { syscall(SYS_capset, &header, held.data()); };
}

std::function<void()> MakeReadOnly(const fs::path& folder) {
    constexpr auto kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(folder, kWrite, fs::perm_options::remove);
    const std::function<void()> undo = HeedFileModes();
    return [folder, undo] {
        undo();
        fs::permissions(folder, kWrite, fs::perm_options::add);
    };
}

/// Every write that would grow a file fails, as on a full disk.
std::function<void()> FillTheDisk() {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{1, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    return [usual] { setrlimit(RLIMIT_FSIZE, &usual); };
}

class DamagedDataTest : public GameTest {
protected:
    /// The damages of one kind: one of each, or the random ones that were asked for.
    static std::vector<Damage> Damages(Damage kind) {
        return std::vector<Damage>(kind == Damage::Random ? RandomRounds() : 1, kind);
    }

    /// The lines of this run that warn of `name`, claimed so that the fixture does not count them.
    static int ClaimLinesNaming(std::string_view name) {
        auto& history = Global<LogHistory>();
        const auto names = [&](const LogLine& line) {
            return line.level >= LogLevel::Warning && line.text.find(name) != std::string::npos;
        };
        const auto errors = std::ranges::count_if(
            history.recent, [&](const LogLine& line) { return names(line) && line.level == LogLevel::Error; });
        history.errorCount -= static_cast<int>(errors);
        return static_cast<int>(std::erase_if(history.recent, names));
    }

    static void ExpectLines(std::string_view name, bool mustBeNoticed) {
        const int lines = ClaimLinesNaming(name);
        if (mustBeNoticed) {
            EXPECT_EQ(lines, 1) << "lines that name " << name;
        } else {
            EXPECT_LE(lines, 1) << "lines that name " << name;
        }
    }

    /// A save made by playing: a tile bought and a link on a small level, an item, a running offer, a chest opened.
    /// The shipped levels need no remote values.
    void PlayASave(bool onASmallLevel = true) {
        if (onASmallLevel) {
            Launch({.map = {"forest* city* . .:2", "mountains"}});
            TapHex({2, 0});
            DragLink({0, 0}, {1, 0});
        } else {
            Launch();
        }
        Service<InventoryFeature>().GetItem(InventoryItemType::CoinWatch)->LevelUp();
        const auto now = static_cast<std::int64_t>(host.UtcSeconds());
        Prefs().SetString("ActiveOffer_tanwick_offer_start", std::to_string(now + 3600));
        const std::time_t opened = now;
        std::tm parts{};
        std::array<char, 64> text{};
        std::strftime(text.data(), text.size(), "%m/%d/%Y %H:%M:%S", gmtime_r(&opened, &parts));
        PlayerPrefsService::SetTimeOpenCommonChestFree(text.data());
        PlayerPrefsService::SetIndexCommonChest(3);
        // What a later level would have written.
        for (const char* key : {PrefsKeys::CURRENT_LEVEL_INDEX, PrefsKeys::CURRENT_LEVEL_NOT_CYCLED_INDEX,
                                PrefsKeys::LEVEL_CYCLED_COUNT, PrefsKeys::LEVEL_NUMBER_KEY}) {
            Prefs().SetInt(key, Prefs().GetInt(key, key == PrefsKeys::LEVEL_NUMBER_KEY ? 1 : 0));
        }
        RunFor(12s);
        Relaunch();
        RunFor(2s);
        application->Quit();
        saved = JsonValue::Parse(ReadDataFile("prefs.json"));
        savedAt = host.UtcSeconds();
    }

    /// Each case starts when the save was made, so that the countdowns in it run no further than in one case.
    void BackToTheSave() { host.utcAtStart += savedAt - host.UtcSeconds(); }

    /// Starts on what is in the data folder, plays a little and quits, and then starts again.
    void PlayTwice(const std::function<void()>& betweenTheRuns = {}) {
        BackToTheSave();
        StartApplication();
        Launch();
        RunFor(12s);
        application->Quit();
        if (betweenTheRuns) betweenTheRuns();
        StartApplication();
        Launch();
    }

    /// The keys that a good save keeps as they are through a run, with their values.
    JsonValue SteadyKeys() {
        WriteDataFile("prefs.json", saved.Text());
        PlayTwice();
        JsonValue steady = JsonValue::Object{};
        const JsonValue after = JsonValue::Parse(Prefs().ToJson());
        for (const auto& [key, value] : *saved.If<JsonValue::Object>()) {
            const JsonValue* now = after.Find(key);
            if (now && *now == value) steady.Set(key, value);
        }
        application->Quit();
        return steady;
    }

    void ExpectKept(const JsonValue& steady, std::string_view except) {
        const JsonValue now = JsonValue::Parse(Prefs().ToJson());
        for (const auto& [key, value] : *steady.If<JsonValue::Object>()) {
            // The income is measured afresh, and damaged items change it.
            if (key == except || key == PrefsKeys::GPM_KEY) continue;
            const JsonValue* kept = now.Find(key);
            EXPECT_TRUE(kept && *kept == value) << key << " was lost or changed";
        }
    }

    JsonValue saved;
    double savedAt = 0;
};

class DamagedKeyTest : public DamagedDataTest, public testing::WithParamInterface<Damage> {};

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedKeyTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

TEST_P(DamagedKeyTest, EachSavedKeyFallsBackAloneAndIsNamed) {
    if (Damages(GetParam()).empty()) GTEST_SKIP() << "TANWICK_DAMAGE_ROUNDS is not set";
    PlayASave();
    const JsonValue steady = SteadyKeys();
    int cases = 0;
    for (const auto& [key, value] : *saved.If<JsonValue::Object>()) {
        for (const Damage damage : Damages(GetParam())) {
            const std::optional<JsonValue> damaged = Damaged(value, damage);
            if (!damaged) continue;
            ++cases;
            SCOPED_TRACE(fmt::format("\"{}\" {}", key, NameOf(damage)));
            JsonValue save = saved;
            save.Set(key, *damaged);
            WriteDataFile("prefs.json", save.Text());
            fs::remove(options.dataDir / "prefs.json.bak");

            BackToTheSave();
            StartApplication();
            Launch();
            RunFor(12s);
            ExpectLines(fmt::format("\"{}\"", key), MustBeNoticed(value, damage));
            ExpectKept(steady, key);
            application->Quit();

            // What was logged once is gone, or good again.
            StartApplication();
            Launch();
            EXPECT_EQ(ClaimLinesNaming(fmt::format("\"{}\"", key)), 0) << "named again at the next start";
            ExpectKept(steady, key);
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(cases, 0);
    EXPECT_GE(saved.If<JsonValue::Object>()->size(), 25U);
}

/// Collects remote keys with their values; a JSON-valued one as its built-in default, when asked for.
struct RemoteKeys {
    JsonValue* keys;
    bool withJson;

    void operator()(std::string_view key, const auto& field) const { keys->Set(key, JsonValue(field)); }
    void operator()(const RemoteJson& field) const {
        if (withJson) keys->Set(field.Key(), Resources::ReadText(fmt::format("remote/{}.json", field.Key())));
    }
};

/// The delivered value of every remote key, as its built-in default.
JsonValue DeliveredDefaults() {
    JsonValue delivered = JsonValue::Object{};
    QuillonGameConfig().VisitKeys(RemoteKeys{&delivered, true});
    return delivered;
}

/// The plain keys as the game took them in.
JsonValue PlainKeysInUse() {
    JsonValue used = JsonValue::Object{};
    QuillonGameConfig(ZandorWrapper::ConfigManager().GetConfig()).VisitKeys(RemoteKeys{&used, false});
    return used;
}

TEST_P(DamagedKeyTest, EachRemoteKeyFallsBackAloneAndIsNamed) {
    if (Damages(GetParam()).empty()) GTEST_SKIP() << "TANWICK_DAMAGE_ROUNDS is not set";
    const JsonValue delivered = DeliveredDefaults();
    const JsonValue defaults = [&] {
        WriteDataFile("remote-config.json", delivered.Text());
        StartApplication();
        Launch();
        return PlainKeysInUse();
    }();
    for (const auto& [key, value] : *delivered.If<JsonValue::Object>()) {
        for (const Damage damage : Damages(GetParam())) {
            const std::optional<JsonValue> damaged = Damaged(value, damage);
            if (!damaged) continue;
            SCOPED_TRACE(fmt::format("\"{}\" {}", key, NameOf(damage)));
            JsonValue remote = delivered;
            remote.Set(key, *damaged);
            WriteDataFile("remote-config.json", remote.Text());

            StartApplication();
            Launch();
            RunFor(5s);
            ExpectLines(fmt::format("\"{}\"", key), MustBeNoticed(value, damage, false));
            const JsonValue used = PlainKeysInUse();
            for (const auto& [other, held] : *defaults.If<JsonValue::Object>()) {
                if (other != key) EXPECT_EQ(*used.Find(other), held) << other << " was not kept";
            }
            if (HasFailure()) return;
        }
    }
}

struct FileDamage {
    std::string file;
    /// Answers the damaged contents; none puts a folder in the file's place.
    std::function<std::optional<std::string>(const std::string&)> damage;
};

/// Each file of the data folder, each damaged in each way.
std::vector<FileDamage> FileDamages() {
    std::vector<FileDamage> cases;
    for (const char* file :
         {"prefs.json", "prefs.json.bak", "remote-config.json", "settings.json", "analytics.jsonl", "store.json"}) {
        const bool keyed = std::string_view(file).starts_with("prefs") || std::string_view(file).starts_with("remote");
        for (const Damage damage : kDamages) {
            // Numbers and texts within the preferences and the remote values are the damage of their keys.
            if (keyed && damage != Damage::Truncated && damage != Damage::ZeroFilled && damage != Damage::Random) {
                continue;
            }
            if (damage == Damage::Random) {
                for (int round = 0; round < RandomRounds(); ++round) {
                    cases.push_back({file, [](const std::string& text) { return RandomlyDamaged(text); }});
                }
            } else {
                cases.push_back({file, [damage](const std::string& text) { return DamagedText(text, damage); }});
            }
        }
        cases.push_back({file, [](const std::string&) { return std::nullopt; }});
    }
    return cases;
}

TEST_F(DamagedDataTest, EachFileOfTheDataFolderCostsOnlyItself) {
    PlayASave(false);
    WriteDataFile("settings.json", R"({"ads": {"interstitialGapSeconds": 60}, "store": {"available": true}})");
    WriteDataFile("remote-config.json", R"({"priceEpicChest": 200})");
    // Two purchases, so that the ledger has a backup.
    const std::string ledger = R"({"payments":1,"owned":[],"unconfirmed":[]})";
    WriteDataFile("store.json.bak", ledger);
    WriteDataFile("store.json", ledger);
    const JsonValue steady = SteadyKeys();
    const auto files = [&] {
        std::map<std::string, std::string> contents;
        for (const auto& entry : fs::directory_iterator(options.dataDir)) {
            if (entry.is_regular_file()) contents[entry.path().filename()] = ReadDataFile(entry.path().filename());
        }
        return contents;
    }();

    for (const FileDamage& damaged : FileDamages()) {
        for (const auto& [name, text] : files) {
            fs::remove_all(options.dataDir / name);
            WriteDataFile(name, text);
        }
        const std::optional<std::string> contents = damaged.damage(files.at(damaged.file));
        if (contents && *contents == files.at(damaged.file)) continue;
        SCOPED_TRACE(damaged.file + (contents ? " damaged" : " a folder"));
        const fs::path path = options.dataDir / damaged.file;
        fs::remove(path);
        if (contents) {
            WriteDataFile(damaged.file, *contents);
        } else {
            fs::create_directory(path);
        }
        // The backup is read only when the file is missing.
        if (damaged.file == "prefs.json.bak") fs::remove(options.dataDir / "prefs.json");

        BackToTheSave();
        StartApplication();
        Launch();
        RunFor(12s);
        EXPECT_LE(ClaimLinesNaming(damaged.file), 2) << "lines that name it";
        if (damaged.file != "prefs.json.bak") ExpectKept(steady, "");
        EXPECT_EQ(ZandorWrapper::ConfigManager().GetConfig().priceEpicChest,
                  damaged.file == "remote-config.json" ? 350 : 200);
        application->Quit();
        EXPECT_EQ(ClaimLinesNaming(damaged.file), 0);
        if (HasFailure()) return;
    }
}

TEST_F(DamagedDataTest, AFullDiskOrAReadOnlyFolderLosesOnlyWhatCouldNotBeWritten) {
    PlayASave();
    const JsonValue steady = SteadyKeys();
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full disk");
        const std::string before = ReadDataFile("prefs.json");
        StartApplication();
        Launch();
        const std::function<void()> undo = readOnly ? MakeReadOnly(options.dataDir) : FillTheDisk();
        RunFor(12s);
        player.StayAway(5);
        RunFor(2s);
        application->Quit();
        undo();
        ExpectError("Cannot save");
        ClaimLinesNaming("analytics");

        EXPECT_EQ(ReadDataFile("prefs.json"), before);
        StartApplication();
        Launch();
        ExpectKept(steady, "");
        application->Quit();
    }
}

struct ClockCase {
    std::string_view name;
    double back;
};

TEST_F(DamagedDataTest, AClockSetBackPaysNothingAndHoldsNothingForEver) {
    PlayASave();
    for (const ClockCase clock : {ClockCase{"a day", 86'400}, {"a year", 365 * 86'400.0}, {"to 1970", 1.8e9}}) {
        SCOPED_TRACE(clock.name);
        WriteDataFile("prefs.json", saved.Text());
        host.utcAtStart -= clock.back;
        StartApplication();
        Launch();
        const int coins = Coins();
        RunFor(3s);
        EXPECT_FALSE(Sees("WHILE AWAY"));
        EXPECT_LE(Coins(), coins + 100);

        const auto now = static_cast<std::int64_t>(host.UtcSeconds());
        const std::string offerEnd = Prefs().GetString("ActiveOffer_tanwick_offer_start");
        EXPECT_THAT(std::stoll(offerEnd), testing::AllOf(testing::Gt(now), testing::Le(now + 7200)));
        EXPECT_FALSE(Service<ShopChestController>().ShopCommonChestController().IsFreeChestAvailable());
        host.Pass(25 * 3600);
        RunFrames();
        EXPECT_TRUE(Service<ShopChestController>().ShopCommonChestController().IsFreeChestAvailable());
        application->Quit();
        host.utcAtStart += clock.back;
    }
}

}  // namespace
}  // namespace tanwick::game
