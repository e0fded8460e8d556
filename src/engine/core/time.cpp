/*
 * Keeps the clocks in one global record that changes only when the host's time is handed in.
 * `Sync` takes over real and UTC time alone; `BeginFrame` does so too and then advances game time
 * and the frame count. Between those calls, every reader gets the same time.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/context.h"

namespace tanwick::Time {
namespace {

constexpr double kLongestDelta = 0.1;

struct Clocks {
    double game = 0;
    double real = 0;
    double realAtLastFrame = 0;
    double utc = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int targetFrameRate = 60;
    std::uint64_t frame = 0;
};

Clocks& State() {
    return Global<Clocks>();
}

}  // namespace

double Now() {
    return State().game;
}
float Delta() {
    return State().delta;
}
float UnscaledDelta() {
    return State().unscaledDelta;
}
double Real() {
    return State().real;
}
double Now(Clock clock) {
    return clock == Clock::Game ? Now() : Real();
}
std::int64_t UtcSeconds() {
    // Floor, not a plain cast, so that -0.5 gives -1 and seconds before 1970 do not round towards
    // zero.
    return static_cast<std::int64_t>(std::floor(Utc()));
}
double Utc() {
    return State().utc;
}
std::uint64_t Frame() {
    return State().frame;
}
float Scale() {
    return State().scale;
}
void SetScale(float scale) {
    // A negative scale becomes 0, which stops game time but never runs it backwards.
    State().scale = std::max(scale, 0.f);
}
int TargetFrameRate() {
    return State().targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = std::max(framesPerSecond, 1);
}

// Leaves `realAtLastFrame` alone, so the next `BeginFrame` still measures from the previous frame.
void Sync(double realSeconds, double utcSeconds) {
    State().real = realSeconds;
    State().utc = utcSeconds;
}

void BeginFrame(double realSeconds, double utcSeconds) {
    Sync(realSeconds, utcSeconds);
    Clocks& clocks = State();
    // After a 5 s gap only 0.1 s passes, and at scale 0.5 the game advances 0.05 s. A clock that
    // went back counts as 0.
    const double passed = std::clamp(realSeconds - clocks.realAtLastFrame, 0.0, kLongestDelta);
    clocks.realAtLastFrame = realSeconds;
    clocks.unscaledDelta = static_cast<float>(passed);
    clocks.delta = static_cast<float>(passed * clocks.scale);
    clocks.game += passed * clocks.scale;
    ++clocks.frame;
}

}  // namespace tanwick::Time
