#pragma once

#include "core/review/classentry.h"
#include "core/review/classfilter.h"
#include "core/review/classlistmodel.h"
#include "core/review/commandstate.h"
#include "core/review/displayoptions.h"
#include "core/review/partialdefinition.h"
#include "core/review/subcategoryfilter.h"

#include <QColor>
#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <functional>

class ClassCombinationChooser;
class ClassCombinationDialog;
class Clock;
class Dialogs;
class HelpEngine;
class PrintedSurface;
class QuizView;
class ReviewMenuBar;
class Random;
class TermDatabase;
struct Session;

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStyle;
class QTimer;
class QDragEnterEvent;
class QDropEvent;
class QMimeData;

// The main window: the menu bar from which every feature is reached, and the surface on which
// terms are reviewed and quizzes run. The window owns its controls and menu items (they carry
// their form names as member and objectName); other parts of the program ask it by intent,
// hear the menu commands they answer as signals, and run a quiz through quizView().
class ReviewWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The outer size the window cannot be made smaller than: 9465 x 5000 twips.
    static constexpr int HelpContext = 10;
    static constexpr int MinimumOuterWidth = 631;
    static constexpr int MinimumOuterHeight = 333;
    // How long an arrow button is held before it starts repeating.
    static constexpr qint64 RepeatDelayMilliseconds = 400;

    // `clock` measures how long an arrow button is held.
    ReviewWindow(TermDatabase &database, Session &session, Dialogs &dialogs, Clock &clock,
                 QWidget *parent = nullptr);
    ~ReviewWindow() override;

    // The window's part of program start: no database, controls hidden, welcome text printed.
    void startUp();

    void HideQuizControls();
    void setNoDatabaseMenuState();
    // Switches the window to review; does nothing while the database holds no term.
    void EnterDrillMode();
    // The mode label from the class list's selection.
    void UpdateModeLabel();
    // "&Drill Terms".
    void DrillTerms();
    // A new database is coming: the Subcategories menu and the missed-terms item start over.
    void resetSubcategoryMenu();
    // The Subcategories menu from the subcategory table; with subcategories the filter starts
    // over at "&All Categories". Without, the menu is off and the filter back at everything, so
    // a database with an empty subcategories section is never drawn under a stale filter.
    void BuildSubcategoryMenu();
    // Every class list from the term table (ClassListModel::build); the filter returns to
    // "[ All Classes ]".
    void BuildClassLists();
    int DistinctClassCount() const { return m_classLists.DistinctClassCount(); }
    // The program's class lists, this window's class filter among them.
    ClassListModel &classLists() { return m_classLists; }
    ClassCombinationChooser &classCombination() { return *m_classCombination; }
    // Built on first use, with the classes of the last BuildClassLists, and kept.
    ClassCombinationDialog &classCombinationDialog();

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

    // The menu and list state the display and the navigation follow.
    DisplayOptions displayOptions() const;
    SubcategoryFilter subcategoryFilter() const;
    ClassFilter classFilter() const;

    // One step of the "<----" and "---->" buttons (and the arrow keys).
    void stepBack();
    void stepNext();
    // True from an arrow button's press until its release.
    bool arrowHeld() const { return m_arrowHeld; }

    // Places every control for the current size, hidden ones included, so that they are in
    // place when shown, and keeps the window at its minimum size.
    void LayoutReviewWindow();

    void SetBackgroundColour(const QColor &colour);
    QColor backgroundColour() const { return m_backgroundColour; }

    // The missed-terms review is on while "Show Only Recently &Missed Terms" is checked: every
    // movement goes to the terms missed in the last quiz. It starts at FirstMissedTerm when
    // entered from the menu.
    bool missedTermsReview() const;
    void setFirstMissedTerm(int term) { m_firstMissedTerm = term; }
    int FirstMissedTerm() const { return m_firstMissedTerm; }

    // Wrong answers of the last quiz: the missed-terms review is offered only after a miss.
    void setLastQuizWrongCount(int wrongCount) { m_lastQuizWrongCount = wrongCount; }
    int lastQuizWrongCount() const { return m_lastQuizWrongCount; }

    // Text printed on the window's surface.
    void printLines(const QStringList &lines);
    void clearPrintedText();
    QStringList printedLines() const;

    // Four captions, most recent first; an empty caption hides its item.
    void setRecentFileItems(const QStringList &captions);

    // The menus while a quiz runs: File, Edit and Learn off but "E&xit" and "&End Quiz".
    void setQuizMenuState();
    // The menus while a test file is written: as in a quiz, but with "&End Quiz" off too, so
    // nothing ends the writing half-way.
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

    // The class filter's position in the class lists.
    int classFilterPosition() const;
    // Redraws CurrentTerm and moves the scroll bar's thumb to it.
    void goToCurrentTerm();
    // The caption's text colour until the next redraw sets it back to black.
    void setCaptionColour(const QColor &colour);
    // The focus to the "---->" button.
    void focusNext();
    // The definition box's text as it is shown, lines broken at "\n".
    QString shownDefinition() const;
    // Focuses the definition box and selects `length` characters from `from`.
    void selectDefinitionText(int from, int length);
    // The definition box's cursor back to its start, nothing selected, the focus where it was.
    void moveDefinitionCursorToStart();

    // The quiz's part of the window: questions, answers, score and progress.
    QuizView &quizView() { return *m_quizView; }

    // Asked before the window closes; returning false keeps it open.
    void setCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }
    void setHelpEngine(HelpEngine *helpEngine) { m_helpEngine = helpEngine; }
    // Ends the program for "E&xit", which has asked its questions already.
    void endProgram();
    // The Learn menu's study history items, hidden while the program keeps no history.
    void showStudyHistoryItems();
    void setDueReviewCaption(const QString &caption);

