#pragma once
// The picture box picGear: a widget that keeps its drawing in an image (what is drawn stays until
// it is drawn over or cleared) and shows it on every repaint. Drawing uses a user coordinate
// system set by setScale; the mouse events report positions in it.
#include <QFrame>
#include <QImage>
#include <QPainter>

#include "logic/ports/Canvas.h"

namespace dunaro {

class QtCanvas : public QFrame, public Canvas {
    Q_OBJECT
public:
    explicit QtCanvas(QWidget* parent = nullptr);

    // Window units per pixel, for outerWidth and outerHeight (twips: 15 at the standard density).
    void setUnitsPerPixel(double units) { unitsPerPixel_ = units; }
    // The retained picture, as large as the box inside its frame.
    const QImage& image() {
        fitImage();
        return image_;
    }

    void clear() override;
    void setScale(double left, double top, double width, double height) override;
    double outerWidth() const override { return width() * unitsPerPixel_; }
    double outerHeight() const override { return height() * unitsPerPixel_; }


    void line(double x1, double y1, double x2, double y2) override;
    void circle(double cx, double cy, double radius) override;
    void pie(double cx, double cy, double radius, double startAngle, double endAngle) override;
    void text(double x, double y, std::string_view s) override;
    double textWidth(std::string_view s) const override;
    double textHeight(std::string_view s) const override;

    void copyToClipboard() override;

    // A position in pixels of the picture, in user units.
    QPointF toUser(QPointF pixel) const;
    QPointF toPixel(double x, double y) const;

signals:
    // Mouse events in user units. button is the button pressed or released and buttons those
    // held, as Qt::MouseButton values: 1 left, 2 right, 4 middle.
    void mouseDown(int button, double x, double y);
    void mouseMove(int buttons, double x, double y);
    void mouseUp(int button, double x, double y);
    void doubleClicked(double x, double y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // A painter on the picture with the pen, brush and composition of the current settings.
    void beginPainting(QPainter& p, bool filled);
    void fitImage();
    QSize pictureSize() const;
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;
    QPointF eventPosition(const QMouseEvent* e) const;

    QImage image_;
    bool userScale_ = false;  // until a scale is set, the units are window units from the top left
    double unitsPerPixel_ = 15;
};

}  // namespace dunaro
