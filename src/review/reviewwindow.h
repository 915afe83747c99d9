#pragma once

#include <QColor>
#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>

class Dialogs;
class HelpEngine;
class PrintedSurface;
class TermDatabase;

class QAction;
class QActionGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStyle;

// The main window: the menu bar from which every feature is reached, and the surface on which
// terms are reviewed and quizzes run. Controls and menu items carry their form names as member
// and objectName, so every feature finds them by the same name.
class ReviewWindow : public QMainWindow
{
    Q_OBJECT

public:
    ReviewWindow(TermDatabase &database, Dialogs &dialogs, QWidget *parent = nullptr);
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

    void SetBackgroundColour(const QColor &colour);
    QColor backgroundColour() const { return m_backgroundColour; }

    // Wrong answers of the last quiz: the missed-terms review is offered only after a miss.
    void setLastQuizWrongCount(int wrongCount) { m_lastQuizWrongCount = wrongCount; }
    int lastQuizWrongCount() const { return m_lastQuizWrongCount; }

    // Text printed on the window's surface.
    void printLines(const QStringList &lines);
    void clearPrintedText();
    QStringList printedLines() const;

    // Four captions, most recent first; an empty caption hides its item.
    void setRecentFileItems(const QStringList &captions);
    std::array<QAction *, 4> recentFileItems() const;
    std::array<QAction *, 10> subcategoryItems() const;

    // Asked before the window closes; returning false keeps it open.
    void setCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }
    void setHelpEngine(HelpEngine *helpEngine) { m_helpEngine = helpEngine; }
    // Ends the program for "E&xit", which has asked its questions already.
    void endProgram();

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

    // Menus and their items.
    QMenu *mnu_File = nullptr;
    QAction *mnu_FileLoad = nullptr;
    QAction *mnu_FileNew = nullptr;
    QAction *mnu_FileSave = nullptr;
    QAction *mnu_FileSaveAs = nullptr;
    QAction *mnu_FileStudy = nullptr;
    QAction *mnu_FileTest = nullptr;
    QAction *mnu_FileRecent1 = nullptr;
    QAction *mnu_FileRecent2 = nullptr;
    QAction *mnu_FileRecent3 = nullptr;
    QAction *mnu_FileRecent4 = nullptr;
    QAction *mnu_FileRecentBar = nullptr;
    QAction *mnu_FileExit = nullptr;

    QMenu *mnu_Edit = nullptr;
    QAction *mnu_EditDatabase = nullptr;
    QAction *mnu_EditFind = nullptr;
    QAction *mnu_EditFindNext = nullptr;

    QMenu *mnu_Learn = nullptr;
    QAction *mnu_Drill = nullptr;
    QAction *mnu_TermsMissed = nullptr;
    QAction *mnu_FillIn = nullptr;
    QAction *mnu_SelectTerm = nullptr;
    QAction *mnu_SelectDefinition = nullptr;
    QAction *mnu_EndQuiz = nullptr;

    QMenu *mnu_Subs = nullptr;
    QAction *mnu_SubAll = nullptr;
    QAction *mnu_subbar1 = nullptr;
    QAction *mnu_SubClass = nullptr;
    QAction *mnu_sub1 = nullptr;
    QAction *mnu_sub2 = nullptr;
    QAction *mnu_sub3 = nullptr;
    QAction *mnu_sub4 = nullptr;
    QAction *mnu_sub5 = nullptr;
    QAction *mnu_sub6 = nullptr;
    QAction *mnu_sub7 = nullptr;
    QAction *mnu_sub8 = nullptr;
    QAction *mnu_sub9 = nullptr;
    QAction *mnu_sub10 = nullptr;
    QAction *mnu_subother = nullptr;

    QMenu *mnu_Options = nullptr;
    QAction *mnu_ShowClass = nullptr;
    QAction *mnu_Space = nullptr;
    QAction *mnu_SubLabel = nullptr;
    QAction *mnu_SubUpper = nullptr;
    QMenu *mnu_Color = nullptr;
    QAction *mnu_ColorWhite = nullptr;
    QAction *mnu_ColorLtGray = nullptr;
    QAction *mnu_ColorDkGray = nullptr;
    QAction *mnu_ColorDkBlue = nullptr;
    QAction *mnu_ColorSystem = nullptr;
    QMenu *mnu_FontSize = nullptr;
    QAction *mnu_Font8 = nullptr;
    QAction *mnu_Font10 = nullptr;
    QAction *mnu_Font12 = nullptr;

    QMenu *mnu_Help = nullptr;
    QAction *mnu_HelpContents = nullptr;
    QAction *mnu_About = nullptr;

signals:
    void backgroundColourChanged(const QColor &colour);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    void createMenus();
    void connectOwnItems();
    // Places every control for the current size, hidden ones included, so that they are in
    // place when shown.
    void placeControls();
    // The Subcategories menu for the open database's subcategory table.
    void buildSubcategoryMenu();
    void centreOnScreen();
    void setDisplayFontSize(qreal pointSize);
    void showAbout();

    TermDatabase &m_database;
    Dialogs &m_dialogs;
    PrintedSurface *m_surface = nullptr;
    QStyle *m_frameStyle = nullptr;
    QActionGroup *m_colourItems = nullptr;
    QActionGroup *m_fontSizeItems = nullptr;
    QColor m_backgroundColour;
    int m_lastQuizWrongCount = 0;
    bool m_keyPreview = false;
    bool m_endingProgram = false;
    std::function<bool()> m_closeGuard;
    HelpEngine *m_helpEngine = nullptr;
};
