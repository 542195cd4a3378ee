#include "logic/main/MainFrameLayout.h"

#include "engine/core/NumberFormat.h"

namespace dunaro {

namespace {

// The design: the lists on the left, the gear plot in the middle with the pointer and
// selected-wheel labels above it and the status line below, the wheel and library frames and the
// window commands on the right, and the grids with the run buttons and the mode frame along the
// bottom. Twips, relative to the container (see containerOf). The right-hand column is shown as the
// start arrangement leaves it.
struct DesignEntry {
    Control control;
    Rect rect;
};

// clang-format off
const DesignEntry kDesign[] = {
    //  control                          left    top     width   height
    {Control::lstACGroup,              {  120,     70,   2400,   1875}},
    {Control::lstLibFile,              {  120,   2025,   2400,   6855}},
    {Control::lblXcoord,               { 2640,     20,   1500,    255}},
    {Control::lblYcoord,               { 4200,     20,   1500,    255}},
    {Control::lblXSelected,            { 5760,     20,   1980,    255}},
    {Control::lblYSelected,            { 7800,     20,   1980,    255}},
    {Control::picGear,                 { 2640,    300,   7140,   5250}},
    {Control::lblMessage,              { 2640,   5610,   7140,    255}},
    {Control::grdParms,                { 2640,   5910,   3330,   2970}},
    {Control::ProgressBar1,            { 6090,   5910,   3000,    315}},
    {Control::Progress_label,          { 9180,   5940,   2610,    255}},
    {Control::chkNew06Alphas,          { 6190,   6320,   1250,    255}},
    {Control::chkUnitsConversion,      { 7890,   6320,   1200,    255}},
    {Control::cmdACNFlexCompute,       { 6090,   6600,   1440,    375}},
    {Control::cmdACNRigidCompute,      { 7590,   6600,   1440,    375}},
    {Control::cmdACDesign,             { 6090,   7070,   1440,    375}},
    {Control::cmdPCCDesign,            { 7590,   7070,   1440,    375}},
    {Control::fraCompMode,             { 9102,   6600,   2700,    845}},
    {Control::optCalcMode0,            {  150,    270,   2430,    255}},
    {Control::optCalcMode1,            {  150,    555,   2430,    255}},
    {Control::grdOutput,               { 6090,   7590,   4800,   1290}},
    {Control::fraEditWheels,           { 9900,     70,   1980,   2136}},
    {Control::cmdAddWheel,             {  120,    230,   1740,    434}},
    {Control::cmdRemoveWheel,          {  120,    694,   1740,    434}},
    {Control::cmdMoveWheel,            {  120,   1158,   1740,    434}},
    {Control::cmdSelectWheel,          {  120,   1622,   1740,    434}},
    {Control::fraLibraryFunctions,     { 9900,   2326,   1980,   1722}},
    {Control::cmdSaveACinLibrary,      {  120,    230,   1740,    434}},
    {Control::cmdAddACtoLibrary,       {  120,    694,   1740,    434}},
    {Control::cmdRemoveACfromLibrary,  {  120,   1158,   1740,    434}},
    {Control::cmdOutputDetails,        {10020,   4168,   1740,    434}},
    {Control::cmdExit,                 {10020,   4642,   1740,    434}},
    {Control::cmdHelp,                 {10020,   5116,    850,    434}},
    {Control::cmdAbout,                {10910,   5116,    850,    434}},
    {Control::cmdRedraw,               {10020,   8400,   1740,    375}},
};
// clang-format on

// The design client area: 800 x 600 pixels at the standard density.
constexpr double kDesignWidth = 12000;
constexpr double kDesignHeight = 9000;
constexpr double kMinimumWidthPixels = 629;
constexpr double kMinimumHeightPixels = 500;

// Help and About share the line under Exit, 20 twips either side of its middle.
void placeHelpAndAbout(MainFrameGeometry& g) {
    const Rect& exit = g[Control::cmdExit];
    const double m = exit.left + exit.width / 2;
    g[Control::cmdHelp].left = m - g[Control::cmdHelp].width - 20;
    g[Control::cmdAbout].left = m + 20;
}

// The progress bar starts at the flexible run button's left, at the top of the parameter grid;
// its label keeps its place beside it.
void placeProgressBar(MainFrameGeometry& g) {
    Rect& bar = g[Control::ProgressBar1];
    Rect& label = g[Control::Progress_label];
    const double oldLeft = bar.left, oldTop = bar.top;
    bar.left = g[Control::cmdACNFlexCompute].left;
    bar.top = g[Control::grdParms].top;
    label.left += bar.left - oldLeft;
    label.top += bar.top - oldTop;
}

// The thickness commands under the run buttons (below times a button's height under its top) and
// the mode frame beside the rigid run button (aside times its width from its left).
void placeUnderRunButtons(MainFrameGeometry& g, double below, double aside) {
    const Rect& flex = g[Control::cmdACNFlexCompute];
    const Rect& rigid = g[Control::cmdACNRigidCompute];
    g[Control::cmdACDesign].left = flex.left;
    g[Control::cmdACDesign].top = flex.top + below * flex.height;
    g[Control::cmdPCCDesign].left = rigid.left;
    g[Control::cmdPCCDesign].top = rigid.top + below * rigid.height;
    g[Control::fraCompMode].top = flex.top;
    g[Control::fraCompMode].left = rigid.left + aside * rigid.width;
}

}  // namespace

DetailsWindowSizes detailsWindowDesign() {
    DetailsWindowSizes d;
    d.height = 8400;
    d.width = 10800;
    d.txtOutputHeight = d.picAlphaCurvesHeight = 6900;
    d.txtOutputWidth = d.picAlphaCurvesWidth = 10560;
    return d;
}

MainFrameGeometry designLayout(double twipsPerPixel) {
    MainFrameGeometry g;
    g.twipsPerPixel = twipsPerPixel;
    g.width = kDesignWidth;
    g.height = kDesignHeight;
    for (const DesignEntry& e : kDesign) g.controls[e.control] = e.rect;
    g.detailsTarget = detailsWindowDesign();
    return g;
}

Control containerOf(Control c) {
    switch (c) {
    case Control::cmdAddWheel:
    case Control::cmdRemoveWheel:
    case Control::cmdMoveWheel:
    case Control::cmdSelectWheel: return Control::fraEditWheels;
    case Control::cmdSaveACinLibrary:
    case Control::cmdAddACtoLibrary:
    case Control::cmdRemoveACfromLibrary: return Control::fraLibraryFunctions;
    case Control::optCalcMode0:
    case Control::optCalcMode1: return Control::fraCompMode;
    default: return Control::frmGear;
    }
}

void sizeForScreen(MainFrameGeometry& g, int screenWidthPixels) {
    // At a higher density than the standard the design's twips take more than 800 pixels, and the
    // window is made 1.25 times larger.
    g.ScreenScale = g.toPixels(kDesignWidth) > 800 ? 1.25 : 1.0;
    double w, h;
    if (g.ScreenScale == 1.0) {
        g.SizedAtStart = screenWidthPixels < 800;
        w = g.SizedAtStart ? 640 : 800 * 1.008;
        h = g.SizedAtStart ? 480 : 600 * 1.05;
    } else {
        g.SizedAtStart = screenWidthPixels <= 800;
        w = 1.25 * (g.SizedAtStart ? 640 : 800);
        h = 1.25 * (g.SizedAtStart ? 480 : 600);
    }
    g.width = g.toTwips(w);
    g.height = g.toTwips(h);
}

void SaveLayoutReference(MainFrameGeometry& g) {
    MainLayoutReference& r = g.reference;
    if (g.SizedAtStart) {
        r.height = g.toTwips(g.ScreenScale * 600);
        r.width = g.toTwips(g.ScreenScale * 800);
    } else {
        r.height = g.height;
        r.width = g.width;
    }
    r.controls = g.controls;
    r.details = detailsWindowDesign();
}

void arrangeAtStart(MainFrameGeometry& g) {
    placeUnderRunButtons(g, 1.1, 1.02);
    placeProgressBar(g);

    // The button height that makes the right-hand column as tall as the gear plot.
    const double s = roundHalfEven(
        (roundHalfEven(2 * g[Control::ProgressBar1].height + g[Control::picGear].height) - 1540) / 10);
    for (Control c : {Control::cmdAddWheel, Control::cmdRemoveWheel, Control::cmdMoveWheel, Control::cmdSelectWheel,
                      Control::cmdSaveACinLibrary, Control::cmdAddACtoLibrary, Control::cmdRemoveACfromLibrary,
                      Control::cmdOutputDetails, Control::cmdExit, Control::cmdHelp, Control::cmdAbout}) {
        g[c].height = s;
    }

    // A column of buttons inside a frame, 30 twips apart, the first 230 below the frame's top.
    auto stack = [&g](std::initializer_list<Control> buttons) {
        double top = 230;
        for (Control c : buttons) {
            g[c].top = top;
            top = g[c].bottom() + 30;
        }
    };
    Rect& wheels = g[Control::fraEditWheels];
    wheels.top = 70;
    wheels.height = 4 * s + 400;
    stack({Control::cmdAddWheel, Control::cmdRemoveWheel, Control::cmdMoveWheel, Control::cmdSelectWheel});
    Rect& library = g[Control::fraLibraryFunctions];
    library.top = wheels.bottom() + 120;
    library.height = 3 * s + 420;
    stack({Control::cmdSaveACinLibrary, Control::cmdAddACtoLibrary, Control::cmdRemoveACfromLibrary});

    g[Control::cmdOutputDetails].top = library.bottom() + 120;
    g[Control::cmdExit].top = g[Control::cmdOutputDetails].bottom() + 40;
    g[Control::cmdHelp].top = g[Control::cmdAbout].top = g[Control::cmdExit].bottom() + 40;
    placeHelpAndAbout(g);
}

void LayoutMainWindow(MainFrameGeometry& g) {
    const MainLayoutReference& r = g.reference;
    auto ref = [&r](Control c) -> const Rect& { return r.controls.at(c); };

    if (g.width <= g.toTwips(kMinimumWidthPixels)) g.width = g.toTwips(kMinimumWidthPixels);
    if (g.height <= g.toTwips(kMinimumHeightPixels)) g.height = g.toTwips(kMinimumHeightPixels);
    const double dy = g.height - r.height;
    const double dx = g.width - r.width;
    // Narrower than designed: the grids keep their distance from the right-hand column; wider:
    // they take a quarter of the extra width.
    const double h = r.width > g.width ? dx : dx / 4;

    g[Control::lblMessage].top = ref(Control::lblMessage).top + dy;
    g[Control::picGear].height = ref(Control::picGear).height + dy;
    g[Control::picGear].width = ref(Control::picGear).width + dx;
    for (Control c : {Control::fraEditWheels, Control::fraLibraryFunctions, Control::cmdOutputDetails, Control::cmdExit}) {
        g[c].left = ref(c).left + dx;
    }
    placeHelpAndAbout(g);

    for (Control c : {Control::cmdACNFlexCompute, Control::cmdACNRigidCompute, Control::grdParms, Control::grdOutput}) {
        g[c].left = ref(c).left + h;
        g[c].top = ref(c).top + dy;
    }
    placeUnderRunButtons(g, 1.25, 1.05);
    // The progress bar and its label go with the run buttons, so that they never stay behind
    // over the gear plot when the grids move.
    placeProgressBar(g);

    Rect& list = g[Control::lstLibFile];
    const Rect& parms = g[Control::grdParms];
    list.height = parms.left >= list.right() ? ref(Control::lstLibFile).height + dy
                                             : parms.top - list.top - g[Control::lblMessage].height;

    const Rect& flex = g[Control::cmdACNFlexCompute];
    const Rect& rigid = g[Control::cmdACNRigidCompute];
    Rect& metric = g[Control::chkUnitsConversion];
    metric.left = rigid.left + 300;
    metric.top = rigid.top - 1.1 * metric.height;
    Rect& alphas = g[Control::chkNew06Alphas];
    alphas.left = flex.left + 100;
    alphas.width = 1250;
    alphas.top = flex.top - 1.1 * alphas.height;
    for (Control c : {Control::lblXcoord, Control::lblYcoord, Control::lblXSelected, Control::lblYSelected}) g[c].top = 20;

    DetailsWindowSizes& t = g.detailsTarget;
    t.height = r.details.height + dy;
    t.txtOutputHeight = r.details.txtOutputHeight + dy;
    t.picAlphaCurvesHeight = r.details.picAlphaCurvesHeight + dy;
    t.width = dx > 0 ? r.details.width + dx : r.details.width;
    t.txtOutputWidth = dx > 0 ? r.details.txtOutputWidth + dx : r.details.txtOutputWidth;
    t.picAlphaCurvesWidth = dx > 0 ? r.details.picAlphaCurvesWidth + dx : r.details.picAlphaCurvesWidth;
}

}  // namespace dunaro
