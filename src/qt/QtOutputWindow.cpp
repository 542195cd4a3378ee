/*
 * Builds the details window's widgets once, turns the window logic's calls into changes on them,
 * and passes clicks, activation, focus and closing to the connected handlers. Handlers are looked
 * up when the event occurs, so they may be connected after construction, and an unset one does
 * nothing. Places and sizes arrive in twips and go through toPixels; setSize then has
 * layoutControls derive the bottom row from the text box and the window height. Unloading hides
 * the window and resets its contents, so the same object serves the next load.
 */
#include "qt/QtOutputWindow.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "logic/main/MainFrameLayout.h"
#include "logic/output/DetailsWindow.h"
#include "qt/QtCanvas.h"
#include "qt/QtText.h"

namespace dunaro {

namespace {

constexpr int kMargin = 8;        // pixels around the text box and between the controls
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 28;
constexpr int kFrameWidth = 200;

// "Courier New" 8.25 point where it is installed, else the system's fixed-pitch font at that size.
QFont detailsFont() {
    // A missing family would make Qt substitute a font of its own choice, perhaps a proportional
    // one, and the text columns would no longer line up; hence the check first.
    QFont f = QFontDatabase::families().contains("Courier New") ? QFont("Courier New")
                                                                 : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(8.25);
    return f;
}

}  // namespace

// Members are initialised in the order the header declares them: the frame must precede the option
// buttons that take it as parent, and the chart, created after the text box, is stacked above it.
QtOutputWindow::QtOutputWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      txtOutput_(new QPlainTextEdit(this)),
      picAlphaCurves_(new QtCanvas(this)),
      framePavementType_(new QGroupBox("Pavement Type", this)),
      optPavementType_{new QRadioButton(kPavementTypeCaptions[0], framePavementType_),
                       new QRadioButton(kPavementTypeCaptions[1], framePavementType_)},
      cmdUnitConversions_(new QPushButton("Unit Conversions", this)),
      cmdGraphAlpha_(new QPushButton("Show Alpha", this)),
      cmdBack_(new QPushButton("&Back", this)) {
    setObjectName("frmACN");
    setWindowTitle("ACN ICAO");

    txtOutput_->setObjectName("txtOutput");
    txtOutput_->setReadOnly(true);
    txtOutput_->setFont(detailsFont());
    txtOutput_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtOutput_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lines wrap at the box width, so nothing extends sideways; the permanent vertical bar keeps
    // that width the same for short and long texts.
    txtOutput_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    picAlphaCurves_->setObjectName("picAlphaCurves");
    picAlphaCurves_->setBackColor(kWhite);
    picAlphaCurves_->clear();
    connect(picAlphaCurves_, &QtCanvas::mouseUp, this, [this](int button, double, double) {
        if (button == Qt::LeftButton && chartClick_) chartClick_();
    });

    framePavementType_->setObjectName("framePavementType");
    auto* options = new QHBoxLayout(framePavementType_);
    for (int i = 0; i < 2; ++i) {
        optPavementType_[i]->setObjectName(QString("optPavementType%1").arg(i));
        optPavementType_[i]->installEventFilter(this);
        options->addWidget(optPavementType_[i]);
    }
    // Sets up the rule that one option is selected, on which selectedPavementType relies.
    optPavementType_[0]->setChecked(true);

    cmdUnitConversions_->setObjectName("cmdUnitConversions");
    cmdGraphAlpha_->setObjectName("cmdGraphAlpha");
    cmdBack_->setObjectName("cmdBack");
    connect(cmdUnitConversions_, &QPushButton::clicked, this, [this] {
        if (unitConversions_) unitConversions_();
    });
    connect(cmdGraphAlpha_, &QPushButton::clicked, this, [this] {
        if (showAlpha_) showAlpha_();
    });
    connect(cmdBack_, &QPushButton::clicked, this, [this] {
        if (back_) back_();
    });

    const DetailsWindowSizes design = detailsWindowDesign();
    setSize(OutputControl::frmACN, design.height, design.width);
    setSize(OutputControl::txtOutput, design.txtOutputHeight, design.txtOutputWidth);
    setSize(OutputControl::picAlphaCurves, design.picAlphaCurvesHeight, design.picAlphaCurvesWidth);
}

// Only later conversions use the new scale; places and sizes already set keep their pixels until
// they are set again.
void QtOutputWindow::setTwipsPerPixel(double twipsPerPixel) {
    twipsPerPixel_ = twipsPerPixel;
    picAlphaCurves_->setUnitsPerPixel(twipsPerPixel);
}

// Rounds to the nearest pixel: at 15 twips per pixel, 1000 twips give 66.67, so 67. The scale must
// not be zero.
int QtOutputWindow::toPixels(double twips) const { return static_cast<int>(std::lround(twips / twipsPerPixel_)); }

QWidget* QtOutputWindow::widget(OutputControl c) const {
    switch (c) {
    case OutputControl::txtOutput: return txtOutput_;
    case OutputControl::picAlphaCurves: return picAlphaCurves_;
    case OutputControl::frmACN: break;
    }
    return const_cast<QtOutputWindow*>(this);
}

// Works from the current text box and window height, so both must be set before the result is
// final. With a text box from y = 8 and 400 high in a window 460 high, the row starts at 412, is
// 44 high, and the buttons sit at 420.
void QtOutputWindow::layoutControls() {
    const QRect text = txtOutput_->geometry();
    const int rowTop = text.bottom() + 1 + kMargin / 2;
    const int rowHeight = std::max(height() - rowTop - kMargin / 2, kButtonHeight + kMargin);
    framePavementType_->setGeometry(text.left(), rowTop, kFrameWidth, rowHeight);
    const int buttonTop = rowTop + (rowHeight - kButtonHeight) / 2;
    // Buttons are placed from right to left, ending at the text box's right edge. The minimum, 200
    // + 3 * 128 + 8 = 592, puts the leftmost button at 216, one margin clear of the frame that
    // ends at 208.
    int right = std::max(text.right() + 1, kFrameWidth + 3 * (kButtonWidth + kMargin) + kMargin);
    for (QPushButton* b : {cmdBack_, cmdGraphAlpha_, cmdUnitConversions_}) {
        right -= kButtonWidth;
        b->setGeometry(right, buttonTop, kButtonWidth, kButtonHeight);
        right -= kMargin;
    }
}

// ---- OutputView

void QtOutputWindow::setText(std::string_view text) {
    // Kept unchanged so that text() returns the caller's line ends, which the box does not hold.
    text_ = std::string(text);
    // The texts end their lines with CR LF; the text box wants line feeds.
    QString t = QString::fromStdString(text_);
    t.replace("\r\n", "\n");
    txtOutput_->setPlainText(t);
}

std::string QtOutputWindow::text() const { return text_; }

void QtOutputWindow::setCaption(std::string_view text) { setWindowTitle(toQt(text)); }

std::string QtOutputWindow::caption() const { return windowTitle().toStdString(); }

void QtOutputWindow::moveTo(double left, double top) { move(toPixels(left), toPixels(top)); }

// Height comes before width here, the reverse of QSize.
void QtOutputWindow::setSize(OutputControl c, double height, double width) {
    const QSize size(toPixels(width), toPixels(height));
    if (c == OutputControl::frmACN) {
        resize(size);
    } else {
        // The text box and the chart share one place at the top left of the window.
        widget(c)->setGeometry(QRect(QPoint(kMargin, kMargin), size));
    }
    layoutControls();
}

void QtOutputWindow::setVisible(OutputControl c, bool visible) { widget(c)->setVisible(visible); }

bool QtOutputWindow::isVisible(OutputControl c) const {
    // A control counts as visible when it is not hidden, also while its window is not shown.
    return c == OutputControl::frmACN ? QWidget::isVisible() : !widget(c)->isHidden();
}

void QtOutputWindow::selectPavementType(int index) {
    // Any other index leaves the selection alone. Checking one button unchecks its sibling, as
    // both share a parent.
    if (index < 0 || index > 1) return;
    optPavementType_[index]->setChecked(true);
}

int QtOutputWindow::selectedPavementType() const { return optPavementType_[1]->isChecked() ? 1 : 0; }

void QtOutputWindow::showModeless() {
    show();
    raise();
    activateWindow();
}

// Size, place, caption and handlers stay as they are. Hiding comes first, so the reset is not
// seen.
void QtOutputWindow::unload() {
    unloading_ = true;
    hide();
    unloading_ = false;
    // The next load finds the controls as designed.
    setText("");
    txtOutput_->show();
    picAlphaCurves_->show();
    picAlphaCurves_->clear();
    selectPavementType(0);
}

// Queues a paint for the event loop instead of painting at once; several requests may merge into
// one.
void QtOutputWindow::repaint(OutputControl c) { widget(c)->update(); }

// ---- Events

bool QtOutputWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && activate_) activate_();
    if (e->type() == QEvent::FocusIn && gotFocus_) gotFocus_();
    return QWidget::event(e);
}

void QtOutputWindow::closeEvent(QCloseEvent* e) {
    e->accept();
    // During unload the handler is skipped, so a close arriving then cannot start it again.
    if (!unloading_ && back_) back_();
}

bool QtOutputWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && pavementTypeDown_) {
        for (int i = 0; i < 2; ++i)
            if (watched == optPavementType_[i]) pavementTypeDown_(i);
    }
    // The base class returns false here, so the press still reaches the option button and selects
    // it after the handler has run.
    return QWidget::eventFilter(watched, e);
}

}  // namespace dunaro
