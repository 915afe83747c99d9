#pragma once

#include "core/database/termrecord.h"
#include "core/editor/editormessage.h"
#include "core/editor/editorsession.h"
#include "core/editor/editorstate.h"
#include "ui/editor/factrows.h"

#include <QColor>
#include <QDialog>
#include <QString>

#include <memory>

class Dialogs;
class EditorMenus;
class EditorSurface;
class FactBuffer;
class FileCommands;
class HelpEngine;
class DatabaseEvents;
class SubcategoryManagerDialog;
class TermDatabase;
class Session;

class QComboBox;
class QScrollBar;

// The database editor, frm_edit2: terms are created, named, re-classed, copied and deleted
// here, and their facts typed into seven fact rows that form a window over the working copy
// of the facts of the term on screen. It edits the open database in place. It is shown
// modally from the review window and hidden, never destroyed, between uses, so its state, its
// lists and its options last for the rest of the run. Controls and menu items carry their form
// names as objectName ("Combo1" is the term box); the rows are "Text1(0)" to "Text1(6)" and so on.
class EditorWindow : public QDialog
{
    Q_OBJECT

public:
    static constexpr int FactRowCount = FactRows::RowCount;
    // The outer size the window cannot be made smaller than: 8160 x 6105 twips.
    static constexpr int MinimumOuterWidth = 544;
    static constexpr int MinimumOuterHeight = 407;
    static constexpr int HelpContext = 410;

    // `factBuffer` belongs to the program: it outlives the editor and every change of database.
    // Its edits and its close are told through `events`.
    EditorWindow(TermDatabase &database, Session &session, Dialogs &dialogs, FactBuffer &factBuffer,
                 DatabaseEvents &events, FileCommands &fileCommands, QWidget *parent = nullptr);
    ~EditorWindow() override;

    // "&Edit Database": prepares the editor for the open database and shows it modally.
    void EditDatabase();
    // "&Create New Database", once the database has been emptied.
    void EditNewDatabase();
    // A double-click on the review window's definition box: the editor, or a notice while a
    // quiz runs.
    void definitionDoubleClicked();

    // The review window's background colour, which the editor takes and follows.
    void setBackgroundColour(const QColor &colour);

    const EditorState &state() const { return m_editing->state(); }
    void setHelpEngine(HelpEngine *helpEngine);

public slots:
    // Escape does not close the editor: a key pressed by mistake must not end the editing. The
    // close box does what "&Close Edit Window" does.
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

    void OpenEditor();
    void StoreEditorTerm();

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

    void factScrollMoved(int value);

    // Keys and focus of the term, class and fact boxes.
    void factBoxEntered(int row, Qt::FocusReason reason);
    bool menuKeyWins(QObject *watched, const QKeyEvent *key) const;
    void guardLineText(QComboBox *box, QString &accepted, const QString &text);
    std::optional<EditorMessage> lineTextProblem(const QComboBox *box, const QString &text) const;
    std::optional<EditorMessage> factEditProblem(const QString &text) const;

    int factRowOf(const QObject *watched) const;
    int focusedFactRow() const;
    void rebuildBufferItems();
    void askForDescription();
    void tell(const EditorMessage &message);

    TermDatabase &m_database;
    Dialogs &m_dialogs;
    FactBuffer &m_buffer;
    DatabaseEvents &m_events;
    FileCommands &m_fileCommands;
    HelpEngine *m_helpEngine = nullptr;
    SubcategoryManagerDialog *m_subcategoryManager = nullptr;
    EditorSurface *m_surface = nullptr;
    // The surface's controls that the window's rules for keys and focus handle.
    QComboBox *m_termBox = nullptr;
    QComboBox *m_classBox = nullptr;
    QScrollBar *m_factScroll = nullptr;
    FactRows *m_factRows = nullptr;
    EditorMenus *m_menus = nullptr;
    std::unique_ptr<EditorSession> m_editing;
    QString m_acceptedTermText;
    QString m_acceptedClassText;
    bool m_centred = false;
};
