#pragma once

#include "core/review/classfilter.h"
#include "core/review/commandstate.h"
#include "core/review/displayoptions.h"
#include "core/review/partialdefinition.h"
#include "core/review/reviewmenus.h"
#include "core/review/reviewscreen.h"
#include "core/review/subcategoryfilter.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class ClassListModel;
class DatabaseEvents;
class Random;
class TermDatabase;
class Session;

// The review of the terms, apart from any window: the term shown (Session::CurrentTerm, kept in
// 1 to TermCount), the "Show" choice, the Options menu's display options and the subcategory
// filter, the missed-terms review with the mode label, how the arrows and the scroll bar move
// through the terms, the menus each state of the program offers, and the ways into review:
// drilling, coming back from a quiz and from a test file. It tells its screen what to show;
// the screen passes on what the user does. When the database is replaced, edited, closed or
// saved, or the quiz mode changes, it brings the screen up to date itself.
class ReviewPresenter : public QObject
{
    Q_OBJECT

public:
    enum class Direction { Back, Next };

    ReviewPresenter(TermDatabase &database, DatabaseEvents &events, Session &session, ClassListModel &classLists,
                    QObject *parent = nullptr);

    // Where the review shows, set before the review is first used.
    void setScreen(ReviewScreen *screen, ReviewMenus *menus)
    {
        m_screen = screen;
        m_menus = menus;
    }

    ClassListModel &classLists() { return m_classLists; }

    // Program start: no database, every control hidden, the welcome text printed.
    void startUp();
    // The caption of the open database: its description, file name and term count.
    void showDatabaseCaption();
    void printLines(const QStringList &lines);
    void clearPrintedText();
    void paintNow();

    void HideQuizControls();
    void setNoDatabaseMenuState();
    // Switches to review; does nothing while the database holds no term.
    void EnterDrillMode();
    // The mode label from the class filter.
    void UpdateModeLabel();
    // "&Drill Terms": term 1 of every term, "Both" shown, out of the missed-terms review.
    void DrillTerms();
    // A new database is coming: the Subcategories menu and the missed-terms review start over.
    void resetSubcategoryMenu();
    // The Subcategories menu from the subcategory table; the filter starts over at "&All
    // Categories". Without subcategories the menu is off, so a database with an empty
    // subcategories section is never drawn under a stale filter.
    void BuildSubcategoryMenu();
    // Every class list from the term table; the class filter returns to "[ All Classes ]".
    void BuildClassLists();

    // Redraws the caption and the definition box for CurrentTerm, first bringing it into range.
    void ShowCurrentTerm();
    // The definition box's text as it is being built; every line ends with CR LF.
    const QString &definitionText() const { return m_definitionText; }
    void clearDefinitionText() { m_definitionText.clear(); }
    void AppendDefinitionLine(QStringView text);
    void writeDefinitionText();
    // Appends the partial definition of a quiz term and sets "More Info" from it; the caller
    // empties the definition text before and writes it after.
    void ShowPartialDefinition(int quizTerm, int hintFactCount, bool showClassFirst, Random &random);
    // "More Info".
    void RevealNextFact();

    DisplayOptions displayOptions() const { return m_displayOptions; }
    SubcategoryFilter subcategoryFilter() const { return m_subcategoryFilter; }
    ClassFilter classFilter() const;
    ShowChoice showChoice() const { return m_showChoice; }
    const QString &modeLabel() const { return m_modeLabel; }
    CommandState commandState() const;

    // What the user does.
    // One step of the "<----" and "---->" buttons (and the arrow keys).
    void stepBack();
    void stepNext();
    // A repeated step while an arrow button is held: the scroll bar redraws the term.
    void repeatStep(Direction direction);
    // The thumb dragged to `value`, not yet released.
    void scrollBarDragged(int value);
    // The scroll bar's value changed to `value`: an arrow, the trough, a released drag, or the
    // program moving it.
    void scrollBarChanged(int value);
    // An entry of the class filter chosen.
    void classFilterChosen(int position);
    void showChoiceChosen(ShowChoice choice);
    // The marks of the Options menu's four display items.
    void displayOptionsChosen(const DisplayOptions &options);
    void allCategoriesChosen();
    void filterItemChosen(int filterItem);
    // "Show Only Recently &Missed Terms" chosen.
    void missedTermsItemChosen();
    // "E&xit Review Missed Terms Mode": the term shown stays, and so does the scroll bar's page
    // step until review is entered again.
    void exitMissedTermsReview();

