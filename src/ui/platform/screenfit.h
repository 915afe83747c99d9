#pragma once

class QWidget;

// Windows that open no larger than the screen.
namespace ScreenFit {

// The first time `window` is shown, before it is placed, it is made small enough for it and its
// frame to fit in the available area of its screen, never below its minimum size. Later sizes
// are the user's.
void fitOnFirstShow(QWidget *window);

}
