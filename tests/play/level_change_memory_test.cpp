#include <cstddef>
#include <string>

#include <fmt/format.h>

#include "engine/async/task_state.h"
#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/host/statistics.h"
#include "engine/scene/scene_manager.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/foundation/signals.h"
#include "game/map/sectors/map_sectors.h"
#include "support/game_test.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace tanwick::game {
namespace {

struct Footprint {
    std::size_t heapBytes = 0;
    int objects = 0;
    std::size_t tasks = 0;

    std::string Describe() const {
        return fmt::format("{} KiB of heap, {} objects, {} tasks", heapBytes / 1024, objects, tasks);
    }
};

int CountObjects(const GameObject& object) {
    int count = 1;
    for (int child = 0; child < object.ChildCount(); ++child) count += CountObjects(object.Child(child));
    return count;
}

std::size_t HeapInUse() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    return MemoryUse::Measure().allocated;
#endif
}

class LevelChangeMemoryTest : public GameTest {
protected:
    /// Finishes the level as its last goal does, and waits until the next one has started.
    void FinishLevel() {
        Service<SignalBus>().Fire(TryFinishLevelSignal{Service<MapSectors>().MaxSector()});
        WaitForNextScene();
        // Whatever the start of a level left for later has run.
        RunFor(15s);
    }

    static Footprint Measure() {
        return {HeapInUse(), CountObjects(Root()) + CountObjects(Scenes().Persistent()),
                Global<TaskScheduler>().Count()};
    }
};

TEST_F(LevelChangeMemoryTest, TwentyLevelChangesLeaveMemoryWhereItWas) {
    // A chain of one shipped level, which follows itself, so that each start builds the same scene.
    SetRemote("levelChain", R"({"data": [{"levelGuid": "e3f0d88527ae92340a0dcdbfd34c392a", "orderType": 1}]})");
    CompleteGuides();
    Launch();
    ASSERT_EQ(Service<GameLevelService>().CurrentLevelFilename(), "Level 31");

    FinishLevel();
    FinishLevel();
    // The log keeps its latest lines, so it grows until it is full.
    for (std::size_t line = 0; line < LogHistory::kCapacity; ++line) Log::Info("{:>32}", line);
    const Footprint second = Measure();
    for (int change = 3; change <= 20; ++change) FinishLevel();
    const Footprint twentieth = Measure();
    ASSERT_EQ(PlayerPrefsService::ContinentNumber(), 21);

    const std::string change = "from " + second.Describe() + " to " + twentieth.Describe();
    EXPECT_EQ(twentieth.objects, second.objects) << change;
    EXPECT_LE(twentieth.tasks, second.tasks + 2) << change;
    // Less than what one level's scene holds by far.
    EXPECT_LE(twentieth.heapBytes, second.heapBytes + 64 * 1024) << change;
}

}  // namespace
}  // namespace tanwick::game
