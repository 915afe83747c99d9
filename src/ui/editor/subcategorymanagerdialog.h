#pragma once

#include "core/editor/subcategorylist.h"

#include <QDialog>

class DatabaseEvents;
class Dialogs;
class HelpEngine;
class TermDatabase;

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The subcategory manager, frm_subs: the subcategories of the open database are added,
// renamed, deleted and reordered on a list of its own, which "&Close" writes back. Deleting a
// subcategory removes its tag from every fact at once. Created once by the editor and shown
// again for every use.
class SubcategoryManagerDialog : public QDialog
{
    Q_OBJECT

public:
    enum class EntryMode { New, Rename };
    static constexpr int HelpContext = 450;

    // A change of the table leaves the database unsaved, through `events`.
    SubcategoryManagerDialog(TermDatabase &database, DatabaseEvents &events, Dialogs &dialogs,
                             QWidget *parent = nullptr);

    // Before showing: the list from SubcategoryTable, the name box empty and off.
    void prepare();
    const SubcategoryList &list() const { return m_list; }
    void setHelpEngine(HelpEngine *helpEngine) { m_helpEngine = helpEngine; }

    // The buttons.
    void newEntry();
    void renameEntry();
    void deleteEntry();
    void moveUp();
    void moveDown();
    void closeManager();

public slots:
    // No close box and no Escape: only "&Close" closes, so the list is always written back.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void nameEntered();
    void endEntry();
    void startEntry(const QString &prompt, const QString &text);
    void refusedEntry(const EditorMessage &message);
    void fillList(int selectedRow);
    void showCount();
    void moveEntry(bool up);
    int selectedRow() const;

    TermDatabase &m_database;
    DatabaseEvents &m_events;
    Dialogs &m_dialogs;
    HelpEngine *m_helpEngine = nullptr;
    SubcategoryList m_list;
    EntryMode m_mode = EntryMode::New;
    bool m_referencesRemoved = false;
    QLabel *m_promptLabel = nullptr;
    QLineEdit *m_nameBox = nullptr;
    QLabel *m_countLabel = nullptr;
    QListWidget *m_entryList = nullptr;
    QPushButton *m_newButton = nullptr;
    QPushButton *m_renameButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_arrangeLabel = nullptr;
    QPushButton *m_upButton = nullptr;
    QPushButton *m_downButton = nullptr;
};
