#include "qt/QtAboutBox.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace dunaro {

namespace {

// A label caption for a QLabel without a buddy, which shows ampersands as they are: the doubled
// ampersand of a caption is one character.
QString labelText(const std::string& caption) {
    QString t = QString::fromStdString(caption);
    t.replace("&&", "&");
    t.replace("\r\n", "\n");
    return t;
}

// The window fonts here are wider than the design's: a label whose lines do not fit its width is
// given a slightly smaller font (down to 7 points) rather than cut off.
void fitFont(QLabel* label) {
    QFont f = label->font();
    const QStringList lines = label->text().split('\n');
    const auto widest = [&lines](const QFont& font) {
        const QFontMetrics m(font);
        int w = 0;
        for (const QString& l : lines) w = std::max(w, m.horizontalAdvance(l));
        return w;
    };
    while (f.pointSizeF() > 7 && widest(f) > label->width()) f.setPointSizeF(f.pointSizeF() - 0.25);
    label->setFont(f);
}

}  // namespace

QtAboutBox::QtAboutBox(QWidget* mainWindow, const AboutBoxTexts& texts)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmAboutBox");
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QString::fromStdString(texts.caption));

    const QScreen* screen = mainWindow != nullptr && mainWindow->screen() != nullptr ? mainWindow->screen()
                                                                                  : QGuiApplication::primaryScreen();
    const double twipsPerPixel = 1440.0 / screen->logicalDotsPerInchX();
    const auto px = [twipsPerPixel](double twips) { return static_cast<int>(std::lround(twips / twipsPerPixel)); };
    // The designed size is that of the whole box; here it is the client area, so that the lowest
    // labels keep their full height under any window frame.
    setFixedSize(px(kAboutBoxWidth), px(kAboutBoxHeight));

    QFont base = font();
    const auto fontOf = [&base](double points, bool bold) {
        QFont f = base;
        f.setPointSizeF(points);
        f.setBold(bold);
        return f;
    };
    const auto label = [&](const char* name, const std::string& text, double left, double top, double width,
                           double height, double points, bool bold) {
        auto* l = new QLabel(labelText(text), this);
        l->setObjectName(name);
        l->setGeometry(px(left), px(top), px(width), px(height));
        l->setFont(fontOf(points, bold));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };

    auto* icon = new QLabel(this);
    icon->setObjectName("Pic_ApplicationIcon");
    icon->setGeometry(px(120), px(120), px(480), px(480));
    const QIcon appIcon = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                                               : QApplication::windowIcon();
    icon->setPixmap(appIcon.pixmap(px(480), px(480)));

    label("lblStovern", texts.lblStovern, 840, 120, 4995, 450, 18, true)->setWordWrap(false);
    label("lblVersion", texts.lblVersion, 4320, 120, 900, 375, 13.5, true);
    label("lblCredits", texts.lblCredits, 840, 720, 6975, 3495, 9.75, false);
    label("lblComments", texts.lblComments, 840, 4320, 6855, 975, 9.75, false);

    auto* line = new QFrame(this);
    line->setObjectName("lin_HorizontalLine1");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(2);
    line->setGeometry(px(840), px(5400) - 1, px(7800 - 840), 3);

    // The captions may use the gap up to the values.
    QLabel* captions = label("lblSystem", texts.lblSystem, 1320, 5640, 3600 - 60 - 1320, 735, 8.25, true);
    captions->setWordWrap(false);
    fitFont(captions);
    // A processor model name is longer than the designed "Pentium": the values reach up to the OK
    // button, and a line still too long is shortened with an ellipsis (the tool tip shows it all).
    QLabel* values = label("lblSystemValues", texts.lblSystemValues, 3600, 5640, 6120 - 60 - 3600, 735, 8.25, true);
    values->setWordWrap(false);
    const QFontMetrics metrics(values->font());
    QStringList lines = values->text().split('\n');
    for (QString& l : lines) l = metrics.elidedText(l, Qt::ElideRight, values->width());
    values->setToolTip(values->text());
    values->setText(lines.join('\n'));

    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("Cmd_OK");
    ok->setGeometry(px(6120), px(5760), px(1095), px(360));
    ok->setFont(fontOf(8.25, true));
    ok->setDefault(true);
    ok->raise();  // over the system values, which may run long
    connect(ok, &QPushButton::clicked, this, &QDialog::close);  // Esc (cancel) closes the box too

    if (mainWindow != nullptr) {
        const QRect frame = mainWindow->frameGeometry();
        const AboutBoxPlace at = aboutBoxPlace(frame.left() * twipsPerPixel, frame.top() * twipsPerPixel,
                                               frame.width() * twipsPerPixel, frame.height() * twipsPerPixel);
        move(px(at.left), px(at.top));
    }
}

}  // namespace dunaro
