/*
 * Puts a source of configuration behind one template interface, parameterised by the record it
 * serves, and implements it as scene components.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/sdk/config/game_config.h"

namespace tanwick::game {

template <class T>
class IConfigProvider {
public:
    virtual ~IConfigProvider() = default;

    virtual void Initialize() = 0;
    virtual const T& GetConfig() const = 0;
    virtual std::string GetConfigVersion() const = 0;
};

/// The configuration that the publisher's SDK delivers.
class ConfigControllerQuillon final : public Component, public IConfigProvider<QuillonGameConfig> {
public:
    // Nothing to prepare, since both getters ask the SDK when called.
    void Initialize() override {}
    const QuillonGameConfig& GetConfig() const override;
    std::string GetConfigVersion() const override;
};

/// The built-in defaults, whatever is delivered.
class ConfigProviderMock final : public Component, public IConfigProvider<ZandorWrapperGameConfig> {
public:
    void Initialize() override { config = ZandorWrapperGameConfig(); }
    const ZandorWrapperGameConfig& GetConfig() const override { return config; }
    std::string GetConfigVersion() const override { return "1.0.0.0"; }

private:
    // Holds the base record, so a Ref to a provider of QuillonGameConfig cannot point here.
    ZandorWrapperGameConfig config;
};

}  // namespace tanwick::game
