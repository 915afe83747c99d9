#include "findcommands.h"

#include "finddialog.h"
#include "findtext.h"
#include "reviewwindow.h"

#include "database/termdatabase.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>

#include <optional>

using namespace Qt::StringLiterals;

const QColor FindCommands::NameHitColour(255, 192, 128);

namespace {

void setCaptionColour(QLabel *caption, const QColor &colour)
{
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, colour);
    caption->setPalette(palette);
}

}

FindCommands::FindCommands(TermDatabase &database, ReviewWindow &window, Dialogs &dialogs,
                           QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_window(window)
    , m_dialogs(dialogs)
{
    // Created once and only hidden afterwards; the window owns it.
    m_dialog = new FindDialog(&window);
    connect(m_dialog, &QDialog::accepted, this, [this] {
        if (!m_waitingForText)
            startNewSearch();
    });
    connect(m_dialog, &QDialog::rejected, this, &FindCommands::cancelled);
    connect(m_window.mnu_EditFind, &QAction::triggered, this, &FindCommands::Find);
    connect(m_window.mnu_EditFindNext, &QAction::triggered, this, &FindCommands::FindNext);
}

void FindCommands::Find()
{
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void FindCommands::FindNext()
{
    if (!m_dialog->searchText().isEmpty()) {
        FindText(m_dialog->searchText());
        return;
    }
    m_waitingForText = true;
    const int result = m_dialogs.runModal(*m_dialog);
    m_waitingForText = false;
    if (result == QDialog::Accepted && !m_dialog->searchText().isEmpty())
        startNewSearch();
}

void FindCommands::startNewSearch()
{
    m_state.reset();
    m_dialog->hide();
    FindText(m_dialog->searchText());
}

void FindCommands::cancelled()
{
    m_window.Command2->setFocus();
}

void FindCommands::FindText(const QString &text)
{
    // Nothing to search in, and an empty text is never searched for.
    if (text.isEmpty() || m_database.TermCount < 1)
        return;
    FindText::Hit hit;
    {
        const BusyCursor busy;
        showEverything();
        setCaptionColour(m_window.Label1, Qt::black);
        hit = FindText::search(m_database, m_database.CurrentTerm, text, m_dialog->caseSensitive(),
                               m_window.displayOptions(), m_state);
        if (hit.found()) {
            m_database.CurrentTerm = hit.term;
            m_window.ShowCurrentTerm();
            m_window.HScroll1->setValue(m_database.CurrentTerm);
            showHit(m_state.FindPhase, text);
            return;
        }
    }
    m_dialogs.notice(u"Search String Not Found!"_s, u"Results..."_s, MessageIcon::Information);
    QTextCursor cursor = m_window.Text2->textCursor();
    cursor.setPosition(0);
    m_window.Text2->setTextCursor(cursor);
    Find();
}

void FindCommands::showEverything()
{
    ReviewWindow &w = m_window;
    // "Both" redraws through its own handling when it was not selected.
    w.Option3->setChecked(true);
    // Out of the missed-terms review, as its exit button leaves it.
    w.mnu_TermsMissed->setChecked(false);
    w.Command3->hide();
    w.Label22->setEnabled(true);
    w.Combo1->setEnabled(true);
    // The search looks at facts without labels; the box then shows them the same way.
    w.mnu_SubLabel->setChecked(false);
    w.Combo1->setCurrentIndex(ReviewWindow::AllClassesPosition);
    w.UpdateModeLabel();
    w.mnu_SubAll->setChecked(true);
    w.mnu_SubClass->setChecked(false);
    for (QAction *item : w.subcategoryItems())
        item->setChecked(false);
    w.mnu_subother->setChecked(false);
    // The box follows the changed menus also when nothing is found.
    w.ShowCurrentTerm();
}

void FindCommands::showHit(int phase, const QString &text)
{
    if (phase == FindState::FoundInName) {
        // Until the next redraw, which sets the caption back to black.
        setCaptionColour(m_window.Label1, NameHitColour);
        m_window.Command2->setFocus();
        return;
    }
    QPlainTextEdit *box = m_window.Text2;
    box->setFocus();
    const QString boxText = box->toPlainText();
    const qsizetype position = FindText::highlightPosition(boxText, text, m_dialog->caseSensitive(),
                                                           m_state);
    QTextCursor cursor = box->textCursor();
    if (position < 0) {
        // The box shows the found line differently (its class line): nothing to select.
        cursor.setPosition(0);
    } else {
        cursor.setPosition(int(position));
        cursor.setPosition(int(qMin(position + text.size(), boxText.size())), QTextCursor::KeepAnchor);
    }
    box->setTextCursor(cursor);
}
