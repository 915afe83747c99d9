/*
 * Builds the editor's menu bar and a separate fact popup, and turns chosen items into signals for
 * whoever runs the editor. The small helpers in the constructor create the items, name them, and
 * note those with a shortcut, which hasShortcut() searches later. State that belongs to the menus
 * stays in the items themselves: the check marks, whether the buffer can be cleared, and the
 * captions of the buffer items. Those captions are empty after construction, so showBuffer() has
 * to run before the popup is first shown, and again after changes to the buffer or the
 * subcategories.
 */
#include "ui/editor/editormenus.h"

#include "core/editor/factbuffer.h"
#include "core/platform/screentext.h"
#include "ui/editor/factrows.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

EditorMenus::EditorMenus(QWidget &window)
    : QObject(&window)
{
    m_menuBar = new QMenuBar(&window);
    m_menuBar->setObjectName(u"menuBar"_s);
    // An item given a shortcut also goes into m_shortcutItems. One created without it, such as
    // "mnu_SaveAs", never answers in hasShortcut().
    const auto addItem = [this](QMenu *menu, const char *name, const QString &text,
                                const QKeySequence &shortcut = {}) {
        QAction *item = menu->addAction(text);
        item->setObjectName(QString::fromLatin1(name));
        if (!shortcut.isEmpty()) {
            item->setShortcut(shortcut);
            m_shortcutItems.append(item);
        }
        return item;
    };
    const auto addMenu = [this](const char *name, const QString &text) {
        QMenu *menu = m_menuBar->addMenu(text);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    // Connects triggered(bool) straight to a signal of this class that takes no arguments; Qt
    // drops the bool.
    const auto chosen = [this](QAction *item, void (EditorMenus::*signal)()) {
        connect(item, &QAction::triggered, this, signal);
    };

    QMenu *file = addMenu("mnu_File", u"&File"_s);
    chosen(addItem(file, "mnu_Save", u"&Save"_s, QKeySequence(Qt::CTRL | Qt::Key_S)), &EditorMenus::saveChosen);
    chosen(addItem(file, "mnu_SaveAs", u"Save &As..."_s), &EditorMenus::saveAsChosen);
    chosen(addItem(file, "mnu_Close", u"&Close Edit Window"_s, QKeySequence(Qt::CTRL | Qt::Key_Q)),
           &EditorMenus::closeChosen);

    QMenu *edit = addMenu("mnu_Edit", u"&Edit"_s);
    chosen(addItem(edit, "mnu_NewTerm", u"Create &New Term"_s, QKeySequence(Qt::CTRL | Qt::Key_N)),
           &EditorMenus::newTermChosen);
    chosen(addItem(edit, "mnu_CopyTerm", u"&Copy to New Term"_s, QKeySequence(Qt::CTRL | Qt::Key_K)),
           &EditorMenus::copyTermChosen);
    chosen(addItem(edit, "mnu_DeleteTerm", u"&Delete Term"_s, QKeySequence(Qt::CTRL | Qt::Key_D)),
           &EditorMenus::deleteTermChosen);
    edit->addSeparator();
    chosen(addItem(edit, "mnu_CutFact", u"C&ut Fact"_s, QKeySequence(Qt::CTRL | Qt::Key_X)),
           &EditorMenus::cutFactChosen);
    chosen(addItem(edit, "mnu_CopyFact", u"C&opy Fact"_s, QKeySequence(Qt::CTRL | Qt::Key_C)),
           &EditorMenus::copyFactChosen);
    QAction *paste = addItem(edit, "mnu_PasteFact", u"&Paste Fact"_s, QKeySequence(Qt::CTRL | Qt::Key_V));
    // This signal carries an entry number, so it does not fit the chosen helper. Entry 0 is also
    // what the first buffer item of the popup sends.
    connect(paste, &QAction::triggered, this, [this] { emit pasteFactChosen(0); });
    chosen(addItem(edit, "mnu_DeleteFact", u"Delete &Fact"_s, QKeySequence(Qt::SHIFT | Qt::Key_Delete)),
           &EditorMenus::deleteFactChosen);
    chosen(addItem(edit, "mnu_InsertFact", u"&Insert New Fact"_s, QKeySequence(Qt::CTRL | Qt::Key_I)),
           &EditorMenus::insertFactChosen);
    edit->addSeparator();
    chosen(addItem(edit, "mnu_Subcategories", u"&Subcategories..."_s, QKeySequence(Qt::CTRL | Qt::Key_U)),
           &EditorMenus::subcategoriesChosen);
    chosen(addItem(edit, "mnu_Description", u"&File Description..."_s, QKeySequence(Qt::CTRL | Qt::Key_F)),
           &EditorMenus::descriptionChosen);

    QMenu *options = addMenu("mnu_Options", u"&Options"_s);
    m_confirmDelete = addItem(options, "mnu_ConfirmDelete", u"Confirm on &Delete"_s);
    m_confirmDelete->setCheckable(true);
    // Confirmation starts switched on. No signal reports a change; confirmsDelete() reads the mark
    // when it is needed.
    m_confirmDelete->setChecked(true);
    QMenu *factFont = options->addMenu(u"&Fact Font Size"_s);
    factFont->setObjectName(u"mnu_FactFont"_s);
    m_factFontSmall = addItem(factFont, "mnu_FactFont8", u"&8 pt"_s);
    m_factFontLarge = addItem(factFont, "mnu_FactFont10", u"&10 pt"_s);
    // The two sizes share no action group, so a click toggles the clicked item alone. The receiver
    // of factFontChosen has to call showFactFontSize() to bring both marks back in line.
    for (QAction *item : {m_factFontSmall, m_factFontLarge})
        item->setCheckable(true);
    m_factFontLarge->setChecked(true);
    connect(m_factFontSmall, &QAction::triggered, this, [this] { emit factFontChosen(FactRows::FontSmall); });
    connect(m_factFontLarge, &QAction::triggered, this, [this] { emit factFontChosen(FactRows::FontLarge); });
    m_clearBuffer = addItem(options, "mnu_ClearBuffer", u"&Clear Buffer"_s);
    // Stays disabled until showBuffer() is given a buffer that is not empty.
    m_clearBuffer->setEnabled(false);
    chosen(m_clearBuffer, &EditorMenus::clearBufferChosen);

    QMenu *help = addMenu("mnu_Help", u"&Help"_s);
    chosen(addItem(help, "mnu_EditorHelp", u"Editor &Help"_s, QKeySequence(Qt::Key_F1)), &EditorMenus::helpChosen);

    m_factMenu = new QMenu(&window);
    m_factMenu->setObjectName(u"mnu_Pop"_s);
    chosen(addItem(m_factMenu, "mnu_PopCopy", u"&Copy Fact"_s), &EditorMenus::copyFactChosen);
    chosen(addItem(m_factMenu, "mnu_PopCut", u"Cu&t Fact"_s), &EditorMenus::cutFactChosen);
    chosen(addItem(m_factMenu, "mnu_PopDelete", u"&Delete Fact"_s), &EditorMenus::deleteFactChosen);
    m_bufferSeparator = m_factMenu->addSeparator();
    m_bufferSeparator->setObjectName(u"mnu_PopBar"_s);
    // The number n is captured by value, so item "mnu_bfact1(3)" sends pasteFactChosen(3).
    for (int n = 0; n < int(m_bufferItems.size()); ++n) {
        m_bufferItems[n] = m_factMenu->addAction(QString());
        m_bufferItems[n]->setObjectName(u"mnu_bfact1(%1)"_s.arg(n));
        connect(m_bufferItems[n], &QAction::triggered, this, [this, n] { emit pasteFactChosen(n); });
    }
}

bool EditorMenus::confirmsDelete() const
{
    return m_confirmDelete->isChecked();
}

void EditorMenus::showFactFontSize(int points)
{
    // Any size other than FontSmall marks the large item, so exactly one mark is set afterwards.
    m_factFontSmall->setChecked(points == FactRows::FontSmall);
    m_factFontLarge->setChecked(points != FactRows::FontSmall);
}

void EditorMenus::showBuffer(const FactBuffer &buffer, const QList<SubcategoryRecord> &subcategories)
{
    for (int n = 0; n < int(m_bufferItems.size()); ++n) {
        const QString caption = buffer.itemCaption(n, subcategories);
        m_bufferItems[n]->setText(ScreenText::cut(caption));
        // An empty caption stands for an unused entry; its item is hidden, not removed, and keeps
        // its number.
        m_bufferItems[n]->setVisible(!caption.isEmpty());
    }
    // The separator follows item 0, so no line is left at the end of the popup when the first
    // entry is empty. For an action, isVisible() is its own flag, which also holds while the popup
    // is closed.
    m_bufferSeparator->setVisible(m_bufferItems[0]->isVisible());
    m_clearBuffer->setEnabled(!buffer.isEmpty());
}

void EditorMenus::popUpFactMenu(const QPoint &globalPosition)
{
    // popup() returns at once; the choice arrives later through the signals.
    m_factMenu->popup(globalPosition);
}

bool EditorMenus::hasShortcut(QKeyCombination pressed) const
{
    const QKeySequence key(pressed);
    return std::any_of(m_shortcutItems.cbegin(), m_shortcutItems.cend(), [&](const QAction *item) {
        // A disabled item does not claim its key, which then stays with the box that has the
        // focus.
        return item->isEnabled() && item->shortcut() == key;
    });
}
