#pragma once
// A picture without pixels, for the command line and the benchmarks: the gear plot runs (and
// derives the gear geometry) but nothing is drawn.
#include "logic/ports/Canvas.h"

namespace dunaro {

// A picture that draws nothing.
class NullCanvas : public Canvas {
public:
    void clear() override {}
    double outerWidth() const override { return 4000; }
    double outerHeight() const override { return 3000; }
    void line(double, double, double, double) override {}
    void circle(double, double, double) override {}
    void pie(double, double, double, double, double) override {}
    void text(double, double, std::string_view) override {}
    double textWidth(std::string_view s) const override { return static_cast<double>(s.size()) * width_ / 400; }
    double textHeight(std::string_view) const override { return height_ / 200; }
    void copyToClipboard() override {}
};

}  // namespace dunaro
