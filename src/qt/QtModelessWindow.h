#pragma once
// What the windows beside the main window share with real widgets (the Pavement Strength window,
// the ACR window): a top-level window whose dialogs are Qt's (or a test's), its title, showing and
// closing it, letting events run and running work after them, its buttons by name with the
// handlers of their clicks, the handlers of its activation, of Esc and of its closing, the
// "C&lose" button, the clipboard, the file to save into (Qt's dialog, or a test's answer) and the
// reports printed or written as PDF by the one report renderer.
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>

#include "qt/QtDialogs.h"
#include "qt/QtReportRenderer.h"
#include "qt/QtFileDialogs.h"
#include "qt/QtText.h"

namespace dunaro {

template <typename View, typename ButtonId>
class QtModelessWindow : public QWidget, public View {
public:
    using Handler = std::function<void()>;
    void onClick(ButtonId b, Handler h) { clickHandlers_[b] = std::move(h); }
    // The window became the active one.
    void onActivate(Handler h) { activate_ = std::move(h); }
    // The window closes ("Close" or its close box).
    void onClose(Handler h) { close_ = std::move(h); }
    // Esc in the window.
    void onEscape(Handler h) { escape_ = std::move(h); }

    // Message boxes go to these dialogs (real Qt dialogs unless replaced).
    void setDialogs(Dialogs& d) { dialogs_ = &d; }
    // The file to save into comes from chooser instead of Qt's dialog (a test's answer).
    using FileChooser = std::function<std::string(std::string_view title, std::string_view filter, std::string_view suggested)>;
    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

    Answer messageBox(std::string_view title, std::string_view text, Buttons buttons, Icon icon) override {
        return dialogs_->messageBox(title, text, buttons, icon);
    }
    std::string inputBox(std::string_view prompt, std::string_view title) override { return dialogs_->inputBox(prompt, title); }
    void setTitle(std::string_view text) override { setWindowTitle(toQt(text)); }
    void showWindow() override {
        show();
        raise();
        activateWindow();
    }
    void closeWindow() override { close(); }
    void processEvents() override { QCoreApplication::processEvents(); }
    void later(std::function<void()> work) override { QTimer::singleShot(0, this, std::move(work)); }
    void setClipboardText(std::string_view text) override { QGuiApplication::clipboard()->setText(toQt(text)); }
    std::string askSaveFile(std::string_view title, std::string_view filter, std::string_view suggested) override {
        if (chooser_) return chooser_(title, filter, suggested);
        return askSaveFileName(this, title, filter, suggested);
    }
    bool printReport(const ReportDocument& report, const std::string& pdfPath) override {
        return dunaro::printReport(this, report, pdfPath);
    }

protected:
    explicit QtModelessWindow(QWidget* parent) : QWidget(parent, Qt::Window) {}

    // A push button named name that runs the handler of b; Enter in a dialog never presses it.
    QPushButton* button(ButtonId b, const char* name, const QString& caption) {
        auto* w = new QPushButton(caption, this);
        w->setObjectName(name);
        w->setAutoDefault(false);
        buttons_[b] = w;
        QObject::connect(w, &QPushButton::clicked, this, [this, b] { click(b); });
        return w;
    }
    // Runs the handler of b, as a click on it does.
    void click(ButtonId b) {
        auto it = clickHandlers_.find(b);
        if (it != clickHandlers_.end() && it->second) it->second();
    }
    // A text the logic sets, named name: plain text that wraps; a heading in bold.
    QLabel* textLabel(const char* name, bool heading = false) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        if (heading) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        return label;
    }
    QPushButton* closeButton() {
        auto* close = new QPushButton("C&lose", this);
        close->setObjectName("cmdClose");
        close->setAutoDefault(false);
        QObject::connect(close, &QPushButton::clicked, this, &QWidget::close);
        return close;
    }

    bool event(QEvent* e) override {
        if (e->type() == QEvent::WindowActivate && activate_) activate_();
        return QWidget::event(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (close_) close_();
        e->accept();
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && escape_) {
            escape_();
            return;
        }
        QWidget::keyPressEvent(e);
    }

    std::map<ButtonId, QPushButton*> buttons_;

private:
    QtDialogs qtDialogs_{this};
    Dialogs* dialogs_ = &qtDialogs_;
    std::map<ButtonId, Handler> clickHandlers_;
    Handler activate_, close_, escape_;
    FileChooser chooser_;
};

}  // namespace dunaro
