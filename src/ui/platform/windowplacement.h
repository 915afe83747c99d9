#pragma once

class QWidget;

// Where windows open.
namespace WindowPlacement {

// Centres `window`, frame and all, on the available area of its parent's screen (its own when
// it has no parent), so no panel of the desktop covers it. A window larger than that area keeps
// its title bar on it.
void centreOnScreen(QWidget &window);

}
