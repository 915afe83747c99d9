#pragma once

#include "core/editor/factslots.h"

#include <optional>

// What the editor keeps between its steps: the term on screen, the working copy of its facts
// and where the fact rows stand over that copy. It lives as long as the program; the editor
// window is hidden between uses, never destroyed.
struct EditorState
{
    // TermTable position of the term on screen: the term box and the class box store into it.
    int EditorTermIndex = 0;
    // Position of that term's item in the term list.
    int EditorListIndex = 0;
    ::FactSlots FactSlots;
    // TermTable position of the term whose facts FactSlots holds: the facts store into it.
    int FactOwner = 0;
    // The slot the first fact row shows; none until the editor shows its first term.
    std::optional<int> FactOffset;
    // Fact rows the window's height leaves visible, 3 to 7.
    int VisibleFactRows = 7;
    // Loading another term's facts first stores the term on screen.
    bool StoreOnSwitch = true;
    // From the end of OpenEditor until the editor closes; nothing is stored while it is false.
    bool EditorActive = false;
    // A new term stands at TermCount and has no name yet.
    bool NewTermPending = false;
    // Value changes of the fact scroll bar are acted on.
    bool ScrollEventsLive = true;
};
