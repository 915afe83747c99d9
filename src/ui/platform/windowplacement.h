#pragma once

class QWidget;

// Where windows open.
namespace WindowPlacement {

// Centres `window`, frame and all, on the available area of its parent's screen (its own when
// it has no parent), so no panel of the desktop covers it. A window larger than that area keeps
// its title bar on it.
void centreOnScreen(QWidget &window);
// Moves `window`, and makes it smaller where it must (never below its minimum size), so that its
// frame, title bar included, lies on the available area of its screen. Right only once the
// desktop has framed the window: FrameKeeper calls it when a window is first on the screen.
void keepFrameOnScreen(QWidget &window);

}
