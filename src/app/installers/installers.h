#pragma once

namespace tanwick {
class Container;
}

namespace tanwick::game {

/// What lasts as long as the process.
namespace AppInstaller {
void InstallBindings(Container& container);
}

namespace InAppInstaller {
void InstallBindings(Container& container);
}

/// What is made anew for every level. The order of the bindings is the order of the container's hooks.
namespace GameplayInstaller {
void InstallBindings(Container& container);
}

// The features of the gameplay scene, which `GameplayInstaller` runs after its own bindings.

namespace ConnectionsInstaller {
void InstallBindings(Container& container);
}

namespace IncomeInstaller {
void InstallBindings(Container& container);
}

namespace CommandsInstaller {
void InstallBindings(Container& container);
}

namespace OfflineEarningInstaller {
void InstallBindings(Container& container);
}

namespace MapLabelsInstaller {
void InstallBindings(Container& container);
}

namespace UiInstaller {
void InstallBindings(Container& container);
}

namespace InventoryInstaller {
void InstallBindings(Container& container);
}

namespace LevelUpgradesInstaller {
void InstallBindings(Container& container);
}

namespace MapCoinsInstaller {
void InstallBindings(Container& container);
}

namespace ChestsInstaller {
void InstallBindings(Container& container);
}

namespace MapChestInstaller {
void InstallBindings(Container& container);
}

namespace InvestorInstaller {
void InstallBindings(Container& container);
}

namespace OfferInstaller {
void InstallBindings(Container& container);
}

namespace GoalInstaller {
void InstallBindings(Container& container);
}

}  // namespace tanwick::game
