#pragma once

#include <chrono>
#include <cstdint>

namespace tanwick {

using namespace std::chrono_literals;

/// A span of time: `0.5s`, `300ms`, `Seconds(settings.duration)`.
using Seconds = std::chrono::duration<float>;

enum class Clock { Game, Real };

/// The three clocks. All are the host's, and all stand still within a frame.
namespace Time {

/// Game seconds since the application started: scaled, and running on across scenes.
double Now();
/// Game seconds since the previous frame.
float Delta();
/// The same before scaling.
float UnscaledDelta();
/// Real seconds since the application started, time without focus included.
double Real();
double Now(Clock clock);
/// Unix time in whole seconds.
std::int64_t UtcSeconds();
/// Unix time with its fraction.
double Utc();
std::uint64_t Frame();

float Scale();
void SetScale(float scale);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// For the application: takes the host's clocks outside a frame, as when focus returns.
void Sync(double realSeconds, double utcSeconds);
/// For the application: starts a frame. A long pause counts as a short one in game time.
void BeginFrame(double realSeconds, double utcSeconds);

}  // namespace Time
}  // namespace tanwick
