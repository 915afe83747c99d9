#pragma once

#include "core/database/termrecord.h"
#include "core/editor/editormessage.h"
#include "core/editor/editorscreen.h"
#include "core/editor/editorsession.h"
#include "core/editor/editorstate.h"
#include "ui/editor/factrows.h"

#include <QColor>
#include <QDialog>
#include <QString>

#include <array>

class Dialogs;
class EditorMenus;
class FactBuffer;
class FileCommands;
class HelpEngine;
class ReviewWindow;
class SubcategoryManagerDialog;
class TermDatabase;
struct Session;

class QComboBox;
class QFrame;
class QLabel;
class QScrollBar;

// The database editor, frm_edit2: terms are created, named, re-classed, copied and deleted
// here, and their facts typed into seven fact rows that form a window over the working copy
// of the facts of the term on screen. It edits the open database in place. It is shown
// modally from the review window and hidden, never destroyed, between uses, so its state, its
// lists and its options last for the rest of the run. Controls and menu items carry their form
// names as objectName ("Combo1" is the term box); the rows are "Text1(0)" to "Text1(6)" and so on.
class EditorWindow : public QDialog, private EditorScreen
{
    Q_OBJECT

public:
    static constexpr int FactRowCount = FactRows::RowCount;
    // The outer size the window cannot be made smaller than: 8160 x 6105 twips.
    static constexpr int MinimumOuterWidth = 544;
    static constexpr int MinimumOuterHeight = 407;
    static constexpr int HelpContext = 410;

    // Takes the review window's background colour and follows it. `factBuffer` belongs to the
    // program: it outlives the editor and every change of database.
    EditorWindow(TermDatabase &database, Session &session, Dialogs &dialogs, FactBuffer &factBuffer,
                 ReviewWindow &window, FileCommands &fileCommands, QWidget *parent = nullptr);
    ~EditorWindow() override;

    // "&Edit Database": prepares the editor for the open database and shows it modally.
    void EditDatabase();
    // "&Create New Database", once the database has been emptied.
    void EditNewDatabase();
    // A double-click on the review window's definition box: the editor, or a notice while a
    // quiz runs.
    void definitionDoubleClicked();

    const EditorState &state() const { return m_editing.state(); }
    void setHelpEngine(HelpEngine *helpEngine);

public slots:
    // The window has no close box and Escape does not close it: only "&Close Edit Window" does.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

signals:
    // A term got another name or class; before and after as the table held them.
    void termRenamed(const TermRecord &before, const TermRecord &after);

private:
    void createControls();
    void createMenus();
    void connectControls();
    void placeControls(int width, int height);

    void OpenEditor();
    void StoreEditorTerm();
    void RefreshEditorSubcategoryLists();

    // Term commands.
    void CreateNewTerm();
    void CopyToNewTerm();
    void DeleteTerm();
    void EnterFileDescription();
    void Save();
    void SaveAs();
    void CloseEditWindow();

    // Opens the fact menu at a point of the screen.
    void showFactMenu(const QPoint &globalPosition);

    void ShowSubcategoryManager();
    void setFactFontSize(int points);
    // The resize rules: the window's controls follow its size and as many fact rows show as fit.
    void LayoutEditorWindow();
    void setBackgroundColour(const QColor &colour);

    // The two scroll bars.
    void termScrollMoved(int value);
    void factScrollMoved(int value);

    // Keys and focus of the term, class and fact boxes.
    void termBoxEnter();
    void termBoxLeft();
    void classBoxEnter();
    void factBoxEntered(int row, Qt::FocusReason reason);
    bool menuKeyWins(QObject *watched, const QKeyEvent *key) const;
    void guardLineText(QComboBox *box, QString &accepted, const QString &text);
    std::optional<EditorMessage> lineTextProblem(const QComboBox *box, const QString &text) const;
    std::optional<EditorMessage> factEditProblem(const QString &text) const;

    int factRowOf(const QObject *watched) const;
    int focusedFactRow() const override;
    void rebuildBufferItems();
    void askForDescription();
    void bringReviewWindowUpToDate();
    void showNoDatabase();
    void tell(const EditorMessage &message) override;

    // EditorScreen: what the session shows and reads.
    QString termText() const override;
    void setTermText(const QString &text) override;
    int selectedTermRow() const override;
    void selectTermRow(int row) override;
    void showTermRows(const QStringList &names) override;
    void insertTermRow(int row, const QString &name) override;
    void removeTermRow(int row) override;
    void focusTermBox() override;
    void leaveRefusedClassBox() override;
    QString classText() const override;
    void setClassText(const QString &text) override;
    void showClassList(const QStringList &classes) override;
    void setTermScrollValue(int value) override;
    void setTermScrollRange(int maximum, bool enabled) override;
    void setTermScrollEnabled(bool enabled) override;
    void showFactRows(const FactSlots &factSlots, int offset) override;
    void storeFactRows(FactSlots &factSlots, int offset) const override;
    void clearFactRows() override;
    void showSubcategoryLists() override;
    void setUpFactScrollBar(int factCount) override;
    int factScrollValue() const override;
    int factScrollMaximum() const override;
    bool factScrollEnabled() const override;
    void setFactScrollValue(int value) override;
    void setFactScrollMaximum(int maximum) override;
    void setFactScrollEnabled(bool enabled) override;
    void focusFactRow(int row) override;
    QString factRowText(int row) const override;
    QString factRowCode(int row) const override;
    void pasteIntoFactRow(int row, const QString &text, const QString &code) override;
    void clearFactText(int row) override;
    void clearFactRow(int row) override;
    void showFactBuffer() override;

    TermDatabase &m_database;
    Session &m_session;
    Dialogs &m_dialogs;
    FactBuffer &m_buffer;
    ReviewWindow &m_window;
    FileCommands &m_fileCommands;
    HelpEngine *m_helpEngine = nullptr;
    SubcategoryManagerDialog *m_subcategoryManager = nullptr;
    QWidget *m_surface = nullptr;
    QScrollBar *m_termScroll = nullptr;
    QLabel *m_termLabel = nullptr;
    QComboBox *m_termBox = nullptr;
    QLabel *m_classLabel = nullptr;
    QComboBox *m_classBox = nullptr;
    QScrollBar *m_factScroll = nullptr;
    FactRows *m_factRows = nullptr;
    // The frame around the fact rows.
    QFrame *m_topLine = nullptr;
    QFrame *m_bottomLine = nullptr;
    QFrame *m_rightLine = nullptr;
    EditorMenus *m_menus = nullptr;
    EditorSession m_editing;
    // The session's state, which the window's rules for keys and rows read.
    EditorState &m_state;
    QString m_acceptedTermText;
    QString m_acceptedClassText;
    bool m_termScrollFromCode = false;
    bool m_centred = false;
    // Set while a refused term command moves the focus off an emptied class box, which must
    // not be stored (and refused a second time) on the way out.
    bool m_leavingRefusedClassBox = false;
};
