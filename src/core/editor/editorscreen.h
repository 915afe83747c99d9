#pragma once

#include "core/editor/editormessage.h"

#include <QString>
#include <QStringList>

class FactSlots;

// What the editing session needs of the editor's window: the term box with its list, the class
// box, the term scroll bar, the fact rows over the slots and the fact scroll bar. The window
// implements it and forwards the user's steps to the session.
class EditorScreen
{
public:
    virtual ~EditorScreen() = default;

    virtual QString termText() const = 0;
    virtual void setTermText(const QString &text) = 0;
    // The list item selected, or -1.
    virtual int selectedTermRow() const = 0;
    virtual void selectTermRow(int row) = 0;
    virtual void showTermRows(const QStringList &names) = 0;
    virtual void insertTermRow(int row, const QString &name) = 0;
    virtual void removeTermRow(int row) = 0;
    virtual void focusTermBox() = 0;
    // A term command was refused with the class box empty: the focus goes to the term box,
    // and the class box stores nothing on the way out.
    virtual void leaveRefusedClassBox() = 0;

    virtual QString classText() const = 0;
    virtual void setClassText(const QString &text) = 0;
    virtual void showClassList(const QStringList &classes) = 0;
    // The row of the class list that reads exactly `name`, case and all, or -1.
    virtual int classRowOf(const QString &name) const = 0;
    virtual void selectClassRow(int row) = 0;
    virtual void addClassRow(const QString &name) = 0;
    virtual void focusClassBox() = 0;

    virtual void setTermScrollValue(int value) = 0;
    // Setting the range is no step through the terms.
    virtual void setTermScrollRange(int maximum, bool enabled) = 0;
    virtual void setTermScrollEnabled(bool enabled) = 0;

    virtual void showFactRows(const FactSlots &factSlots, int offset) = 0;
    virtual void storeFactRows(FactSlots &factSlots, int offset) const = 0;
    virtual void clearFactRows() = 0;
    virtual void showSubcategoryLists() = 0;
    // The fact scroll bar for a term with `factCount` facts, at its top.
    virtual void setUpFactScrollBar(int factCount) = 0;
    virtual int factScrollValue() const = 0;
    virtual int factScrollMaximum() const = 0;
    virtual bool factScrollEnabled() const = 0;
    // Moving the bar shows the facts from its new value on.
    virtual void setFactScrollValue(int value) = 0;
    virtual void setFactScrollMaximum(int maximum) = 0;
    virtual void setFactScrollEnabled(bool enabled) = 0;

    // The fact row whose box has the focus, or -1.
    virtual int focusedFactRow() const = 0;
    virtual void focusFactRow(int row) = 0;
    virtual QString factRowText(int row) const = 0;
    // The code of the subcategory the row has chosen, empty for none.
    virtual QString factRowCode(int row) const = 0;
    // A pasted fact: its text, and the subcategory of its code when the row offers subcategories.
    virtual void pasteIntoFactRow(int row, const QString &text, const QString &code) = 0;
    virtual void clearFactText(int row) = 0;
    // Text and subcategory.
    virtual void clearFactRow(int row) = 0;
    // The fact buffer changed: the fact menu shows its entries.
    virtual void showFactBuffer() = 0;

    virtual void tell(const EditorMessage &message) = 0;
};