    // The missed-terms review is on while "Show Only Recently &Missed Terms" is checked: every
    // movement goes to the terms missed in the last quiz. It starts at FirstMissedTerm when
    // entered from the menu.
    bool missedTermsReview() const { return m_missedTermsReview; }
    void setFirstMissedTerm(int term) { m_firstMissedTerm = term; }
    int FirstMissedTerm() const { return m_firstMissedTerm; }
    // Wrong answers of the last quiz: the missed-terms review is offered only after a miss.
    void setLastQuizWrongCount(int wrongCount) { m_lastQuizWrongCount = wrongCount; }
    int lastQuizWrongCount() const { return m_lastQuizWrongCount; }

    // The menus while a quiz runs: File, Edit and Learn off but "E&xit" and "&End Quiz".
    void setQuizMenuState();
    // The menus while a test file is written: as in a quiz, but with "&End Quiz" off too.
    void setTestFileMenuState();
    // The menus of a database in review, as the editor leaves them: every command on, the
    // missed-terms review offered after a miss, "&End Quiz" off.
    void setReviewMenuState();
    // "Show Term &Class", "&Space Between Definitions", the two label options and the items of
    // the Subcategories menu, which a quiz may take away while it runs.
    void setDisplayItemsEnabled(bool enabled);
    // The mark of "Show Term &Class" (a quiz set-up sets it for its partial definitions).
    void setShowTermClass(bool shown);
    // "Show Only Recently &Missed Terms" can be chosen.
    void setMissedTermsReviewOffered(bool offered);
    // A quiz starts: the last quiz's misses are gone, and so is the review of them.
    void withdrawMissedTermsReview();
    // Back to review once a quiz's results are seen: after a miss (`wrongCount` > 0) the
    // missed-terms review from CurrentTerm, which the caller set to the first missed term;
    // otherwise every term from term 1.
    void returnFromQuiz(int wrongCount);
    // Back to the review of all terms once a test file is written: no missed terms to review
    // (a test answers no question), "&End Quiz" off, the term shown redrawn.
    void returnFromTestFile();
    // A search starts from a known view: out of the missed-terms review, every class and
    // subcategory, term and definition shown, facts without labels; the box redrawn.
    void clearFiltersForSearch();
    // Redraws CurrentTerm and moves the scroll bar's thumb to it.
    void goToCurrentTerm();

    // The session is in review (no quiz, set-up or test file).
    bool reviewing() const;
    bool hasTerms() const;
    // The arrow keys step through the terms: a database is loaded and reviewed.
    bool takesArrowKeys() const;

signals:
    // "Show Term &Class" or "&Space Between Definitions" changed while the session is in a
    // fill-in or select-the-term quiz: the quiz redraws its question.
    void quizRedrawWanted();

private:
    void showWindowCaption(const QString &caption);
    // The database was replaced: the review starts over, no misses of an earlier quiz to
    // review, every list and menu built for the new one.
    void showReplacedDatabase();
    // The editor handed the terms back: term 1 in review with every term, "Both" shown.
    void showEditedTerms();
    // No database is left: nothing shown, and the arrow keys step through nothing.
    void showNoDatabase();
    // Back in review from a set-up dialog or a test file: a class combination chosen in a
    // dialog may have moved the class filter meanwhile.
    void quizModeChanged(QuizMode mode);
    // Where a step in that direction leads under the filters.
    int stepTarget(Direction direction) const;
    void step(Direction direction);
    // The program put the class filter on `position`.
    void selectClassPosition(int position);
    // The part of a class choice that may move the term; false when the term stays.
    bool classChoiceMovesTerm(int position);
    // The missed-terms review after a quiz or a test file, on when `missed`: its menu item, the
    // scroll bar's page step, the exit button and the class filter that the review takes away.
    void showMissedTermsReview(bool missed);
    void setMissedTermsReview(bool on);
    void selectShowChoice(ShowChoice choice);
    void setSubcategoryFilter(const SubcategoryFilter &filter);
    void setProgramState(ProgramState state);
    void showCommandState();
    void showModeLabel(const QString &text);
    bool redrawsOnFilterChange() const;

    TermDatabase &m_database;
    DatabaseEvents &m_events;
    Session &m_session;
    ClassListModel &m_classLists;
    ReviewScreen *m_screen = nullptr;
    ReviewMenus *m_menus = nullptr;

    ShowChoice m_showChoice = ShowChoice::Both;
    DisplayOptions m_displayOptions;
    SubcategoryFilter m_subcategoryFilter;
    bool m_missedTermsReview = false;
    int m_firstMissedTerm = 1;
    int m_lastQuizWrongCount = 0;
    QString m_modeLabel;
    QString m_definitionText;
    PartialDefinition m_partialDefinition;

    // The class filter's position when the session left review.
    std::optional<int> m_filterPositionOutOfReview;
    ProgramState m_programState = ProgramState::NoDatabase;
    bool m_missedTermsOffered = false;
    bool m_displayItemsLocked = false;
};
