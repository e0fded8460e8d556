/*
 * Covers the small helpers that other code builds on: number texts, the map that keeps insertion
 * order, the object pool and the asset folder. The pool and asset tests run on the engine fixture,
 * as they need a scene root with frames and a data folder; the others need no engine.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/number_text.h"
#include "engine/core/object_pool.h"
#include "engine/core/ordered_map.h"
#include "engine/core/resources.h"
#include "support/engine_test.h"

namespace tanwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

TEST(NumberText, WritesWithoutExponentAndParsesOnlyWholeTexts) {
    EXPECT_EQ(ShortestText(1.f), "1");
    EXPECT_EQ(ShortestText(0.00001f), "0.00001");
    // A negative number that rounds to zero must lose its sign as well.
    EXPECT_EQ(FixedText(-0.001, 2), "0.00");
    EXPECT_EQ(TrimmedText(100.001, 2), "100");
    // With no decimals there is nothing to trim, so the zeros of 100 itself must stay.
    EXPECT_EQ(TrimmedText(100, 0), "100");

    EXPECT_EQ(ParseInt("-12"), -12);
    for (const char* text : {"", " 1", "1x", "1.0", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e39"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(OrderedMap, KeepsInsertionOrderAndACopyStandsAlone) {
    OrderedMap<std::string, int> copy;
    {
        OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
        // Setting an existing key keeps its place, while a removed key that is added again goes to
        // the end: c, a, b becomes c, b, a. The refused Add leaves b at 3.
        map.Set("c", 4);
        EXPECT_FALSE(map.Add("b", 9));
        map.Remove("a");
        map["a"] = 5;
        copy = map;
    }
    // The source map is gone by now, so the copy must hold its own entries and its own lookup.
    EXPECT_THAT(std::vector(copy.begin(), copy.end()), ElementsAre(Pair("c", 4), Pair("b", 3), Pair("a", 5)));
    EXPECT_EQ(copy.At("a"), 5);
    EXPECT_THROW(copy.At("z"), std::out_of_range);
}

class ObjectPoolTest : public EngineTest {};

TEST_F(ObjectPoolTest, ReusesIdleObjectsButNeverADestroyedOne) {
    ObjectPool<GameObject> pool({.create = []() -> GameObject& { return Root().AddChild("Unit"); },
                                 .onGet = [](GameObject& unit) { unit.SetActive(true); },
                                 .onRelease = [](GameObject& unit) { unit.SetActive(false); },
                                 .maxSize = 1});
    GameObject& first = pool.Get();
    GameObject& second = pool.Get();
    pool.Release(first);
    EXPECT_THROW(pool.Release(first), std::logic_error);
    // The pool already holds its one idle object, so second is switched off but not kept; the next
    // Get returns first.
    pool.Release(second);
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_EQ(&pool.Get(), &first);
    EXPECT_TRUE(first.ActiveSelf());

    pool.Release(first);
    first.Destroy();
    RunFrames();
    pool.Get();
    // first was destroyed while idle, so Get had to make a new object. The two children are that
    // one and second, which the full pool let go without destroying it.
    EXPECT_EQ(Root().ChildCount(), 2);
}

class ResourcesTest : public EngineTest {};

TEST_F(ResourcesTest, AnUnusableAssetIsNamedAndNoPathLeavesTheFolder) {
    Resources::SetRoot(options.dataDir);
    WriteDataFile("list.json", R"([1, "x"])");

    EXPECT_THAT([] { Resources::ReadJson<std::vector<int>>("list.json"); },
                ThrowsMessage<AssetError>(HasSubstr(R"("list.json": [1]: expected an integer)")));
    EXPECT_THAT([] { Resources::ReadText("absent.json"); }, ThrowsMessage<AssetError>(HasSubstr("absent.json")));

    // Both paths lead to the file just written, one by its full path and one by climbing out of
    // the folder and back in. They are therefore refused for their form, not because the file is
    // absent.
    for (const std::string path : {options.dataDir / "list.json", ".." / options.dataDir.filename() / "list.json"}) {
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_THROW(Resources::ReadText(path), AssetError) << path;
    }
}

}  // namespace
}  // namespace tanwick
