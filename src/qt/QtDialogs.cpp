#include "qt/QtDialogs.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <algorithm>

#include "qt/QtText.h"

namespace dunaro {

namespace {

// Message texts join their lines with CR LF; Qt wants plain line feeds.
QString messageText(std::string_view s) { return toQt(s).replace("\r\n", "\n"); }

// A line of text as wide as is comfortable to read, and never wider than half the screen.
int readableWidth(const QWidget& dialog) {
    const QScreen* screen = dialog.screen() != nullptr ? dialog.screen() : QGuiApplication::primaryScreen();
    const int byText = 70 * dialog.fontMetrics().averageCharWidth();
    return screen == nullptr ? byText : std::min(byText, screen->availableGeometry().width() / 2);
}

// The text as a dialog shows it, so that the dialog and its buttons stay on the screen: a word
// wider than a readable line, and a paragraph longer than a dozen readable lines, are shortened in
// the middle with an ellipsis. Only a text typed by the user (which the "Incorrect Data Entry" box
// echoes) is ever that long; its start and its end stay readable.
QString fitOnScreen(const QString& text, const QWidget& dialog) {
    constexpr int kMaxLines = 12;
    const QFontMetrics fm = dialog.fontMetrics();
    const int width = readableWidth(dialog);
    QStringList paragraphs = text.split('\n');
    for (QString& paragraph : paragraphs) {
        QStringList words = paragraph.split(' ');
        for (QString& word : words)
            if (fm.horizontalAdvance(word) > width) word = fm.elidedText(word, Qt::ElideMiddle, width);
        paragraph = words.join(' ');
        if (fm.horizontalAdvance(paragraph) > kMaxLines * width)
            paragraph = fm.elidedText(paragraph, Qt::ElideMiddle, kMaxLines * width);
    }
    return paragraphs.join('\n');
}

}  // namespace

Answer QtDialogs::messageBox(std::string_view title, std::string_view text, Buttons buttons, Icon icon) {
    QMessageBox box(parent_);
    box.setWindowTitle(messageText(title));
    // Plain text: a typed text that the box echoes is shown as typed, never as markup. The box
    // wraps lines wider than its readable width itself.
    box.setTextFormat(Qt::PlainText);
    box.setText(fitOnScreen(messageText(text), box));
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
    }
}

std::string QtDialogs::inputBox(std::string_view prompt, std::string_view title) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(messageText(title));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(fitOnScreen(messageText(prompt), dialog));
    // The prompt's long paragraphs wrap at a readable width instead of widening the dialog past
    // the screen's edge.
    if (auto* label = dialog.findChild<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    return dialog.exec() == QDialog::Accepted ? dialog.textValue().toStdString() : std::string();
}

}  // namespace dunaro
