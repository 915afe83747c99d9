#pragma once

#include <QString>
#include <QStringList>

// The review window's "Show" frame: the term's name, its definition, or both.
enum class ShowChoice { Term, Definition, Both };

// What the review presenter shows in the review window's controls, and the one question it
// asks; the window implements it, its menu bar the ReviewMenus. Every call takes effect at once,
// before it returns.
class ReviewScreen
{
public:
    virtual ~ReviewScreen() = default;

    // The window's caption (its title bar).
    virtual void showWindowCaption(const QString &caption) = 0;
    // Lines printed on the window's surface, below those printed so far.
    virtual void printLines(const QStringList &lines) = 0;
    virtual void clearPrintedText() = 0;
    // Paints what is pending now, before a long task keeps the event loop waiting.
    virtual void paintNow() = 0;

    // Every control of review and quiz hidden.
    virtual void hideQuizControls() = 0;
    // The review's controls shown, the focus on "---->".
    virtual void showReviewControls() = 0;
    virtual void focusClassFilter() = 0;

    // The caption above the definition box; it keeps its colour.
    virtual void showTermCaption(const QString &caption) = 0;
    // The caption in black again, after a hit of a search coloured it.
    virtual void resetCaptionColour() = 0;
    // The definition box's text, lines broken at "\n".
    virtual void showDefinition(const QString &text) = 0;
    virtual void showModeLabel(const QString &text) = 0;
    virtual void setMoreInfoEnabled(bool enabled) = 0;
    virtual void showShowChoice(ShowChoice choice) = 0;

    // The term scroll bar, from 1 to `maximum`; a value beyond it comes back to it through
    // scrollBarChanged().
    virtual void setScrollBarMaximum(int maximum) = 0;
    // The thumb to `term` through the scroll bar's own change handling: a value it did not have
    // comes back through scrollBarChanged().
    virtual void moveScrollBar(int term) = 0;
    // The thumb back to `term`, without telling.
    virtual void putScrollBarBack(int term) = 0;
    virtual void setScrollBarPageStep(int step) = 0;

    // The exit button of the missed-terms review shown, and the class filter off, while `on`.
    virtual void showMissedTermsControls(bool on) = 0;
    virtual void showClassFilterPosition(int position) = 0;
    // The class combination dialog opened from the class filter, run to its end; how it
    // closed goes to the class lists.
    virtual void chooseClassCombination() = 0;
};
