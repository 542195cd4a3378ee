#pragma once
// What a running engine may ask of its caller: let pending window events run (and learn whether
// a stop was asked meanwhile), and show a progress text.
#include <string_view>

namespace dunaro {

struct RunControl {
    virtual ~RunControl() = default;
    // Lets pending events run; true when a stop was asked (the stop flag is then cleared by the
    // engine that honours it, through acknowledgeStop).
    virtual bool yieldAndCheckStop() = 0;
    virtual void acknowledgeStop() {}
    virtual void progress(std::string_view text) = 0;
};

// For the command line and tests: never stops, shows nothing.
struct NoRunControl final : RunControl {
    bool yieldAndCheckStop() override { return false; }
    void progress(std::string_view) override {}
};

}  // namespace dunaro
