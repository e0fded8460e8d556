#pragma once

#include <functional>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/time.h"

namespace tanwick {

// A wait ends in the task pass of a later frame, never in the frame that made it.

Task<> NextFrame();
Task<> Delay(Seconds duration, Clock clock = Clock::Game);
Task<> WaitUntil(std::function<bool()> condition);

/// Ends when all have succeeded, or with the first that fails or is cancelled.
Task<> WhenAll(const std::vector<Task<>>& tasks);
/// Answers the index of the first task to succeed, or fails with the first to fail. The others run on.
Task<int> WhenAny(const std::vector<Task<>>& tasks);

/// Calls `action` after every `period` until `owner` ends or the task is cancelled. It keeps its beat, and
/// after a long pause calls once, not once for each period missed. What `action` throws is logged.
Task<> Every(const Owner& owner, Seconds period, std::function<void()> action, Clock clock = Clock::Game);

}  // namespace tanwick
