#pragma once
// The auxiliary output window as the logic sees it. Until the window itself is built this is the
// text box that the engines write their progress texts into.
#include <string>
#include <string_view>

namespace dunaro {

class OutputView {
public:
    virtual ~OutputView() = default;
    virtual void setText(std::string_view text) = 0;
    virtual std::string text() const = 0;
};

// A hidden text holder: the progress texts go somewhere even without a window.
class TextHolder final : public OutputView {
public:
    void setText(std::string_view text) override { text_ = std::string(text); }
    std::string text() const override { return text_; }

private:
    std::string text_;
};

}  // namespace dunaro
