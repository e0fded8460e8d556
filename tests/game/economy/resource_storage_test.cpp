/*
 * Checks a single resource storage without a running game: limits, units on their way, change
 * reports, overflow and the sharing of wallet storages. Storages come from the real factory, and
 * Make subscribes to each so that signed changes collect in one list. Errors are logged by the
 * storage, not thrown, and a test that provokes them has to expect them.
 */
#include "game/economy/storage/resource_storage.h"

#include <climits>
#include <vector>

#include "game/economy/storage/user_resource_storage.h"
#include "game/foundation/settings/resources_settings.h"
#include "support/engine_test.h"

namespace tanwick::game {
namespace {

class ResourceStorageTest : public EngineTest {
protected:
    StoragePtr Make(int limit, bool infinite = false) {
        StoragePtr storage = factory.Create("tree", infinite, limit, true);
        storage->AddedOrRemoved.Subscribe(this, [this](ResourceStorage&, int change) { changes.push_back(change); });
        return storage;
    }

    ResourcesSettings settings;
    UserResourceStorage wallet;
    // The factory is built from the settings and the wallet, so it is declared after both.
    ResourceStorage::Factory factory{settings, wallet};
    std::vector<int> changes;
};

TEST_F(ResourceStorageTest, UnitsOnTheirWayReachTheLimitButDoNotFill) {
    const struct {
        int limit, count, queue;
        bool full, limitReached;
        int left;
    } cases[] = {
        {1, 1, 0, true, true, 0},   {1, 0, 1, false, true, 0},   {5, 1, 2, false, false, 2},
        {1, 2, 0, false, true, -1}, {-1, 9, 9, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " + " << c.queue << " of " << c.limit);
        const StoragePtr storage = Make(c.limit);
        int announced = 0;
        storage->OnStorageFull.Subscribe(this, [&announced] { ++announced; });
        storage->Add(c.count);
        storage->Enqueue(c.queue);

        // The question is asked twice on purpose: each call on a full storage announces it again,
        // while adding and queueing announce nothing.
        EXPECT_EQ(storage->IsFull(), c.full);
        EXPECT_EQ(storage->IsFull(), c.full);
        EXPECT_EQ(announced, c.full ? 2 : 0);
        EXPECT_EQ(storage->LimitReached(), c.limitReached);
        EXPECT_EQ(storage->AmountLeftToReachLimit(), c.left);
    }
}

TEST_F(ResourceStorageTest, ReportsEveryChangeWithItsSign) {
    const StoragePtr storage = Make(ResourceStorage::kNoLimit);
    for (const int amount : {5, 5, 1}) storage->Set(amount);
    storage->Remove(3);
    storage->Dequeue(1);

    // Setting 5 a second time is no change and is not reported. Removing 3 from 1 is carried out
    // and reported in full, so the count does go below zero, with an error.
    EXPECT_EQ(changes, (std::vector{5, -4, -3}));
    EXPECT_EQ(storage->Count(), -2);
    ExpectError("Quantity -2 is below zero!");
    ExpectError("Queue -1 is below zero!");
}

TEST_F(ResourceStorageTest, NeverWrapsAroundAndNeverRunsOutWhenInfinite) {
    const StoragePtr hoard = Make(ResourceStorage::kNoLimit);
    // One below the largest int, so adding 100 would overflow; the count stops at the maximum
    // instead.
    hoard->Add(INT_MAX - 1);
    hoard->Add(100);
    EXPECT_EQ(hoard->Count(), INT_MAX);

    const StoragePtr well = Make(ResourceStorage::kNoLimit, true);
    well->Remove(7);
    EXPECT_FALSE(well->Empty());
    // The removal is reported like any other, although an infinite storage does not run empty.
    EXPECT_EQ(changes.back(), -7);
}

TEST_F(ResourceStorageTest, CoinsAndCrystalsAreTheWalletsOwnButStarsAreNot) {
    const auto make = [this](const char* resource, int limit) { return factory.Create(resource, false, limit, true); };
    wallet.Init(make("coins", -1), make("crystals", -1), make("stars", -1));

    // Once the wallet has its storages, the factory hands out the same coins and crystals and
    // ignores the limit of 3. Stars get a storage of their own.
    EXPECT_EQ(make("coins", 3), wallet.Money());
    EXPECT_FALSE(wallet.Money()->IsLimited());
    EXPECT_EQ(make("crystals", 3), wallet.Keys());
    EXPECT_NE(make("stars", 3), wallet.Star());
}

}  // namespace
}  // namespace tanwick::game
