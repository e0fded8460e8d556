/*
 * Turns one line of text into an act of the player or a report on the game, and answers in JSON.
 * `RunCommand` wraps the line in `Words`; `Run` takes the first word, looks it up among the
 * actions and then the questions, and the handler reads its arguments from the same `Words`.
 * Handlers read and check the whole line before they act, so a malformed one has no effect. Errors
 * travel as exceptions up to `RunCommand`, which makes them the answer.
 */
#include "drive/commands.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "drive/player.h"
#include "drive/reports.h"
#include "engine/host/application.h"

namespace tanwick::drive {
namespace {

// The carriage return is among them, so that lines ending in CR LF read the same as those ending
// in LF.
constexpr std::string_view kBlanks = " \t\r";
constexpr double kLongestWait = 7 * 24 * 3600;
constexpr double kLongestAbsence = 100 * 365 * 24 * 3600.0;
constexpr double kMostWheelSteps = 1000;

/// Reads a line from left to right, and throws at whatever does not fit.
class Words {
public:
    // On a line of nothing but blanks the search gives `npos`, and `npos + 1` wraps to 0, which
    // leaves an empty rest.
    explicit Words(std::string_view line) : rest(line.substr(0, line.find_last_not_of(kBlanks) + 1)) { SkipBlanks(); }

    // Takes the next word off the line, and throws when none is left; `name` only serves the
    // message. The result is a view into the caller's line and must not outlive it.
    std::string_view Word(std::string_view name) {
        const std::string_view word = Remaining(name).substr(0, rest.find_first_of(kBlanks));
        rest.remove_prefix(word.size());
        SkipBlanks();
        return word;
    }

    double Number(std::string_view name, double least, double most) {
        const std::string_view word = Word(name);
        double number = 0;
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        // The number must fill the whole word, so "5s" is refused. A NaN fails both comparisons
        // and is refused too.
        if (error == std::errc{} && end == word.end() && number >= least && number <= most) return number;
        throw std::invalid_argument(fmt::format("{} must be a number from {} to {}, not {}", name, least, most, word));
    }

    // Reads X, then Y, counted from the top left, and answers the point counted from the bottom
    // left, as `Player` wants it. On a screen 800 high, Y = 100 becomes 700. Both edges are
    // allowed.
    Vec2 Point() {
        const Vec2 size = Global<Screen>().size;
        const double x = Number("X", 0, size.x);
        const double y = Number("Y", 0, size.y);
        return FlipVertically(Vec2(x, y));
    }

    // Takes all that is left, inner blanks included, so texts and file names may hold spaces.
    // Nothing remains for `End` to check.
    std::string Rest(std::string_view name) {
        std::string text(Remaining(name));
        rest = {};
        return text;
    }

    // Handlers call this before they act, so that a surplus word stops the command instead of
    // being ignored.
    void End() const {
        if (!rest.empty()) throw std::invalid_argument(fmt::format("Unexpected: {}", rest));
    }

private:
    // Without the `min`, an empty rest would give `npos`, and removing more than there is would be
    // undefined.
    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size())); }

    std::string_view Remaining(std::string_view name) const {
        if (rest.empty()) throw std::invalid_argument(fmt::format("{} is missing", name));
        return rest;
    }

    // What is still unread. It neither starts nor ends with a blank, so empty means that no word
    // is left.
    std::string_view rest;
};

void Wait(Player& player, Words& words) {
    const double seconds = words.Number("SECONDS", 0, kLongestWait);
    words.End();
    player.Wait(Seconds(seconds));
}

void Tap(Player& player, Words& words) {
    const Vec2 point = words.Point();
    words.End();
    player.Tap(point);
}

void Drag(Player& player, Words& words) {
    const Vec2 from = words.Point();
    const Vec2 to = words.Point();
    words.End();
    player.Drag(from, to);
}

void Wheel(Player& player, Words& words) {
    const Vec2 point = words.Point();
    const double steps = words.Number("STEPS", -kMostWheelSteps, kMostWheelSteps);
    words.End();
    player.Wheel(point, static_cast<float>(steps));
}

void Type(Player& player, Words& words) {
    player.Type(words.Rest("TEXT"));
}

Key KeyNamed(std::string_view name) {
    if (name == "enter") return Key::Enter;
    if (name == "escape") return Key::Escape;
    if (name == "backspace") return Key::Backspace;
    throw std::invalid_argument(fmt::format("KEY must be enter, escape or backspace, not {}", name));
}

void PressKey(Player& player, Words& words) {
    const Key key = KeyNamed(words.Word("KEY"));
    words.End();
    player.PressKey(key);
}

void Away(Player& player, Words& words) {
    const double seconds = words.Number("SECONDS", 0, kLongestAbsence);
    words.End();
    player.StayAway(seconds);
}

void Shot(Player&, Words& words) {
    Player::Shot(words.Rest("FILE"));
}

// Only tells the application. The command is still answered, and the loop that feeds the commands
// then finds that the application has quit.
void Quit(Player&, Words& words) {
    words.End();
    Application::Current().Quit();
}

constexpr std::pair<std::string_view, void (*)(Player&, Words&)> kActions[] = {
    {"wait", Wait},    {"tap", Tap},   {"drag", Drag}, {"wheel", Wheel}, {"type", Type},
    {"key", PressKey}, {"away", Away}, {"shot", Shot}, {"quit", Quit},
};

constexpr std::pair<std::string_view, Report (*)()> kQuestions[] = {
    {"state", DescribeState},
    {"ui", DescribeInterface},
    {"map", DescribeMap},
    {"prefs", DescribePreferences},
};

Report Run(Player& player, Words words) {
    const std::string_view command = words.Word("The command");
    for (const auto& [name, act] : kActions) {
        if (name != command) continue;
        act(player, words);
        // Adds nothing to the answer, which is then just `ok`.
        return Report::object();
    }
    for (const auto& [name, describe] : kQuestions) {
        if (name != command) continue;
        words.End();
        return describe();
    }
    throw std::invalid_argument(fmt::format("Unknown command: {}", command));
}

}  // namespace

std::string RunCommand(Player& player, std::string_view line) {
    Report answer{{"ok", true}};
    try {
        // Merges the report's keys beside `ok`, so the answer is one flat object.
        answer.update(Run(player, Words(line)));
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Without indentation the answer stays on one line. Bytes that are not UTF-8, which an error
    // may echo from the command, are replaced; by default they would throw here, outside the
    // `try`.
    return answer.dump(-1, ' ', false, Report::error_handler_t::replace);
}

}  // namespace tanwick::drive
