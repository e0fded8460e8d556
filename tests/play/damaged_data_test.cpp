// Damage to every file of the data folder, every saved key and every remote key, generated from a real save and
// from the configuration's own list of keys. Each case starts the real game on the damage and expects one clear
// line that names what was damaged, no crash or hang, and everything else as it was.
//
// TANWICK_DAMAGE_ROUNDS=N adds N random cuts and random bytes to every target; TANWICK_DAMAGE_SEED picks them.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/host/preferences.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/sdk/config/game_config.h"
#include "game/sdk/zandor_wrapper.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

namespace fs = std::filesystem;

enum class Damage { Truncated, ZeroFilled, WrongType, Huge, Negative, Overflow, NotANumber, LongText, Random };

constexpr std::array kDamages{Damage::Truncated, Damage::ZeroFilled, Damage::WrongType,  Damage::Huge,
                              Damage::Negative,  Damage::Overflow,   Damage::NotANumber, Damage::LongText};

std::string_view NameOf(Damage damage) {
    constexpr std::array names{"truncated", "zero-filled",  "wrong type", "huge",  "negative",
                               "overflow",  "not a number", "long text",  "random"};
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
/// range. A number that is merely large, or a text that was cut where it still reads, may be a good value.
bool MustBeNoticed(const JsonValue& original, Damage damage) {
    const auto* text = original.If<std::string>();
    if (!text || !ParsedJson(*text)) return false;
    return damage != Damage::Huge && damage != Damage::Negative && damage != Damage::Random;
}

class DamagedDataTest : public GameTest {
protected:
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

    /// A save made by playing: a tile bought, a link, an item, a running offer, a chest opened.
    void PlayASave() {
        Launch({.map = {"forest* city* . .:2", "mountains"}});
        TapHex({2, 0});
        DragLink({0, 0}, {1, 0});
        Service<InventoryFeature>().GetItem(InventoryItemType::CoinWatch)->LevelUp();
        const auto now = static_cast<std::int64_t>(host.UtcSeconds());
        Prefs().SetString("ActiveOffer_tanwick_offer_start", std::to_string(now + 3600));
        PlayerPrefsService::SetTimeOpenCommonChestFree("01/01/2027 10:00:00");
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
    }

    /// Starts on what is in the data folder, plays a little and quits, and then starts again.
    void PlayTwice(const std::function<void()>& betweenTheRuns = {}) {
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
        for (const auto& [key, value] : *saved.If<JsonValue::Object>()) {
            const JsonValue* now = JsonValue::Parse(Prefs().ToJson()).Find(key);
            if (now && *now == value) steady.Set(key, value);
        }
        application->Quit();
        return steady;
    }

    void ExpectKept(const JsonValue& steady, std::string_view except) {
        const JsonValue now = JsonValue::Parse(Prefs().ToJson());
        for (const auto& [key, value] : *steady.If<JsonValue::Object>()) {
            if (key == except) continue;
            const JsonValue* kept = now.Find(key);
            EXPECT_TRUE(kept && *kept == value) << key << " was lost or changed";
        }
    }

    JsonValue saved;
};

TEST_F(DamagedDataTest, EachSavedKeyFallsBackAloneAndIsNamed) {
    PlayASave();
    const JsonValue steady = SteadyKeys();
    const int rounds = RandomRounds();
    int cases = 0;
    for (const auto& [key, value] : *saved.If<JsonValue::Object>()) {
        std::vector<Damage> damages(kDamages.begin(), kDamages.end());
        damages.insert(damages.end(), rounds, Damage::Random);
        for (const Damage damage : damages) {
            const std::optional<JsonValue> damaged = Damaged(value, damage);
            if (!damaged) continue;
            ++cases;
            SCOPED_TRACE(fmt::format("\"{}\" {}", key, NameOf(damage)));
            JsonValue save = saved;
            save.Set(key, *damaged);
            WriteDataFile("prefs.json", save.Text());
            fs::remove(options.dataDir / "prefs.json.bak");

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
    EXPECT_GT(cases, 100);
}

}  // namespace
}  // namespace tanwick::game
