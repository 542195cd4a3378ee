#pragma once
// The frame of the main window frmGear: its size for the screen, the design position of every
// control, the arrangement made once at start-up and how the controls follow a resize.
//
// Positions and sizes are in twips (1/1440 inch: 15 to a pixel at the standard 96 pixels per
// inch, 12 at 120), each relative to its container: the frame for the buttons inside the frames,
// else the client area of the window. The window's width and height are those of its client area,
// which is what the window toolkit sizes.
#include <map>

#include "logic/ports/MainView.h"

namespace dunaro {

struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// The sizes of the details window frmACN that follow the main window: the window, its text box
// txtOutput and its chart picAlphaCurves (which share one place).
struct DetailsWindowSizes {
    double height = 0, width = 0;
    double txtOutputHeight = 0, txtOutputWidth = 0;
    double picAlphaCurvesHeight = 0, picAlphaCurvesWidth = 0;
};

// The details window as designed, in twips.
DetailsWindowSizes detailsWindowDesign();

// What a resize is measured against, taken once at start-up.
struct MainLayoutReference {
    double height = 0, width = 0;
    std::map<Control, Rect> controls;  // every control as it stood at start-up
    DetailsWindowSizes details;
};

struct MainFrameGeometry {
    double twipsPerPixel = 15;
    double ScreenScale = 1.0;
    bool SizedAtStart = false;  // sized from the 640 x 480 base for a small screen
    bool LayoutReady = false;   // resizes are ignored until start-up has arranged the controls
    double width = 0, height = 0;
    std::map<Control, Rect> controls;  // every control except frmGear itself
    MainLayoutReference reference;
    DetailsWindowSizes detailsTarget;  // applied by the details window each time it is activated

    Rect& operator[](Control c) { return controls.at(c); }
    const Rect& operator[](Control c) const { return controls.at(c); }
    double toTwips(double pixels) const { return pixels * twipsPerPixel; }
    double toPixels(double twips) const { return twips / twipsPerPixel; }
};

// The design layout: an 800 x 600 pixel client area (12000 x 9000 twips) holding every control
// of the main window.
MainFrameGeometry designLayout(double twipsPerPixel);

// The frame a control sits in (fraEditWheels, fraLibraryFunctions, fraCompMode), or frmGear.
Control containerOf(Control c);

// Sizes the window for a screen screenWidthPixels wide: ScreenScale from the design client width
// in pixels at this density, then the window size and SizedAtStart from the screen width.
void sizeForScreen(MainFrameGeometry& g, int screenWidthPixels);

// Takes the layout reference: the window size (the 800 x 600 design size, scaled, when the window
// was sized from the small base) and every control's position and size.
void SaveLayoutReference(MainFrameGeometry& g);

// The arrangement made once at start-up: the thickness buttons under the ACN buttons, the mode
// frame and progress bar beside them, and the button heights and frames of the right-hand column
// sized to the gear plot.
void arrangeAtStart(MainFrameGeometry& g);

// Follows a resize to g.width x g.height: snaps the window to its minimum size, moves the
// right-hand column by the change in width, the grids and run buttons by the change in height,
// stretches the gear plot and the aircraft list, and sets the details window's target sizes.
void LayoutMainWindow(MainFrameGeometry& g);

}  // namespace dunaro
