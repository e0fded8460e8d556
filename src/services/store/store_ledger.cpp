/*
 * Keeps the store's payments in memory as one Contents value and writes that value to store.json
 * whole. A change is made on a copy, which Commit saves first and takes over second, so memory
 * never runs ahead of the file. A payment enters through Pay, which puts it on the unconfirmed
 * list and, unless it is consumable, on the owned list too. Confirm later takes it off the
 * unconfirmed list alone, so ownership outlasts confirmation.
 */
#include "services/store/store_ledger.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/host/application.h"

namespace tanwick::services {
namespace {

/// 128 bits from the system's source, as 32 hex digits. Neither a lost ledger nor a clock set back can make an id
/// that was granted before; none when the source fails.
std::optional<std::string> NewTransactionId() {
    std::array<std::byte, 16> bits{};
    try {
        FillFromSystemSource(bits);
    } catch (const std::system_error& error) {
        Log::Error("[Store] No payment can be made without a new transaction id: {}", error.what());
        return std::nullopt;
    }
    std::string id;
    // The width of two keeps leading zeros: a byte of 10 gives "0a", so 16 bytes always make 32
    // digits.
    for (const std::byte bit : bits) id += fmt::format("{:02x}", std::to_integer<unsigned>(bit));
    return id;
}

}  // namespace

void StoreLedger::Entry::Fields(JsonFields& f) {
    f.Required("transactionId", transactionId).Required("productId", productId)("kind", kind)("receipt", receipt);
}

void StoreLedger::Contents::Fields(JsonFields& f) {
    f("payments", payments)("owned", owned)("unconfirmed", unconfirmed);
}

StoreLedger::StoreLedger() : file(Application::Current().Options().dataDir / "store.json") {
    file.Load([this](const std::string& text) { return Read(text); });
}

std::vector<PurchaseEvent> StoreLedger::Unconfirmed() const {
    return {contents.unconfirmed.begin(), contents.unconfirmed.end()};
}

std::vector<PurchaseEvent> StoreLedger::Owned() const {
    return {contents.owned.begin(), contents.owned.end()};
}

std::optional<PurchaseEvent> StoreLedger::FindOwned(std::string_view productId) const {
    const auto found = std::ranges::find(contents.owned, productId, &Entry::productId);
    if (found == contents.owned.end()) return std::nullopt;
    return *found;
}

std::optional<PurchaseEvent> StoreLedger::Pay(const ProductDefinition& product) {
    const auto id = NewTransactionId();
    if (!id) return std::nullopt;
    Contents next = contents;
    next.payments = SaturatingAdd(next.payments, 1);
    Entry entry{{product.id, product.kind, "test-receipt-" + *id, *id}};

    next.unconfirmed.push_back(entry);
    if (product.kind != ProductKind::Consumable) next.owned.push_back(entry);
    // When the save fails, the copy is dropped together with its new id, and the contents stay as
    // they were before the call.
    if (!Commit(std::move(next))) return std::nullopt;
    return entry;
}

void StoreLedger::Confirm(std::string_view transactionId) {
    Contents next = contents;
    const auto isIt = [&](const Entry& entry) { return entry.transactionId == transactionId; };
    // An id that is unknown or already confirmed erases nothing, and then the file is not written
    // again.
    if (std::erase_if(next.unconfirmed, isIt) > 0) Commit(std::move(next));
}

bool StoreLedger::Read(const std::string& text) {
    try {
        // The whole value is parsed before it is assigned, so text that raises JsonError leaves
        // the contents untouched.
        contents = Json::FromJson<Contents>(text);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

bool StoreLedger::Commit(Contents next) {
    if (!file.Save(Json::AsJson(next) + '\n')) return false;
    contents = std::move(next);
    return true;
}

}  // namespace tanwick::services
