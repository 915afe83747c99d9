/*
 * Keeps the session's current term, the filters and the program state in step with the screen and
 * the menus. User actions and database or mode signals change the state first, and ShowCurrentTerm
 * then redraws from it. The current term lives in the session and is shared with the quizzes,
 * while the class filter lives in the class list model. Moving the scroll bar from here can come
 * back through scrollBarChanged, so the flags and the current term must be right before the thumb
 * moves. setScreen has to be called before anything here draws.
 */
#include "core/review/reviewpresenter.h"

#include "core/review/classlistmodel.h"
#include "core/review/definitiontext.h"
#include "core/review/missedterms.h"
#include "core/review/termnavigation.h"

#include "core/database/databaseevents.h"
#include "core/database/databasemessages.h"
#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "core/platform/screentext.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The scroll bar's page step in the missed-terms review and out of it.
constexpr int MissedTermsPageStep = 50;
constexpr int ReviewPageStep = 5;

}

ReviewPresenter::ReviewPresenter(TermDatabase &database, DatabaseEvents &events, Session &session,
                                 ClassListModel &classLists, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_events(events)
    , m_session(session)
    , m_classLists(classLists)
{
    // The slots use m_screen and m_menus, which are still null here, so none of these signals may
    // reach the presenter before setScreen.
    connect(&m_classLists, &ClassListModel::filterSelected, this, &ReviewPresenter::selectClassPosition);
    connect(&m_events, &DatabaseEvents::replaced, this, &ReviewPresenter::showReplacedDatabase);
    connect(&m_events, &DatabaseEvents::termsEdited, this, &ReviewPresenter::showEditedTerms);
    connect(&m_events, &DatabaseEvents::closed, this, &ReviewPresenter::showNoDatabase);
    connect(&m_events, &DatabaseEvents::saved, this, &ReviewPresenter::showDatabaseCaption);
    connect(&m_session, &Session::quizModeChanged, this, &ReviewPresenter::quizModeChanged);
}

void ReviewPresenter::startUp()
{
    m_session.setQuizMode(QuizMode::Review);
    HideQuizControls();
    setNoDatabaseMenuState();
    m_events.setLoaded(false);
    printLines({QString(), QString(), QString(), QString(),
                u"  Vocabrix Version 1.01 (1/97)"_s,
                QString(),
                u"  For Windows '95 (32-bit)"_s,
                QString(),
                QString(), QString(), QString(), QString(),
                u"  Press 'F1' for help on getting started"_s});
    showWindowCaption(u"Vocabrix:  no database loaded"_s);
}

void ReviewPresenter::showWindowCaption(const QString &caption)
{
    m_screen->showWindowCaption(caption);
}

void ReviewPresenter::showDatabaseCaption()
{
    if (m_database.DatabaseFileName.isEmpty())
        showWindowCaption(DatabaseMessages::untitledCaption(m_database.TermCount));
    else
        showWindowCaption(DatabaseMessages::windowCaption(m_database.DatabaseDescription, m_database.DatabaseFileName,
                                                          m_database.TermCount));
}

void ReviewPresenter::showReplacedDatabase()
{
    // Clears the old misses and the missed-terms review first, so nothing that follows can work
    // from the marks of the previous database.
    resetSubcategoryMenu();
    m_session.setQuizMode(QuizMode::Review);
    BuildClassLists();
    BuildSubcategoryMenu();
    // A database being created gets its caption when the editor hands it back.
    if (!m_database.DatabaseFileName.isEmpty() || m_database.TermCount > 0)
        showDatabaseCaption();
}

void ReviewPresenter::showEditedTerms()
{
    showDatabaseCaption();
    // Needed besides DrillTerms, because EnterDrillMode returns early when the editor hands back
    // no terms and would leave the program state as it was.
    setReviewMenuState();
    m_session.setQuizMode(QuizMode::Review);
    BuildClassLists();
    BuildSubcategoryMenu();
    // Comes last because it redraws the term, which needs the class lists and the subcategory
    // filter already rebuilt.
    DrillTerms();
}

void ReviewPresenter::showNoDatabase()
{
    showWindowCaption(u"Vocabrix:  No Database Loaded"_s);
    setNoDatabaseMenuState();
    HideQuizControls();
}

void ReviewPresenter::quizModeChanged(QuizMode mode)
{
    if (mode != QuizMode::Review) {
        // Only the first mode outside review records the position. Going from a set-up on to a
        // quiz must not overwrite it, or a filter change made in between would go unnoticed.
        if (!m_filterPositionOutOfReview)
            m_filterPositionOutOfReview = m_classLists.filterPosition();
        return;
    }
    // The exchange empties the stored position for the next time out of review. Leaving at
    // position 0 and coming back at 3 redraws; coming back at 0 does not.
    const std::optional<int> before = std::exchange(m_filterPositionOutOfReview, std::nullopt);
    if (before && *before != m_classLists.filterPosition())
        ShowCurrentTerm();
}

void ReviewPresenter::printLines(const QStringList &lines)
{
    m_screen->printLines(lines);
}

void ReviewPresenter::clearPrintedText()
{
    m_screen->clearPrintedText();
}

void ReviewPresenter::paintNow()
{
    m_screen->paintNow();
}

void ReviewPresenter::HideQuizControls()
{
    m_screen->hideQuizControls();
}

void ReviewPresenter::setNoDatabaseMenuState()
{
    // Cleared before setProgramState, which sends the menus a command state built from this flag
    // as well.
    m_missedTermsOffered = false;
    setProgramState(ProgramState::NoDatabase);
    m_menus->hideSubcategoryItems();
}

void ReviewPresenter::EnterDrillMode()
{
    if (m_database.TermCount == 0)
        return;
    // Without a miss the missed-terms review stays as offered before.
    if (m_lastQuizWrongCount > 0)
        m_missedTermsOffered = true;
    setProgramState(ProgramState::Review);
    // Also puts the subcategory filter back to its default, so each entry into drill mode drops
    // the choice made before.
    BuildSubcategoryMenu();
    m_screen->setScrollBarMaximum(m_database.TermCount);
    // When this move is reported to scrollBarChanged, the missed-terms review answers it by going
    // to a missed term and putting the thumb back, while the review of all classes goes to term 1.
    m_screen->moveScrollBar(1);
    m_screen->showReviewControls();
    showModeLabel(m_missedTermsReview ? u"Drill Mode (Missed Terms)--"_s : u"Drill Mode (All Terms)--"_s);
}

void ReviewPresenter::UpdateModeLabel()
{
    // Before the lists are built the filter stands on "[ All Classes ]".
    const int position = m_classLists.filterPosition();
    if (position <= ClassListModel::AllClassesPosition)
        showModeLabel(u"Drill Mode (All Classes)--"_s);
    else if (position == ClassListModel::CombinationPosition)
        showModeLabel(u"Drill Mode (Combination of Classes)--"_s);
    else
        showModeLabel(u"Drill Mode (Class:  "_s + ScreenText::cut(m_classLists.classAt(position)) + u")--"_s);
}

void ReviewPresenter::showModeLabel(const QString &text)
{
    m_modeLabel = text;
    m_screen->showModeLabel(text);
}

void ReviewPresenter::DrillTerms()
{
    m_session.setQuizMode(QuizMode::Review);
    m_session.CurrentTerm = 1;
    // Drilling leaves the missed-terms review, before the scroll bar is set back to term 1
    // (the review would turn that into a move to the first missed term).
    setMissedTermsReview(false);
    HideQuizControls();
    // Sets its own mode label, which UpdateModeLabel below replaces with one that follows the
    // class filter.
    EnterDrillMode();
    ShowCurrentTerm();
    m_screen->showMissedTermsControls(false);
    UpdateModeLabel();
    if (m_lastQuizWrongCount > 0) {
        m_missedTermsOffered = true;
        showCommandState();
    }
    selectShowChoice(ShowChoice::Both);
    m_screen->setScrollBarPageStep(ReviewPageStep);
    m_screen->focusClassFilter();
}

void ReviewPresenter::resetSubcategoryMenu()
{
    m_menus->clearSubcategoryItems();
    // The subcategory items lose their marks; "&All Categories" and "&Class" keep theirs until
    // the menu is built for the new database.
    m_subcategoryFilter.Subcategories.fill(false);
    m_subcategoryFilter.Other = false;
    setMissedTermsReview(false);
    m_missedTermsOffered = false;
    showCommandState();
    // The last quiz's misses belong to the database being replaced.
    m_lastQuizWrongCount = 0;
}

void ReviewPresenter::BuildSubcategoryMenu()
{
    // The filter is reset before the items are shown, so the new menu never starts with marks
    // chosen for other subcategories. Nothing is redrawn here; callers do that.
    setSubcategoryFilter(SubcategoryFilter());
    QStringList names;
    for (const SubcategoryRecord &subcategory : std::as_const(m_database.SubcategoryTable))
        names.append(subcategory.Name);
    m_menus->showSubcategoryItems(names);
}

void ReviewPresenter::BuildClassLists()
{
    m_classLists.build(m_database);
    UpdateModeLabel();
}

void ReviewPresenter::ShowCurrentTerm()
{
    const int termCount = m_database.TermCount;
    // Nothing to show: no position is valid.
    if (termCount < 1)
        return;
    // A reference, so a corrected position goes back into the session. It wraps instead of
    // stopping at the ends: with 12 terms, 0 becomes 12 and 13 becomes 1.
    int &current = m_session.CurrentTerm;
    if (current < 1)
        current = termCount;
    if (current > termCount)
        current = 1;

    m_screen->resetCaptionColour();
    m_definitionText.clear();
    // Outside review the caption is left alone, and the "Show" choice has no effect on what is
    // drawn.
    const bool review = reviewing();
    if (review && m_showChoice != ShowChoice::Definition)
        m_screen->showTermCaption(QString::number(current) + u".  "_s
                                  + ScreenText::cut(m_database.TermTable[current].Term));
    // "Term" alone keeps the box as it is; a quiz always builds its definition.
    if (review && m_showChoice == ShowChoice::Term)
        return;
    // The quiz mode is passed along because the definition's layout can depend on it as well as on
    // the options and the filter.
    m_definitionText = DefinitionText::termDefinition(m_database, current, m_displayOptions, m_subcategoryFilter,
                                                      m_session.quizMode());
    writeDefinitionText();
}

void ReviewPresenter::AppendDefinitionLine(QStringView text)
{
    DefinitionText::AppendDefinitionLine(m_definitionText, text, m_displayOptions, m_session.quizMode());
}

void ReviewPresenter::writeDefinitionText()
{
    // The box breaks lines at "\n"; the lines keep their CR LF in the definition text.
    m_screen->showDefinition(ScreenText::cutLines(QString(m_definitionText).replace(u"\r\n"_s, u"\n"_s)));
}

void ReviewPresenter::ShowPartialDefinition(int quizTerm, int hintFactCount, bool showClassFirst, Random &random)
{
    // Appends to m_definitionText without clearing it or writing it to the box. RevealNextFact
    // later adds to the same text, so a ShowCurrentTerm in between would replace the hints shown
    // so far.
    m_partialDefinition.ShowPartialDefinition(m_definitionText, m_database, quizTerm, hintFactCount, showClassFirst,
                                              m_displayOptions, m_session.quizMode(), random);
    m_screen->setMoreInfoEnabled(m_partialDefinition.moreInfoEnabled());
}

void ReviewPresenter::RevealNextFact()
{
    m_partialDefinition.RevealNextFact(m_definitionText, m_database, m_displayOptions, m_session.quizMode());
    m_screen->setMoreInfoEnabled(m_partialDefinition.moreInfoEnabled());
    writeDefinitionText();
}

ClassFilter ReviewPresenter::classFilter() const
{
    return m_classLists.classFilter();
}

CommandState ReviewPresenter::commandState() const
{
    // Put together afresh from three fields on each call. Code that changes one of them has to
    // call showCommandState afterwards, or the menus keep showing the earlier state.
    return CommandState(m_programState, m_missedTermsOffered, m_displayItemsLocked);
}

void ReviewPresenter::stepBack()
{
    step(Direction::Back);
}

void ReviewPresenter::stepNext()
{
    step(Direction::Next);
}

int ReviewPresenter::stepTarget(Direction direction) const
{
    const ClassFilter filter = classFilter();
    const int current = m_session.CurrentTerm;
    const bool next = direction == Direction::Next;
    // The missed-terms review outranks the class filter: while it is on, a step goes to the next
    // missed term whatever its class.
    if (m_missedTermsReview)
        return MissedTerms::StepToMissedTerm(m_database, current, next);
    if (!filter.isAllClasses())
        return next ? TermNavigation::NextInClass(m_database, current, filter)
                    : TermNavigation::PreviousInClass(m_database, current, filter);
    return next ? TermNavigation::StepForward(current, m_database.TermCount)
                : TermNavigation::StepBack(current, m_database.TermCount);
}

void ReviewPresenter::step(Direction direction)
{
    if (m_database.TermCount < 1)
        return;
    m_session.CurrentTerm = stepTarget(direction);
    // Drawn before the thumb moves, since ShowCurrentTerm may still correct the position that the
    // scroll bar is given.
    ShowCurrentTerm();
    m_screen->moveScrollBar(m_session.CurrentTerm);
}

void ReviewPresenter::repeatStep(Direction direction)
{
    if (m_database.TermCount < 1)
        return;
    // Outside the missed-terms review nothing is drawn here. The changed scroll bar value brings
    // the redraw through scrollBarChanged, so drawing here too would do the work twice for each
    // repeat.
    m_session.CurrentTerm = stepTarget(direction);
    // The review of missed terms redraws even when the step stays on the one missed term.
    if (m_missedTermsReview)
        ShowCurrentTerm();
    m_screen->moveScrollBar(m_session.CurrentTerm);
}

void ReviewPresenter::scrollBarDragged(int value)
{
    // Under a filter the thumb may pass over terms that must not be shown, so dragging draws
    // nothing; scrollBarChanged settles the position on release.
    if (m_missedTermsReview || !classFilter().isAllClasses() || m_database.TermCount < 1)
        return;
    // ShowCurrentTerm brings this value into range, so the caption below must index the table with
    // the session's term and not with `value`.
    m_session.CurrentTerm = value;
    ShowCurrentTerm();
    // The caption follows the thumb also while only the definition is shown.
    m_screen->showTermCaption(QString::number(m_session.CurrentTerm) + u".  "_s
                              + ScreenText::cut(m_database.TermTable[m_session.CurrentTerm].Term));
}

void ReviewPresenter::scrollBarChanged(int value)
{
    int &current = m_session.CurrentTerm;
    if (m_missedTermsReview) {
        // To the nearest missed term in the direction of the change.
        current = MissedTerms::scrollBarTarget(m_database, current, value);
        // The thumb is corrected only when it is off the term. With 4 and 9 missed and term 4
        // shown, a change to 5 leads to 9 and the thumb is moved there.
        if (value != current)
            m_screen->putScrollBarBack(current);
    } else if (!classFilter().isAllClasses()) {
        // Under a class filter only the arrows move the review: the thumb goes back.
        if (value != current)
            m_screen->putScrollBarBack(current);
    } else {
        current = value;
    }
    // ShowCurrentTerm writes the caption again unless only the definition is shown. In that case
    // this removes the caption that a drag left behind.
    m_screen->showTermCaption(QString());
    ShowCurrentTerm();
}

void ReviewPresenter::classFilterChosen(int position)
{
    m_classLists.chooseFilterPosition(position);
    // Tests the position the user picked; the check after the dialog reads the model again,
    // because the dialog may have left the filter on another entry.
    if (position == ClassListModel::CombinationPosition && reviewing()) {
        m_screen->chooseClassCombination();
        // A combination of two or more classes: the current term itself is tested first.
        if (m_classLists.filterPosition() == ClassListModel::CombinationPosition)
            m_session.CurrentTerm = TermNavigation::ThisOrNextInClass(m_database, m_session.CurrentTerm,
                                                                       classFilter());
    } else if (!classChoiceMovesTerm(position)) {
        return;
    }
    ShowCurrentTerm();
    m_screen->moveScrollBar(m_session.CurrentTerm);
    UpdateModeLabel();
}

bool ReviewPresenter::classChoiceMovesTerm(int position)
{
    const int current = m_session.CurrentTerm;
    // Guards the table access in the condition below, as the current term may lie outside the
    // table before anything has been drawn.
    const bool currentIsTerm = current >= 1 && current <= m_database.TermCount;
    // Choosing all classes, or the class the current term already has, keeps the term and only
    // changes the label. The caller then skips its redraw.
    if (position <= ClassListModel::AllClassesPosition
        || (position > ClassListModel::CombinationPosition && currentIsTerm
            && m_classLists.classAt(position) == m_database.TermTable[current].Class)) {
        UpdateModeLabel();
        return false;
    }
    // The filter must already stand on the new class here, since the search reads it from the
    // model and not from `position`.
    m_session.CurrentTerm = TermNavigation::NextInClass(m_database, current, classFilter());
    return true;
}

void ReviewPresenter::selectClassPosition(int position)
{
    m_screen->showClassFilterPosition(position);
    // The label is updated only on a true result, because classChoiceMovesTerm has done so itself
    // when it returns false.
    if (classChoiceMovesTerm(position)) {
        ShowCurrentTerm();
        m_screen->moveScrollBar(m_session.CurrentTerm);
        UpdateModeLabel();
    }
}

void ReviewPresenter::showChoiceChosen(ShowChoice choice)
{
    // Stored before the redraw that depends on it. ShowCurrentTerm skips the half that is not
    // wanted and does not empty it, so the caption or the box is cleared by hand first.
    m_showChoice = choice;
    if (choice == ShowChoice::Term)
        m_screen->showDefinition(QString());
    else if (choice == ShowChoice::Definition)
        m_screen->showTermCaption(QString());
    ShowCurrentTerm();
}

void ReviewPresenter::selectShowChoice(ShowChoice choice)
{
    m_screen->showShowChoice(choice);
    // Redrawn only by a change, as by the user's click.
    if (choice != m_showChoice)
        showChoiceChosen(choice);
}

void ReviewPresenter::displayOptionsChosen(const DisplayOptions &options)
{
    const DisplayOptions before = m_displayOptions;
    m_displayOptions = options;
    // Splits layout changes from label changes, because a running quiz has to redraw its own
    // question after a layout change. If both kinds change at once, the layout path covers them.
    const bool layoutChanged = options.ShowTermClass != before.ShowTermClass
                               || options.SpaceBetweenDefinitions != before.SpaceBetweenDefinitions;
    if (!layoutChanged) {
        // A label option: redrawn as a filter change is.
        if (redrawsOnFilterChange())
            ShowCurrentTerm();
        return;
    }
    // In the remaining modes the new options are only stored and take effect the next time a
    // definition is built.
    switch (m_session.quizMode()) {
    case QuizMode::Review:
        ShowCurrentTerm();
        break;
    case QuizMode::FillIn:
    case QuizMode::SelectTerm:
        emit quizRedrawWanted();
        break;
    default:
        break;
    }
}

bool ReviewPresenter::redrawsOnFilterChange() const
{
    const QuizMode mode = m_session.quizMode();
    return mode == QuizMode::Review || mode == QuizMode::FillIn || mode == QuizMode::SelectTerm;
}

void ReviewPresenter::setSubcategoryFilter(const SubcategoryFilter &filter)
{
    // Filter and menu marks change together here, which is why callers edit a copy and pass it in.
    // The redraw stays with the caller, as not every quiz mode allows it.
    m_subcategoryFilter = filter;
    m_menus->showSubcategoryFilter(filter);
}

void ReviewPresenter::allCategoriesChosen()
{
    SubcategoryFilter filter = m_subcategoryFilter;
    filter.chooseAllCategories();
    setSubcategoryFilter(filter);
    if (redrawsOnFilterChange())
        ShowCurrentTerm();
}

void ReviewPresenter::filterItemChosen(int filterItem)
{
    SubcategoryFilter filter = m_subcategoryFilter;
    filter.chooseFilterItem(filterItem);
    setSubcategoryFilter(filter);
    if (redrawsOnFilterChange())
        ShowCurrentTerm();
}

void ReviewPresenter::setMissedTermsReview(bool on)
{
    // Changes only the flag and the menu mark. The mode label, the page step and the exit button
    // are separate, and each caller sets those it needs.
    m_missedTermsReview = on;
    m_menus->showMissedTermsMark(on);
}

void ReviewPresenter::missedTermsItemChosen()
{
    // Switched before the scroll bar moves, since scrollBarChanged decides by this flag whether a
    // value leads to a missed term or is taken as it stands.
    setMissedTermsReview(!m_missedTermsReview);
    if (m_missedTermsReview) {
        // Starts from the term remembered by the last return from a quiz or by setFirstMissedTerm;
        // the table is not searched here.
        m_session.CurrentTerm = m_firstMissedTerm;
        ShowCurrentTerm();
        m_screen->moveScrollBar(m_session.CurrentTerm);
        m_screen->setScrollBarPageStep(MissedTermsPageStep);
        m_screen->showMissedTermsControls(true);
        showModeLabel(u"Drill Mode (Missed Terms)--"_s);
    } else {
        m_session.CurrentTerm = 1;
        ShowCurrentTerm();
        m_screen->moveScrollBar(m_session.CurrentTerm);
        m_screen->setScrollBarPageStep(ReviewPageStep);
        m_screen->showMissedTermsControls(false);
        UpdateModeLabel();
    }
}

void ReviewPresenter::exitMissedTermsReview()
{
    m_screen->showMissedTermsControls(false);
    setMissedTermsReview(false);
    UpdateModeLabel();
}

void ReviewPresenter::setProgramState(ProgramState state)
{
    m_programState = state;
    showCommandState();
}

void ReviewPresenter::showCommandState()
{
    m_menus->showCommandState(commandState());
}

void ReviewPresenter::setQuizMenuState()
{
    setProgramState(ProgramState::Quiz);
}

void ReviewPresenter::setTestFileMenuState()
{
    setProgramState(ProgramState::TestFile);
}

void ReviewPresenter::setReviewMenuState()
{
    // Overwritten both ways, unlike in EnterDrillMode: without a miss the offer is withdrawn here,
    // while there it stays as it was.
    m_missedTermsOffered = m_lastQuizWrongCount > 0;
    setProgramState(ProgramState::Review);
}

void ReviewPresenter::setDisplayItemsEnabled(bool enabled)
{
    // Kept apart from the program state, so the lock lasts through changes of state until this is
    // called again with true.
    m_displayItemsLocked = !enabled;
    showCommandState();
}

void ReviewPresenter::setShowTermClass(bool shown)
{
    m_displayOptions.ShowTermClass = shown;
    m_menus->showDisplayOptions(m_displayOptions);
}

void ReviewPresenter::setMissedTermsReviewOffered(bool offered)
{
    m_missedTermsOffered = offered;
    showCommandState();
}

void ReviewPresenter::withdrawMissedTermsReview()
{
    // The count has to go as well as the flags, or the next EnterDrillMode would offer the review
    // again.
    m_lastQuizWrongCount = 0;
    setMissedTermsReview(false);
    setMissedTermsReviewOffered(false);
}

void ReviewPresenter::showMissedTermsReview(bool missed)
{
    setMissedTermsReview(missed);
    setMissedTermsReviewOffered(missed);
    m_screen->setScrollBarPageStep(missed ? MissedTermsPageStep : ReviewPageStep);
    m_screen->showMissedTermsControls(missed);
}

void ReviewPresenter::returnFromQuiz(int wrongCount)
{
    const bool missed = wrongCount > 0;
    // Stored before EnterDrillMode, which reads it to decide whether the missed-terms review is
    // offered.
    m_lastQuizWrongCount = wrongCount;
    showMissedTermsReview(missed);
    m_session.setQuizMode(QuizMode::Review);

    if (!missed)
        m_session.CurrentTerm = 1;
    // Remembered for the menu item, which can leave this review and enter it again later. Without
    // a miss it is 1.
    m_firstMissedTerm = m_session.CurrentTerm;
    // The range is set before the thumb, so that the first missed term lies within it when the
    // thumb is moved there.
    m_screen->setScrollBarMaximum(m_database.TermCount);
    m_screen->moveScrollBar(m_firstMissedTerm);
    selectShowChoice(ShowChoice::Both);
    // Moves the thumb to 1, which the missed-terms review turns back: with 4 and 9 missed, a
    // change to 1 finds nothing at 1, searches forward and stays on 4.
    EnterDrillMode();
    ShowCurrentTerm();
}

void ReviewPresenter::returnFromTestFile()
{
    HideQuizControls();
    // Cleared before EnterDrillMode, which would otherwise offer the misses of an earlier quiz
    // again.
    m_lastQuizWrongCount = 0;
    // Also out of a missed-terms review that was on when the test file was chosen.
    showMissedTermsReview(false);
    m_firstMissedTerm = 1;
    // The scroll bar over every term, "&End Quiz" off and the other commands on.
    EnterDrillMode();
    // The session's mode is not set here, so the caption is drawn only if the caller has already
    // put the session back in review.
    ShowCurrentTerm();
}

void ReviewPresenter::clearFiltersForSearch()
{
    // May redraw at once with the old filters still on; the redraw at the end shows the final
    // view.
    selectShowChoice(ShowChoice::Both);
    // Out of the missed-terms review, as its exit button leaves it.
    setMissedTermsReview(false);
    m_screen->showMissedTermsControls(false);
    // The search looks at facts without labels; the box then shows them the same way.
    m_displayOptions.LabelSubcategories = false;
    m_menus->showDisplayOptions(m_displayOptions);
    // The model and the screen's list are set separately, so both need the new position to stay in
    // agreement.
    m_classLists.chooseFilterPosition(ClassListModel::AllClassesPosition);
    m_screen->showClassFilterPosition(ClassListModel::AllClassesPosition);
    UpdateModeLabel();
    setSubcategoryFilter(SubcategoryFilter());
    // The box follows the changed menus also when nothing is found.
    ShowCurrentTerm();
}

void ReviewPresenter::goToCurrentTerm()
{
    // Must come before the thumb moves: it brings an out-of-range term back into the table, and
    // the scroll bar then gets the corrected position.
    ShowCurrentTerm();
    m_screen->moveScrollBar(m_session.CurrentTerm);
}

bool ReviewPresenter::reviewing() const
{
    return m_session.quizMode() == QuizMode::Review;
}

bool ReviewPresenter::hasTerms() const
{
    return m_database.TermCount > 0;
}

bool ReviewPresenter::takesArrowKeys() const
{
    return m_database.isLoaded() && reviewing();
}
