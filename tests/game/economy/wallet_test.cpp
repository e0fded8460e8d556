/*
 * Checks the player's currencies and the prices of goods: what the wallet pays and refuses, what
 * it writes to the analytics log, how an award is rounded and which city sets it. Wallet tests
 * launch an almost empty map, change balances directly and search the log for the exact arguments
 * of a call. Price tests compare the calculator's awards with fixed numbers or with those of a
 * given city. The star and card exchange needs no game at all.
 */
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/economy/economy_test.h"
#include "game/economy/prices/calculate_resource_price.h"
#include "game/economy/prices/resource_exchange.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/progression/inventory/inventory_feature.h"

namespace tanwick::game {
namespace {

using testing::HasSubstr;
using testing::Not;

using WalletTest = EconomyTest;

TEST_F(WalletTest, PaysNoMoreThanItHoldsAndKnowsOnlyCurrencies) {
    Launch({.map = {".*"}, .coins = 100});
    const std::vector prices{Amount("coins", 60), Amount("coins", 60)};
    // Prices are held against the balance one at a time: 60 fits into 100 twice, although 120 does
    // not. The withdrawal below then stops at zero.
    EXPECT_TRUE(Wallet().CanWithdraw(prices));
    EXPECT_FALSE(Wallet().CanWithdraw(Amount("coins", 101)));

    Wallet().Withdraw(prices, "Test");
    EXPECT_EQ(Wallet().Money().Count(), 0);

    // Trees are not a currency, so neither call changes a balance, and accruing them logs an
    // error.
    Wallet().Withdraw(Amount("tree", 1), "Test");
    Wallet().Accrue(Amount("tree", 1), "Test");
    EXPECT_EQ(Wallet().GetAmount(Guid("tree")), 0);
    ExpectError("Can't accrue " + Guid("tree"));
}

TEST_F(WalletTest, ReportsCoinsAndCrystalsWithTheBalanceBefore) {
    Launch({.map = {".*"}});
    // The starting coins are read rather than assumed, because the log holds the balance before
    // each change.
    const int coins = Wallet().Money().Count();
    Wallet().Accrue(std::vector{Amount("coins", 50), Amount("crystals", 30), Amount("star", 7)}, "Gift");
    Wallet().WithdrawMoney(20, "Toy");
    Wallet().WithdrawCrystals(12, "Toy");
    Wallet().AccrueMoney(5, "City");

    EXPECT_EQ(Wallet().Star().Count(), 7);
    const std::string calls = ReadDataFile("analytics.jsonl");
    EXPECT_THAT(calls, HasSubstr(fmt::format(R"("trackSoftIncome","args":[50,{},"Gift","gold"])", coins)));
    // The 50 coins of the gift are already in the balance when the 20 are paid.
    EXPECT_THAT(calls, HasSubstr(fmt::format(R"("trackSoftOutcome","args":[20,{},"Toy","gold"])", coins + 50)));
    // Crystals are logged as gem when they come in and as gems when they go out, and both
    // spellings are matched exactly.
    EXPECT_THAT(calls, HasSubstr(R"("trackHardIncome","args":[30,0,"Gift","gem"])"));
    EXPECT_THAT(calls, HasSubstr(R"("trackHardOutcome","args":[12,30,"Toy","gems"])"));
    // Coins accrued from the city's sales are left out of the log.
    EXPECT_THAT(calls, Not(HasSubstr(R"("City")")));
}

TEST_F(WalletTest, ReportsWhatAShortWalletPaidOutOfWhatItHeld) {
    Launch({.map = {".*"}, .coins = 10});
    Wallet().Accrue(Amount("crystals", 5), "Gift");
    Wallet().WithdrawMoney(30, "Map Upgrade building");
    Wallet().WithdrawCrystals(12, "Chest");

    EXPECT_EQ(Wallet().Money().Count(), 0);
    EXPECT_EQ(Wallet().Keys().Count(), 0);
    const std::string calls = ReadDataFile("analytics.jsonl");
    // The log has what was really paid, 10 of the 30 asked for, out of a balance of 10. The
    // crystals below go the same way, 5 of 12.
    EXPECT_THAT(calls, HasSubstr(R"("trackSoftOutcome","args":[10,10,"Map Upgrade building","gold"])"));
    EXPECT_THAT(calls, HasSubstr(R"("trackHardOutcome","args":[5,5,"Chest","gems"])"));
    EXPECT_THAT(calls, Not(HasSubstr(R"("City")")));
}

using PriceTest = EconomyTest;

TEST_F(PriceTest, IsWorkedOutInSinglePrecisionAndRoundsHalvesToEven) {
    Launch({.map = {".*"}});
    ResourcesSettings goods;
    goods.resourceTypes.push_back({.guid = "good"});
    const CalculateResourcePrice prices(Service<Map>(), goods, Service<LevelUpgradesService>(),
                                        Service<InventoryFeature>());
    const struct {
        int base, units, bonus;
        float multiplier;
        int award;
    } cases[] = {{15, 1, 10, 1, 16}, {25, 1, 10, 1, 28}, {10, 1, 15, 1, 12},
                 {7, 1, 10, 1, 8},   {1, 1, 5, 1, 1},    {5, 10, 0, 2, 100}};
    for (const auto& c : cases) {
        // The calculator is already built at this point and must see the new price, so it may not
        // keep a copy of the goods.
        goods.resourceTypes[0].citySellPrice = Amount("coins", c.base);
        EXPECT_EQ(prices.CalculateAward("good", c.units, c.bonus, c.multiplier), Amount("coins", c.award)) << c.base;
    }
    // Goods that are not in the settings are worth nothing, without an error.
    EXPECT_EQ(prices.CalculateAward("unknown", 5, 1.f).amount, 0);
}

TEST_F(PriceTest, TakesTheBestCityOpenOrNotAndThePlayersItems) {
    const Hex near{0, 0};
    const Hex closed{1, 0};
    Launch({.map = {"city* city warehouse"}});
    const auto& prices = Service<CalculateResourcePrice>();
    const auto inCity = [&](Hex hex) { return prices.CalculateAward(Guid("logs"), 100, BuildingAt(hex), 1).amount; };
    const int plain = inCity(near);

    // The second city is raised above the first while its tile stays closed.
    BuildingAt(closed).Level().LevelUp();
    EXPECT_GT(inCity(closed), plain);
    // Without a city given, the best one counts, and here that is the closed one.
    EXPECT_EQ(prices.CalculateAward(Guid("logs"), 100, 1.f).amount, inCity(closed));

    int bonus = 0;
    for (const auto type : {InventoryItemType::TradeBonus, InventoryItemType::Saw}) {
        InventoryItem& item = *Service<InventoryFeature>().GetItem(type);
        item.LevelUp();
        bonus += item.CurrentBonus();
    }
    // The percentages of both items are added before they are applied. A hundred logs keep the
    // result whole, so the division loses nothing.
    EXPECT_EQ(inCity(near), plain * (100 + bonus) / 100);

    // A building that is no city answers -1 and logs an error, so the result has to be checked
    // before it is used as a percentage.
    EXPECT_EQ(prices.GetCityTradeBonus(BuildingAt({2, 0})), -1);
    ExpectError(" Objet not city");
}

TEST(ResourceExchange, RoundsCrystalsUp) {
    const ResourceExchange exchange;
    EXPECT_EQ(exchange.ConvertCardToCrystal(3, Rarity::Common), 15);
    // Legendary cards have no price in crystals, so the answer is 0 for nine of them.
    EXPECT_EQ(exchange.ConvertCardToCrystal(9, Rarity::Legendary), 0);
    // Rounding up applies to the whole amount: 100 stars make 38 crystals, while four lots of 25
    // would make 40.
    for (const auto [stars, crystals] : {std::pair{1, 1}, {3, 2}, {25, 10}, {100, 38}}) {
        EXPECT_EQ(exchange.ConvertStarToCrystal(stars), crystals);
    }
}

}  // namespace

}  // namespace tanwick::game
