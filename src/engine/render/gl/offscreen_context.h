#pragma once

namespace tanwick {

/// A GL ES 3 context that needs no display and no window, current on this thread while it lives.
class OffscreenContext {
public:
    /// Throws when the system offers none.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* display = nullptr;
    void* context = nullptr;
};

}  // namespace tanwick
