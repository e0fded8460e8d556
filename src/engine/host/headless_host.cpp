/*
 * Plays the device from memory: posted events are handed over once, and requested and opened
 * addresses are recorded. A request reads the host's status and clock anew at each `Poll`, so both
 * can be changed while it is under way.
 */
#include "engine/host/headless_host.h"

namespace tanwick {
namespace {

class ScriptedRequest final : public HttpRequest {
public:
    ScriptedRequest(const HeadlessHost& host, Seconds timeout)
        : host(host), deadline(host.RealSeconds() + timeout.count()) {}

    std::optional<HttpResponse> Poll() override {
        if (host.httpStatus) return HttpResponse{.status = *host.httpStatus};
        // Requested at second 2 with a time-out of 5, it fails once `Pass` has brought the clock
        // to 7.
        if (host.RealSeconds() >= deadline) return HttpResponse{.connectionError = true};
        return std::nullopt;
    }

private:
    const HeadlessHost& host;
    double deadline;
};

}  // namespace

void HeadlessHost::PollEvents(std::vector<HostEvent>& events) {
    events.insert(events.end(), posted.begin(), posted.end());
    posted.clear();
}

std::unique_ptr<HttpRequest> HeadlessHost::StartHttpGet(const std::string& address, Seconds timeout) {
    requestedAddresses.push_back(address);
    return std::make_unique<ScriptedRequest>(*this, timeout);
}

bool HeadlessHost::Open(const std::string& address) {
    openedAddresses.push_back(address);
    return true;
}

}  // namespace tanwick
