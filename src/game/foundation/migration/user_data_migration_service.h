#pragma once

namespace tanwick::game {

class UserDataProvider;

/// Brings saved data of an earlier version up to the current layout. A damaged record is logged and dropped.
class UserDataMigrationService {
public:
    explicit UserDataMigrationService(const UserDataProvider& userDataProvider) : userDataProvider(userDataProvider) {}

    void TryMigrateUserData() const;

private:
    const UserDataProvider& userDataProvider;
};

}  // namespace tanwick::game
