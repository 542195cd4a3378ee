#pragma once
// What a running engine may ask of its caller. The desktop program lets pending window events
// run and reads the stop flags of the program state; the command line and the tests never stop.
#include <atomic>
#include <string_view>

namespace dunaro {

struct RunControl {
    virtual ~RunControl() = default;
    // Lets pending window events run (a click on the stop button is handled there).
    virtual void yield() = 0;
    // True when the user asked the running ACN computation to stop (stop button or Esc).
    virtual bool stopRequested() = 0;
    // Clears the stop request that the engine is honouring.
    virtual void acknowledgeStop() = 0;
    // For the concrete thickness design: false once its stop button cleared the run flag.
    virtual bool stillRunning() = 0;
    // The progress text of the auxiliary window: replaced, or extended by one more piece.
    virtual void setProgressText(std::string_view text) = 0;
    virtual void appendProgressText(std::string_view text) = 0;
};

// For the command line and tests: never stops, shows nothing.
struct NoRunControl : RunControl {
    void yield() override {}
    bool stopRequested() override { return false; }
    void acknowledgeStop() override {}
    bool stillRunning() override { return true; }
    void setProgressText(std::string_view) override {}
    void appendProgressText(std::string_view) override {}
};

// For a run on a thread of its own (a batch of the strength analysis): it lets no window events
// run and shows nothing, and it stops when the shared flag is set. Acknowledging a stop leaves
// the flag set, so that every other run sharing it stops too.
struct StopFlagControl : RunControl {
    explicit StopFlagControl(const std::atomic<bool>& stop) : flag(stop) {}
    void yield() override {}
    bool stopRequested() override { return flag.load(std::memory_order_relaxed); }
    void acknowledgeStop() override {}
    bool stillRunning() override { return !stopRequested(); }
    void setProgressText(std::string_view) override {}
    void appendProgressText(std::string_view) override {}
    const std::atomic<bool>& flag;
};

}  // namespace dunaro
