/*
 * Turns small structs into JSON text and back and compares exact texts, values and fault messages.
 * Each struct lists its members once in Fields, which serves both directions, and an enum gets its
 * names from JsonNames. Text can be written straight or by way of a JsonValue, and both ways must
 * agree byte for byte. FaultOf turns a failed read into its message, so that faults can be
 * compared in a table.
 */
#include "engine/core/json.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/json_math.h"
#include "engine/core/ordered_map.h"

namespace tanwick {
namespace {

enum class Side { Left, Right };

// The unnamed argument only selects the overload for this enum. The names are what a reader
// accepts; the writer puts out the number, so Right becomes 1.
auto JsonNames(Side) {
    return std::to_array<JsonName>({{"Left", Side::Left}, {"Right", Side::Right}});
}

struct Tile {
    int q = 7;
    bool open = false;

    void Fields(JsonFields& f) { f("q", q)("open", open); }
};

struct Board {
    std::optional<std::string> name;
    float size = 1;
    Side side = Side::Left;
    std::vector<Tile> tiles{Tile{}};
    OrderedMap<Side, int> scores;
    Color color;
    Vec2Int at{0};

    void Fields(JsonFields& f) {
        f("name", name)("size", size)("side", side)("tiles", tiles)("scores", scores)("color", color)("at", at);
    }
};

// Returns a text even when the read succeeds, so that a missing fault shows up as a failed
// comparison. Exceptions other than JsonError pass through and fail the test.
std::string FaultOf(const std::string& text, JsonReader reader = JsonReader::Full) {
    try {
        Json::FromJson<Board>(text, reader);
        return "no fault";
    } catch (const JsonError& error) {
        return error.what();
    }
}

TEST(Json, WritesCompactlyInOrderAndReadsBackWhatItWrote) {
    // The empty name is left out of the text, and scores keep their insertion order, so key 1
    // comes before key 0.
    Board board{.size = 0.1f, .side = Side::Right, .scores = {{Side::Right, 2}, {Side::Left, 1}}, .at = {3, -4}};
    board.color = Color::Rgb(0x4E78F2);
    EXPECT_EQ(Json::AsJson(board), R"({"size":0.1,"side":1,"tiles":[{"q":7,"open":false}],"scores":{"1":2,"0":1},)"
                                   R"("color":"#4E78F2","at":[3,-4]})");

    board.name = "a \"b\"\n\\ é";
    // The largest finite float: its text must not round up to something that no longer fits when
    // it is read back.
    board.size = 3.4028235e38f;
    const std::string text = Json::AsJson(board);
    EXPECT_EQ(Json::AsJson(Json::FromJson<Board>(text)), text);
    EXPECT_EQ(JsonValue::Parse(Json::ToValue(board).PrettyText()).Text(), text);
    EXPECT_EQ(Json::ToValue(board).Text(), text) << "the text is written straight, and the same as the value's";
    const std::vector<std::string> names{"plain", board.name.value(), "bad \xff", ""};
    EXPECT_EQ(Json::AsJson(names), Json::ToValue(names).Text());
}

TEST(Json, EscapesTextsAndWritesNumbersAsTheLibraryDoes) {
    // The smallest 64-bit integer is written as a subtraction because its digits without the sign
    // do not fit the type. A byte that is not valid UTF-8 comes out as the replacement character,
    // EF BF BD.
    const std::vector<std::pair<JsonValue, std::string>> cases = {
        {"plain", R"("plain")"},
        {"a \"b\" \\ c", R"("a \"b\" \\ c")"},
        {"tab\tline\n\x01", R"("tab\tline\n\u0001")"},
        {"\x7f é", "\"\x7f é\""},
        {"bad \xff", "\"bad \xEF\xBF\xBD\""},
        {JsonValue::Object{{"k\"ey", 1}}, R"({"k\"ey":1})"},
        {JsonValue::Array{std::int64_t{-9223372036854775807 - 1}, 0, 2.5, true, JsonValue()},
         "[-9223372036854775808,0,2.5,true,null]"},
        {JsonValue::Array{}, "[]"},
        {JsonValue::Object{}, "{}"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.Text(), text);
}

TEST(Json, ReadingReplacesListsKeepsDefaultsAndAcceptsQuotedValues) {
    // A null keeps the default, names match without regard to case, and the unknown comment is
    // skipped. The list read replaces the default tile instead of adding to it, while the empty
    // second tile keeps q at 7.
    const auto board = Json::FromJson<Board>(R"({"size": null, "side": "right", "comment": [1],
        "tiles": [{"q": "5", "open": "true"}, {}], "scores": {"left": 3}})");

    EXPECT_FALSE(board.name);
    EXPECT_EQ(board.size, 1);
    EXPECT_EQ(board.side, Side::Right);
    EXPECT_EQ(Json::AsJson(board.tiles), R"([{"q":5,"open":true},{"q":7,"open":false}])");
    EXPECT_EQ(board.scores.At(Side::Left), 3);
}

TEST(Json, AFaultNamesItsPlace) {
    // 2147483648 is one more than an int holds, and 1e39 is beyond the float range. Bytes count
    // from 1, so the x after "{} " is byte 4. The million brackets must end in a fault, not in an
    // exhausted stack.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"tiles": [{}, {"q": "HIT"}]})", "tiles[1].q: expected an integer"},
        {R"({"tiles": [{"q": 1.5}]})", "tiles[0].q: expected an integer"},
        {R"({"tiles": [{"q": 2147483648}]})", "tiles[0].q: expected an integer from -2147483648 to 2147483647"},
        {R"({"tiles": [null]})", "tiles[0]: expected an object"},
        {R"({"tiles": {}})", "tiles: expected an array"},
        {R"({"size": 1e39})", "size: expected a number"},
        {R"({"side": 2})", "side: expected one of Left, Right"},
        {R"({"at": [1]})", "at: expected 2 numbers"},
        {"null", "expected an object"},
        {"{} x", "not valid JSON at byte 4"},
        {std::string(1'000'000, '['), "JSON nested too deeply"},
    };
    for (const auto& [text, fault] : cases) EXPECT_EQ(FaultOf(text), fault);
}

TEST(Json, TheLenientReaderForgivesValuesAndTheStrictOneRefusesUnknownMembers) {
    const auto tile = Json::FromJson<Tile>(R"({"q": "HIT", "open": true})", JsonReader::Lenient);
    EXPECT_EQ(tile.q, 7);
    EXPECT_TRUE(tile.open);
    // Leniency covers a single bad value, as with q above, but not a list of the wrong shape.
    EXPECT_EQ(FaultOf(R"({"tiles": 3})", JsonReader::Lenient), "tiles: expected an array");
    EXPECT_EQ(FaultOf(R"({"tiles": [{"opne": true}]})", JsonReader::Strict), "tiles[0].opne: unknown member");
}

}  // namespace
}  // namespace tanwick
