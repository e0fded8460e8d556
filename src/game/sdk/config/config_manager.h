#pragma once

#include <string>

#include "engine/core/owner.h"
#include "game/sdk/config/game_config.h"

namespace tanwick {
class GameObject;
}

namespace tanwick::game {

template <class T>
class IConfigProvider;

/// Hands out the remote configuration. Asking is cheap: ask at each use rather than keep a value.
class IConfigManager {
public:
    virtual ~IConfigManager() = default;

    virtual void Initialize() = 0;
    virtual std::string GetConfigVersion() const = 0;
    virtual const QuillonGameConfig& GetConfig() const = 0;
};

class ConfigManager final : public IConfigManager {
public:
    void Initialize() override;
    void Initialize(GameObject& dontDestroyObject);
    std::string GetConfigVersion() const override;
    const QuillonGameConfig& GetConfig() const override;

private:
    Ref<IConfigProvider<QuillonGameConfig>> provider;
};

}  // namespace tanwick::game
