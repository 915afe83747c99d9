#pragma once

#include "core/review/commandstate.h"
#include "core/review/reviewmenus.h"
#include "core/review/reviewpresenter.h"
#include "core/review/reviewscreen.h"

#include <QString>
#include <QStringList>

#include <functional>

// A review window without widgets: it keeps what the presenter shows, and its term scroll bar
// behaves as the window's does. A value the bar did not have, set by the program or the user,
// comes back through ReviewPresenter::scrollBarChanged; values stay in 1 to the maximum.
class FakeReviewScreen : public ReviewScreen, public ReviewMenus
{
public:
    explicit FakeReviewScreen(ReviewPresenter &review)
        : m_review(review)
    {
        review.setScreen(this, this);
    }
    ~FakeReviewScreen() override { m_review.setScreen(nullptr, nullptr); }

    // The user moves the scroll bar: an arrow or the trough, or a drag released at `value`.
    void userMovesScrollBar(int value) { setScrollValue(value, true); }
    // One click in the trough, a page towards `forward`.
    void userPagesScrollBar(bool forward) { userMovesScrollBar(scrollValue + (forward ? scrollPageStep : -scrollPageStep)); }

    void showWindowCaption(const QString &text) override { windowCaption = text; }
    void printLines(const QStringList &lines) override { printed += lines; }
    void clearPrintedText() override { printed.clear(); }
    void paintNow() override { ++paints; }
    void hideQuizControls() override { reviewControlsShown = false; }
    void showReviewControls() override { reviewControlsShown = true; }
    void focusClassFilter() override {}
    void showTermCaption(const QString &text) override { caption = text; }
    void resetCaptionColour() override {}
    void showDefinition(const QString &text) override { definition = text; }
    void showModeLabel(const QString &text) override { modeLabel = text; }
    void setMoreInfoEnabled(bool enabled) override { moreInfoEnabled = enabled; }
    void showShowChoice(ShowChoice choice) override { showChoice = choice; }
    void setScrollBarMaximum(int maximum) override
    {
        scrollMaximum = maximum;
        setScrollValue(scrollValue, true);
    }
    void moveScrollBar(int term) override { setScrollValue(term, true); }
    void putScrollBarBack(int term) override { setScrollValue(term, false); }
    void setScrollBarPageStep(int step) override { scrollPageStep = step; }
    void showMissedTermsControls(bool on) override { missedTermsControls = on; }
    void showClassFilterPosition(int position) override { classFilterPosition = position; }
    void chooseClassCombination() override
    {
        if (onClassCombination)
            onClassCombination();
    }

    void showCommandState(const CommandState &state) override { commands = state; }
    void showDisplayOptions(const DisplayOptions &options) override { displayOptions = options; }
    void showSubcategoryFilter(const SubcategoryFilter &filter) override { subcategoryFilter = filter; }
    void showMissedTermsMark(bool on) override { missedTermsMark = on; }
    void hideSubcategoryItems() override { subcategoryItems.clear(); }
    void clearSubcategoryItems() override { subcategoryItems.clear(); }
    void showSubcategoryItems(const QStringList &names) override { subcategoryItems = names; }

    QString windowCaption;
    int paints = 0;
    QStringList printed;
    bool reviewControlsShown = false;
    QString caption;
    QString definition;
    QString modeLabel;
    bool moreInfoEnabled = false;
    ShowChoice showChoice = ShowChoice::Both;
    int scrollMaximum = 1;
    int scrollValue = 1;
    int scrollPageStep = 5;
    bool missedTermsControls = false;
    int classFilterPosition = 0;
    // Runs in place of the class combination dialog.
    std::function<void()> onClassCombination;

    CommandState commands;
    DisplayOptions displayOptions;
    SubcategoryFilter subcategoryFilter;
    bool missedTermsMark = false;
    QStringList subcategoryItems;

private:
    void setScrollValue(int value, bool told)
    {
        const int bounded = qBound(1, value, qMax(1, scrollMaximum));
        if (bounded == scrollValue)
            return;
        scrollValue = bounded;
        if (told)
            m_review.scrollBarChanged(bounded);
    }

    ReviewPresenter &m_review;
};
