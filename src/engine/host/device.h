#pragma once

#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/host/host.h"

namespace tanwick {

namespace Haptics {

/// The one switch for all vibration, on at first.
bool Enabled();
void SetEnabled(bool enabled);
void Play(HapticPreset preset);

}  // namespace Haptics

/// Ends with the answer, whatever its status, or with a connection error. Cancelling it abandons the request.
Task<HttpResponse> HttpGet(std::string address, Seconds timeout);

/// True for a well-formed http or https address, and for a market address where there is a store application.
bool CanOpenAddress(std::string_view address);
/// Shows the address in the browser or the store. One that cannot be opened is logged and answers false.
bool OpenAddress(const std::string& address);

/// The player has a wheel, rather than two fingers, to zoom with.
bool ZoomsByWheel();

/// Such as "1.0.0".
std::string ApplicationVersion();
/// The name by which a store knows the application.
std::string ApplicationIdentifier();

}  // namespace tanwick
