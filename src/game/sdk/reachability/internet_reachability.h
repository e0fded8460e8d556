#pragma once

#include <memory>

#include "engine/async/task.h"
#include "engine/core/owner.h"

namespace tanwick::game {

enum class Reachability { NotReachable = 0, ReachableViaLocalNetwork = 2 };

class IInternetReachabilityProvider {
public:
    virtual ~IInternetReachabilityProvider() = default;

    virtual bool IsInternetStatusChecked() const = 0;
    virtual Reachability InternetReachability() const = 0;
    virtual Task<> CheckInternetConnection() = 0;
};

/// Asks the connectivity endpoint once. Any answer within three seconds, whatever its status, means reachable.
class HttpReachabilityProvider : public IInternetReachabilityProvider, public Owner {
public:
    bool IsInternetStatusChecked() const override { return isInternetStatusChecked; }
    Reachability InternetReachability() const override { return internetReachability; }
    Task<> CheckInternetConnection() override;

private:
    Reachability internetReachability = Reachability::NotReachable;
    bool isInternetStatusChecked = false;
};

// The check needs no SDK, so the live provider and the mock make the same one.
class InternetReachabilityQuillon final : public HttpReachabilityProvider {};
class InternetReachabilityProviderMock final : public HttpReachabilityProvider {};

class IInternetReachabilityManager {
public:
    virtual ~IInternetReachabilityManager() = default;

    virtual bool IsInternetStatusChecked() const = 0;
    virtual Reachability NetworkReachability() const = 0;
    virtual Task<> CheckInternetConnection() = 0;
};

/// Tells what the last finished check found; before the first, the internet counts as not reachable.
class InternetReachabilityManager final : public IInternetReachabilityManager {
public:
    bool IsInternetStatusChecked() const override { return provider->IsInternetStatusChecked(); }
    Reachability NetworkReachability() const override { return provider->InternetReachability(); }
    Task<> CheckInternetConnection() override { return provider->CheckInternetConnection(); }

private:
    std::unique_ptr<IInternetReachabilityProvider> provider = std::make_unique<InternetReachabilityQuillon>();
};

}  // namespace tanwick::game
