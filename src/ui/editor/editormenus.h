#pragma once

#include "core/database/subcategoryrecord.h"

#include <QList>
#include <QObject>

#include <array>

class FactBuffer;
class QAction;
class QKeyCombination;
class QMenu;
class QMenuBar;
class QPoint;
class QWidget;

// The editor's menu bar (File, Edit, Options, Help) and its fact menu, which never stands in
// the menu bar: the popup with "&Copy Fact", "Cu&t Fact", "&Delete Fact" and the buffer items.
// Items carry their form names as objectName ("mnu_Save", "mnu_bfact1(0)" ...); each says it
// was chosen through a signal.
class EditorMenus : public QObject
{
    Q_OBJECT

public:
    explicit EditorMenus(QWidget &window);

    QMenuBar *menuBar() const { return m_menuBar; }
    // "Confirm on &Delete" is checked.
    bool confirmsDelete() const;
    // The check mark of "&Fact Font Size".
    void showFactFontSize(int points);
    // The buffer items of the fact menu and "&Clear Buffer" follow the buffer; captions name
    // the subcategories as they now stand.
    void showBuffer(const FactBuffer &buffer, const QList<SubcategoryRecord> &subcategories);
    void popUpFactMenu(const QPoint &globalPosition);
    // An enabled menu item has this key as its shortcut.
    bool hasShortcut(QKeyCombination pressed) const;

signals:
    void saveChosen();
    void saveAsChosen();
    void closeChosen();
    void newTermChosen();
    void copyTermChosen();
    void deleteTermChosen();
    void cutFactChosen();
    void copyFactChosen();
    // Entry 0 for "&Paste Fact", entry n for buffer item n of the fact menu.
    void pasteFactChosen(int entry);
    void deleteFactChosen();
    void insertFactChosen();
    void subcategoriesChosen();
    void descriptionChosen();
    void factFontChosen(int points);
    void clearBufferChosen();
    void helpChosen();

private:
    QMenuBar *m_menuBar = nullptr;
    QAction *m_confirmDelete = nullptr;
    QAction *m_factFontSmall = nullptr;
    QAction *m_factFontLarge = nullptr;
    QAction *m_clearBuffer = nullptr;
    QMenu *m_factMenu = nullptr;
    QAction *m_bufferSeparator = nullptr;
    std::array<QAction *, 10> m_bufferItems{};
    QList<QAction *> m_shortcutItems;
};
