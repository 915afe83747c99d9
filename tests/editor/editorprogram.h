#pragma once

#include "editortestdatabase.h"

#include "core/database/databasefile.h"
#include "core/database/termdatabase.h"
#include "ui/editor/editorwindow.h"
#include "core/editor/factbuffer.h"
#include "ui/editor/facttextbox.h"
#include "ui/files/filebrowserdialog.h"
#include "ui/files/filecommands.h"
#include "ui/review/reviewwindow.h"
#include "support/controls.h"
#include "support/scriptedprogram.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <functional>

// The program as main() builds it, over a scripted Dialogs, for driving the real editor: load
// a file, open the editor through "&Edit Database", type, use its menus, close.
using EditorProgram = ScriptedProgram;

namespace EditorDriving {

// The editor's controls and menu items, found by name as a user finds them by what they are.
inline FactTextBox *factBox(const QWidget &editor, int row)
{
    return control<FactTextBox>(editor, QStringLiteral("Text1(%1)").arg(row));
}
inline QLabel *factLabel(const QWidget &editor, int row)
{
    return control<QLabel>(editor, QStringLiteral("Label3(%1)").arg(row));
}
inline QComboBox *subcategoryBox(const QWidget &editor, int row)
{
    return control<QComboBox>(editor, QStringLiteral("Combo4(%1)").arg(row));
}
inline QLabel *subcategoryLabel(const QWidget &editor, int row)
{
    return control<QLabel>(editor, QStringLiteral("Label4(%1)").arg(row));
}
inline QComboBox *termBox(const QWidget &editor)
{
    return control<QComboBox>(editor, QStringLiteral("Combo1"));
}
inline QComboBox *classBox(const QWidget &editor)
{
    return control<QComboBox>(editor, QStringLiteral("Combo2"));
}
inline QScrollBar *termScroll(const QWidget &editor)
{
    return control<QScrollBar>(editor, QStringLiteral("HScroll1"));
}
inline QScrollBar *factScroll(const QWidget &editor)
{
    return control<QScrollBar>(editor, QStringLiteral("VScroll1"));
}
inline QAction *editorItem(const QWidget &editor, const char *name)
{
    return control<QAction>(editor, QString::fromLatin1(name));
}
inline QAction *bufferItem(const QWidget &editor, int n)
{
    return control<QAction>(editor, QStringLiteral("mnu_bfact1(%1)").arg(n));
}
inline QMenu *factMenu(const QWidget &editor)
{
    return control<QMenu>(editor, QStringLiteral("mnu_Pop"));
}

inline void writeDatabaseFile(const QString &path, const TermDatabase &db)
{
    QVERIFY(DatabaseFile::save(path, db) == DatabaseFile::SaveStatus::Saved);
}

// Reads the file as "&Load Database..." would and starts the review.
inline void load(EditorProgram &p, const QString &path)
{
    QVERIFY(p.commands.ReadDatabase(path));
    p.review.DrillTerms();
}

inline TermDatabase reread(const QString &path)
{
    DatabaseFile::LoadOutcome back = DatabaseFile::load(path);
    return std::move(back.database);
}

// Makes a shown dialog the active window, as showing it modally would. (A dialog counts as
// active as soon as the window it stands over is, so its own activation is waited for.)
inline bool activate(QDialog &dialog)
{
    dialog.activateWindow();
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; });
}

// Opens the editor through "&Edit Database" and runs `body` while it is shown, active.
inline void edit(EditorProgram &p, const std::function<void()> &body)
{
    p.dialogs.onModal(QStringLiteral("frm_edit2"), [body](QDialog &dialog) {
        if (activate(dialog))
            body();
        else
            QTest::qFail("the editor did not become active", __FILE__, __LINE__);
        return dialog.result();
    });
    control<QAction>(p.window, "mnu_EditDatabase")->trigger();
}

// Runs `body` in the subcategory manager when the editor opens it.
inline void onSubcategoryManager(EditorProgram &p, const std::function<void(QDialog &)> &body)
{
    p.dialogs.onModal(QStringLiteral("frm_subs"), [body](QDialog &dialog) {
        body(dialog);
        return dialog.result();
    });
}

// Gives the box the focus as a click would and types, replacing a selected text.
inline void typeInto(QWidget *box, const QString &text)
{
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, text);
}

// Replaces the text of the term or class box.
inline void retype(QComboBox *box, const QString &text)
{
    box->setFocus(Qt::MouseFocusReason);
    box->lineEdit()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}

inline void pressEnter(QWidget *box)
{
    QTest::keyClick(box, Qt::Key_Return);
}

// Types each fact into the next fact box and presses Enter, as a person fills a term.
inline void typeFacts(EditorProgram &p, const QStringList &facts)
{
    for (int k = 0; k < facts.size(); ++k) {
        QWidget *box = p.editor().focusWidget();
        if (k == 0)
            box = factBox(p.editor(), 0);
        typeInto(box, facts[k]);
        pressEnter(box);
    }
}

// What the fact rows show, visible rows only.
inline QStringList shownFacts(const EditorWindow &editor)
{
    QStringList facts;
    for (int k = 0; k < editor.state().VisibleFactRows; ++k)
        facts << factBox(editor, k)->text();
    return facts;
}

inline QStringList factLabels(const EditorWindow &editor)
{
    QStringList labels;
    for (int k = 0; k < editor.state().VisibleFactRows; ++k)
        labels << factLabel(editor, k)->text();
    return labels;
}

inline QStringList termListItems(const EditorWindow &editor)
{
    QStringList items;
    for (int i = 0; i < termBox(editor)->count(); ++i)
        items << termBox(editor)->itemText(i);
    return items;
}

inline int focusedRow(const EditorWindow &editor)
{
    for (int k = 0; k < EditorWindow::FactRowCount; ++k) {
        if (editor.focusWidget() == factBox(editor, k))
            return k;
    }
    return -1;
}

// The box the test expects next, answered OK.
inline void expectNotice(EditorProgram &p)
{
    p.dialogs.answer(MessageAnswer::Ok);
}

}
