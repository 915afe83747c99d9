#pragma once

#include "core/review/arrowrepeat.h"
#include "core/review/reviewpresenter.h"
#include "core/review/reviewscreen.h"
#include "ui/review/quizview.h"
#include "ui/review/reviewparts.h"

#include <QColor>
#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <optional>

class ClassCombinationChooser;
class Clock;
class Dialogs;
class HelpEngine;
class PrintedSurface;
class ReviewMenuBar;

class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QMimeData;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStyle;
class QTimer;

// The main window: the menu bar from which every feature is reached, and the surface on which
// terms are reviewed and quizzes run. It builds and lays out its controls, shows what its
// review presenter tells it and passes on what the user does; a quiz works its quiz controls
// through quizView(). Every control carries its form name as objectName.
class ReviewWindow : public QMainWindow, private ReviewScreen
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 10;
    // The outer size the window cannot be made smaller than: 9465 x 5000 twips.
    static constexpr int MinimumOuterWidth = 631;
    static constexpr int MinimumOuterHeight = 333;

    // `clock` measures how long an arrow button is held.
    ReviewWindow(ReviewPresenter &review, Dialogs &dialogs, const Clock &clock, QWidget *parent = nullptr);
    ~ReviewWindow() override;

    // The window's part of program start: no database, controls hidden, welcome text printed.
    void startUp();

    ReviewMenuBar &reviewMenuBar() { return *m_menuBar; }
    // The quiz's part of the window: questions, answers, score and progress.
    QuizView &quizView() { return *m_quizView; }
    // The class combination dialog as the class filter and every other class list open it.
    ClassCombinationChooser &classCombination() { return *m_classCombination; }
    // What a quiz and a test file work of the window.
    ReviewParts parts();

    QStringList printedLines() const;

    // Places every control for the current size, hidden ones included, so that they are in
    // place when shown, and keeps the window at its minimum size.
    void LayoutReviewWindow();

    void SetBackgroundColour(const QColor &colour);
    QColor backgroundColour() const { return m_backgroundColour; }

    // True from an arrow button's press until its release.
    bool arrowHeld() const { return m_arrowRepeat.held(); }

    // What a search shows of its hit.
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

    // Asked before the window closes; returning false keeps it open.
    void setCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }
    void setHelpEngine(HelpEngine *helpEngine) { m_helpEngine = helpEngine; }
    // Ends the program for "E&xit", which has asked its questions already.
    void endProgram();

signals:
    void backgroundColourChanged(const QColor &colour);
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
    using Direction = ReviewPresenter::Direction;

    // What the presenter shows.
    void showWindowCaption(const QString &caption) override;
    void printLines(const QStringList &lines) override;
    void clearPrintedText() override;
    void paintNow() override;
    void hideQuizControls() override;
    void showReviewControls() override;
    void focusClassFilter() override;
    void showTermCaption(const QString &caption) override;
    void resetCaptionColour() override;
    void showDefinition(const QString &text) override;
    void showModeLabel(const QString &text) override;
    void setMoreInfoEnabled(bool enabled) override;
    void showShowChoice(ShowChoice choice) override;
    void setScrollBarMaximum(int maximum) override;
    void moveScrollBar(int term) override;
    void putScrollBarBack(int term) override;
    void setScrollBarPageStep(int step) override;
    void showMissedTermsControls(bool on) override;
    void showClassFilterPosition(int position) override;
    void chooseClassCombination() override;

    void createControls();
    void placeControls();
    // The menu items and the controls to what they do.
    void connectMenuBar();
    void connectReviewControls();
    void showClassFilterRows();
    void setDisplayFontSize(qreal pointSize);
    void showAbout();
    // The one local .dtb file a drop carries, while "&Load Database..." may be chosen.
    std::optional<QString> droppedDatabase(const QMimeData *dropped) const;

    void arrowPressed(Direction direction);
    void arrowReleased();
    void repeatTick();

    ReviewPresenter &m_review;
    Dialogs &m_dialogs;

    PrintedSurface *m_surface = nullptr;
    ReviewMenuBar *m_menuBar = nullptr;
    // The review's controls.
    QLabel *m_modeLabel = nullptr;
    QLabel *m_captionLabel = nullptr;
    QPlainTextEdit *m_definitionBox = nullptr;
    QFrame *m_separatorLine = nullptr;
    QLabel *m_backLabel = nullptr;
    QLabel *m_nextLabel = nullptr;
    QPushButton *m_backButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    QScrollBar *m_termScrollBar = nullptr;
    QPushButton *m_exitMissedTermsButton = nullptr;
    QGroupBox *m_showFrame = nullptr;
    QRadioButton *m_showTermOption = nullptr;
    QRadioButton *m_showDefinitionOption = nullptr;
    QRadioButton *m_showBothOption = nullptr;
    QLabel *m_classFilterLabel = nullptr;
    QComboBox *m_classFilter = nullptr;
    QuizControls m_quizControls;
    QuizView *m_quizView = nullptr;
    ClassCombinationChooser *m_classCombination = nullptr;

    ArrowRepeat m_arrowRepeat;
    QTimer *m_repeatTimer = nullptr;
    QPushButton *m_heldButton = nullptr;

    QStyle *m_frameStyle = nullptr;
    QColor m_backgroundColour;
    bool m_keyPreview = false;
    bool m_endingProgram = false;
    std::function<bool()> m_closeGuard;
    HelpEngine *m_helpEngine = nullptr;
};
