/*
 * Applies the engine's rules to what the game asks of the device, then passes it to the host of
 * the current application. Vibration depends on one switch, an address has to pass a check of its
 * form, and a request becomes a task that looks for its answer once a frame.
 */
#include "engine/host/device.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/host/application.h"

namespace tanwick {
namespace {

struct HapticsSwitch {
    bool enabled = true;
};

Host& Device() {
    return Application::Current().Device();
}

// The parameter is unsigned because, as a negative `char`, a UTF-8 byte above 127 would count as a
// control character.
bool IsSpaceOrControl(unsigned char character) {
    return character <= ' ' || character == 0x7f;
}

}  // namespace

bool Haptics::Enabled() {
    return Global<HapticsSwitch>().enabled;
}

void Haptics::SetEnabled(bool enabled) {
    Global<HapticsSwitch>().enabled = enabled;
}

void Haptics::Play(HapticPreset preset) {
    if (Enabled()) Device().Vibrate(preset);
}

// The address is taken by value, as the coroutine can outlive the caller's string.
Task<HttpResponse> HttpGet(std::string address, Seconds timeout) {
    const std::unique_ptr<HttpRequest> request = Device().StartHttpGet(address, timeout);
    while (true) {
        co_await NextFrame();
        if (const std::optional<HttpResponse> response = request->Poll()) co_return *response;
    }
}

bool CanOpenAddress(std::string_view address) {
    if (std::ranges::any_of(address, IsSpaceOrControl)) return false;
    if (address.starts_with("market://")) return Device().HasStoreApplication();
    return address.starts_with("https://") || address.starts_with("http://");
}

bool OpenAddress(const std::string& address) {
    // The check comes first, so a refused address never reaches the host.
    if (CanOpenAddress(address) && Device().Open(address)) return true;
    Log::Warning("Cannot open the address \"{}\"", address);
    return false;
}

bool ZoomsByWheel() {
    return Device().ZoomsByWheel();
}

std::string ApplicationVersion() {
    return TANWICK_VERSION;
}

std::string ApplicationIdentifier() {
    return TANWICK_IDENTIFIER;
}

}  // namespace tanwick
