/*
 * Lists the rewards of a visit as rows, each with an icon, an amount and the part that a bonus
 * added. FillInformation stores the data, removes the old rows and builds one row for each reward.
 * The rows are also kept by currency, so that the popup can ask where a reward stands on the
 * screen when it is claimed.
 */
#include "game/screens/investor/investor_popup_rewards.h"

#include <utility>

#include "game/foundation/extensions.h"
#include "game/foundation/identity/constants.h"
#include "game/hud/format/formatting.h"
#include "game/kit/kit.h"

namespace tanwick::game {

using namespace Constants::Localisation;

InvestorPopupSingleRewardProvider& InvestorPopupSingleRewardProvider::Build(GameObject& object, bool large) {
    object.SetName("Reward");
    auto& row = object.AddComponent<InvestorPopupSingleRewardProvider>();
    const auto line = kit::Widget(object).AsRow(14, 0);
    const theme::Font& font = large ? theme::kHuge : theme::kHeading;
    row.resourceIconLabel = kit::Label(line, {}, font);
    row.rewardLabel = kit::Label(line, {}, font);
    row.bonusRewardLabel = kit::Label(line, {}, theme::kBody);
    return row;
}

void InvestorPopupSingleRewardProvider::FillMainInformation(const PriceAward& entry) {
    rewardLabel->SetText(fmt::format(INVESTOR_SINGLE_REWARD_TEXT, IntExtension::ToKFormat(entry.amount)));
    resourceIconLabel->SetText(Constants::Icons::GetIconForResource(entry.currency));
}

void InvestorPopupSingleRewardProvider::FillBonusInformation(int bonus) {
    bonusRewardLabel->SetText(fmt::format(INVESTOR_BONUS_REWARD_TEXT, IntExtension::ToKFormat(bonus)));
    // A bonus of 0 hides the label, so its text doesn't matter then.
    bonusRewardLabel->gameObject().SetActive(bonus > 0);
}

void InvestorPopupRewardContainer::FillInformation(Data newData) {
    // Stored before any row is built, because both the builder and GetBonusInformation read the
    // member. Clear leaves it alone.
    data = std::move(newData);
    Clear();
    const auto build = [this](GameObject& object) -> auto& {
        return InvestorPopupSingleRewardProvider::Build(object, data.rewards.size() == 1);
    };
    for (const PriceAward& entry : data.rewards) {
        auto& row = Instantiate(build, gameObject());
        // If two rewards share a currency, both get a row but the later one is kept for the
        // position lookup.
        rewardProviders[entry.currency] = row;
        row.FillMainInformation(entry);
        row.FillBonusInformation(GetBonusInformation(entry));
    }
}

void InvestorPopupRewardContainer::Clear() {
    // The references go before the objects they point to, so the map never holds destroyed rows.
    rewardProviders.Clear();
    TransformExtensions::DestroyChildren(&transform());
}

Vec3 InvestorPopupRewardContainer::GetResourcePosition(const std::string& currency) const {
    return rewardProviders.At(currency)->transform().Position();
}

// The amount of coins already includes the bonus, so the added part is worked out backwards: 150
// coins with a bonus of 0.5 give 150 / 1.5 = 100 without it, and so 50 were added. Crystals carry
// their bonus as a plain number, and other currencies have none.
int InvestorPopupRewardContainer::GetBonusInformation(const PriceAward& entry) const {
    if (entry.currency == Constants::ResourceConstant::CrystalGuid) return data.crystalBonus;
    if (entry.currency != Constants::ResourceConstant::CoinGuid || data.coinBonus == 0) return 0;
    return entry.amount - ToInt(static_cast<float>(entry.amount) / (data.coinBonus + 1));
}

}  // namespace tanwick::game
