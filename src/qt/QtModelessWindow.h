#pragma once
// What the windows beside the main window share with real widgets (the Pavement Strength window,
// the ACR window): a top-level window whose dialogs are Qt's (or a test's), its title, showing it,
// letting events run, its buttons by name with the handlers of their clicks, the handlers of its
// activation and of its closing, and the "C&lose" button.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <map>

#include "qt/QtDialogs.h"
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

    // Message boxes go to these dialogs (real Qt dialogs unless replaced).
    void setDialogs(Dialogs& d) { dialogs_ = &d; }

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
    void processEvents() override { QCoreApplication::processEvents(); }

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

    std::map<ButtonId, QPushButton*> buttons_;

private:
    QtDialogs qtDialogs_{this};
    Dialogs* dialogs_ = &qtDialogs_;
    std::map<ButtonId, Handler> clickHandlers_;
    Handler activate_, close_;
};

}  // namespace dunaro
