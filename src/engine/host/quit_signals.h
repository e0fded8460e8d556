#pragma once

/// SIGTERM, SIGINT and SIGHUP as requests to quit in good order.
namespace tanwick::QuitSignals {

/// From now on they no longer end the process. They do interrupt a blocking read.
void Catch();
bool Arrived();

}  // namespace tanwick::QuitSignals
