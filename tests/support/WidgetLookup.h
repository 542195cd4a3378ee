#pragma once
// What the Qt tests look for in a window: a control by its objectName, and how much of a picture
// is drawn.
#include <QImage>
#include <QWidget>
#include <QtGlobal>

namespace dunaro::testing {

// The child of window named name (a warning names a missing one).
template <typename W>
W* findControl(QWidget& window, const char* name) {
    W* w = window.findChild<W*>(name);
    if (w == nullptr) qWarning("no widget %s", name);
    return w;
}

// Pixels of a picture that are not the white background.
inline int inkedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

}  // namespace dunaro::testing
