#pragma once
// The about box frmAboutBox: a fixed dialog laid out as designed (positions in twips, shown at
// the screen's pixel density), with the texts that the logic makes when the box is loaded.
#include <QDialog>

#include "logic/main/AboutBox.h"

namespace dunaro {

class QtAboutBox : public QDialog {
    Q_OBJECT
public:
    // Builds the box with its texts and centres it on the main window.
    QtAboutBox(QWidget* mainWindow, const AboutBoxTexts& texts);
};

}  // namespace dunaro
