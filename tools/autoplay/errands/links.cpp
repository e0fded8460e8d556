/*
 * Compares the existing links with a fresh plan and mends one difference per call, removing
 * surplus links before drawing missing ones. Links that keep failing are handed to PlanLinks as
 * ones to avoid.
 */
#include <algorithm>

#include "autoplay/errands/errands.h"

namespace tanwick::autoplay {
namespace {

/// An ad or a guide can spoil a gesture, so one failure says little.
constexpr int kTries = 3;
constexpr double kGrudgeSeconds = 120;

bool Has(const std::vector<Link>& links, const Link& link) {
    return std::ranges::find(links, link) != links.end();
}

}  // namespace

bool Linker::Work(Player& player) {
    if (Time::Now() >= forgivesAt) {
        failures.clear();
        avoided.clear();
    }
    const auto settle = [&](const Link& link, bool shouldExist) {
        if (Has(ExistingLinks(), link) == shouldExist) return true;
        failures.push_back(link);
        // With kTries at 3, two failures are only remembered and the third puts the link among the
        // avoided.
        if (std::ranges::count(failures, link) >= kTries) avoided.push_back(link);
        // Each failure moves the deadline, so both lists are emptied 120 seconds after the latest
        // one.
        forgivesAt = Time::Now() + kGrudgeSeconds;
        return false;
    };

    const std::vector<Link> plan = PlanLinks(avoided);
    const std::vector<Link> existing = ExistingLinks();
    for (const Link& link : existing) {
        // An avoided link that still exists is left alone, or every call would get stuck on
        // removing it.
        if (Has(plan, link) || Has(avoided, link)) continue;
        player.TapLink(link.from, link.to);
        return settle(link, false) && plan != lastBuilt;
    }
    for (const Link& link : plan) {
        if (Has(existing, link)) continue;
        player.DragLink(link.from, link.to);
        return settle(link, true) && plan != lastBuilt;
    }
    lastBuilt = plan;
    return false;
}

}  // namespace tanwick::autoplay
