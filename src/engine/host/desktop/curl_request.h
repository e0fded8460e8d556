#pragma once

#include <memory>
#include <string>

#include "engine/host/host.h"

namespace tanwick {

/// A real GET over http or https. The body of the answer is dropped.
std::unique_ptr<HttpRequest> StartCurlRequest(const std::string& address, Seconds timeout);

}  // namespace tanwick
