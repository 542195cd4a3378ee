#pragma once
// A picture box as the drawing code sees it: a retained picture with a user coordinate system,
// lines, circles, filled circles, pie sectors, text at a position, colours, copy and XOR drawing
// modes, and its image to the clipboard. The desktop program paints into a retained image; the
// tests record what was drawn.
#include <cstdint>
#include <string_view>

namespace dunaro {

// Colours as the window design gives them: 0x00BBGGRR.
using Color = std::uint32_t;
constexpr Color kBlack = 0x00000000;
constexpr Color kWhite = 0x00FFFFFF;

enum class DrawMode { CopyPen, XorPen };

class Canvas {
public:
    virtual ~Canvas() = default;

    // Fills the picture with the background colour.
    virtual void clear() = 0;
    // User scale: the left and top edges and the width and height in user units (a height may be
    // negative, so that Y grows upward).
    virtual void setScale(double left, double top, double width, double height) = 0;
    virtual double scaleLeft() const = 0;
    virtual double scaleTop() const = 0;
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;
    // Outer size of the picture in window units (its aspect decides the user scale of the gear).
    virtual double outerWidth() const = 0;
    virtual double outerHeight() const = 0;

    virtual void setBackColor(Color c) = 0;
    virtual Color backColor() const = 0;
    virtual void setForeColor(Color c) = 0;
    virtual Color foreColor() const = 0;
    virtual void setFillColor(Color c) = 0;
    virtual Color fillColor() const = 0;
    // Solid fill fills circles and pies with the fill colour; transparent fill draws outlines only.
    virtual void setFillSolid(bool solid) = 0;
    virtual bool fillSolid() const = 0;
    virtual void setDrawMode(DrawMode m) = 0;

    // Lines and outlines are drawn in the foreground colour.
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void circle(double cx, double cy, double radius) = 0;
    // A pie sector between two angles in radians, counter-clockwise from the positive horizontal axis.
    virtual void pie(double cx, double cy, double radius, double startAngle, double endAngle) = 0;
    // Text with its top-left corner at (x, y), in the foreground colour.
    virtual void text(double x, double y, std::string_view s) = 0;
    // Size of a text in user units (the height takes the sign of the scale height).
    virtual double textWidth(std::string_view s) const = 0;
    virtual double textHeight(std::string_view s) const = 0;

    // Clears the clipboard and puts the picture's image on it.
    virtual void copyToClipboard() = 0;
};

}  // namespace dunaro