signals:
    void backgroundColourChanged(const QColor &colour);
    // "Show Term &Class" or "&Space Between Definitions" changed while the session is in a
    // fill-in or select-the-term quiz: the quiz redraws its question.
    void quizRedrawWanted();
    // The menu commands that other parts of the program answer.
    void loadDatabaseChosen();
    void newDatabaseChosen();
    void saveDatabaseChosen();
    void saveDatabaseAsChosen();
    void importChosen();
    void exportChosen();
    // One of the four recent-file items, 0 for the most recent.
    void recentFileChosen(int position);
    void exitChosen();
    void studyFileChosen();
    void testFileChosen();
    void editDatabaseChosen();
    void findChosen();
    void findNextChosen();
    void fillInQuizChosen();
    void selectTermQuizChosen();
    void selectDefinitionQuizChosen();
    void endQuizChosen();
    // "Review &Due Terms" and "Study &History...", and the Learn menu opening (the number due
    // is brought up to date then).
    void dueReviewChosen();
    void statisticsChosen();
    void studyHistoryChosen();
    void learnMenuAboutToShow();
    // A double-click in the definition box while the database holds a term.
    void definitionDoubleClicked();
    // A database file was dropped on the window while a database may be loaded.
    void databaseFileDropped(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The one local .dtb file a drop carries, while "&Load Database..." may be chosen.
    std::optional<QString> droppedDatabase(const QMimeData *dropped) const;

    // The quiz view works the quiz's controls of this window.
    friend class QuizView;

    // Controls.
    QLabel *Label1 = nullptr;
    QPlainTextEdit *Text2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label13 = nullptr;
    QLabel *Label14 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option3 = nullptr;
    QLabel *Label22 = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command5 = nullptr;
    QFrame *Line1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command4 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QRadioButton *Option4 = nullptr;
    QRadioButton *Option5 = nullptr;
    QRadioButton *Option6 = nullptr;
    QRadioButton *Option7 = nullptr;
    QRadioButton *Option8 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label15 = nullptr;
    QLabel *Label16 = nullptr;
    QLabel *Label17 = nullptr;
    QLabel *Label18 = nullptr;
    QLabel *Label19 = nullptr;
    QLabel *Label20 = nullptr;
    QLabel *Label21 = nullptr;
    QFrame *Shape1 = nullptr;
    QFrame *Shape2 = nullptr;

    void createControls();
    // The menu commands and the definition box's double-click, passed on as signals.
    void connectCommandSignals();
    // The menus of File, Edit and Learn and the display items for the program's state.
    void setProgramState(ProgramState state);
    void applyCommandState();
    void connectReviewControls();
    void placeControls();
    void setDisplayFontSize(qreal pointSize);
    void showAbout();

    enum class Direction { Back, Next };
    // Where a step in that direction leads under the class filter.
    int stepTarget(Direction direction) const;
    void step(Direction direction);
    // A repeated step while an arrow button is held: the scroll bar redraws the term.
    void repeatStep(Direction direction);
    void arrowPressed(Direction direction);
    void arrowReleased();
    void repeatTick();
    void scrollBarDragged(int value);
    void scrollBarChanged(int value);
    void setScrollBarValue(int value);
    // The class list's own handling of a choice, by the user or by the program.
    void classFilterChosen(int position);
    void selectClassPosition(int position);
    // The part of a class choice that may move the term; false when the term stays.
    bool classChoiceMovesTerm(int position);
    // The missed-terms review after a quiz, on when `missed`: its menu item, the scroll bar's
    // large step, the exit button and the class list that the review takes away.
    void showMissedTermsReview(bool missed);
    void setMissedTermsReview(bool on);
    void missedTermsItemChosen();
    void exitMissedTermsReview();
    void showOptionChosen(QRadioButton *option);
    void displayOptionsChosen(const DisplayOptions &options);
    void setSubcategoryFilter(const SubcategoryFilter &filter);
    void allCategoriesChosen();
    void filterItemChosen(int filterItem);
    bool redrawsOnFilterChange() const;

    // The class filter's rows from the class lists.
    void showClassFilterRows();

    ReviewMenuBar *m_menuBar = nullptr;
    ProgramState m_programState = ProgramState::NoDatabase;
    bool m_missedTermsOffered = false;
    bool m_displayItemsLocked = false;
    DisplayOptions m_displayOptions;
    SubcategoryFilter m_subcategoryFilter;
    bool m_missedTermsReview = false;

    TermDatabase &m_database;
    Session &m_session;
    Dialogs &m_dialogs;
    Clock &m_clock;
    ClassListModel m_classLists;
    ClassCombinationChooser *m_classCombination = nullptr;
    int m_firstMissedTerm = 1;
    QString m_definitionText;
    PartialDefinition m_partialDefinition;
    QTimer *m_repeatTimer = nullptr;
    bool m_arrowHeld = false;
    bool m_repeating = false;
    Direction m_heldDirection = Direction::Next;
    QPushButton *m_heldButton = nullptr;
    qint64 m_arrowPressedAt = 0;
    PrintedSurface *m_surface = nullptr;
    QuizView *m_quizView = nullptr;
    QStyle *m_frameStyle = nullptr;
    QColor m_backgroundColour;
    int m_lastQuizWrongCount = 0;
    bool m_keyPreview = false;
    bool m_endingProgram = false;
    std::function<bool()> m_closeGuard;
    HelpEngine *m_helpEngine = nullptr;
};
