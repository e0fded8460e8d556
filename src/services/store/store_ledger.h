#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/host/safe_file.h"
#include "services/store/store_types.h"

namespace tanwick {
class JsonFields;
}

namespace tanwick::services {

/// The store's own account of what was paid for, in store.json. A change counts only once it is on disk.
class StoreLedger {
public:
    StoreLedger();

    std::vector<PurchaseEvent> Unconfirmed() const;
    /// The purchases of products that are bought once and kept, confirmed or not.
    std::vector<PurchaseEvent> Owned() const;
    std::optional<PurchaseEvent> FindOwned(std::string_view productId) const;

    /// None when the payment could not be recorded, and so was not made.
    std::optional<PurchaseEvent> Pay(const ProductDefinition& product);
    void Confirm(std::string_view transactionId);

private:
    struct Entry : PurchaseEvent {
        void Fields(JsonFields& f);
    };

    struct Contents {
        int payments = 0;
        std::vector<Entry> owned;
        std::vector<Entry> unconfirmed;

        void Fields(JsonFields& f);
    };

    bool Read(const std::string& text);
    bool Commit(Contents next);

    SafeFile file;
    Contents contents;
};

}  // namespace tanwick::services
