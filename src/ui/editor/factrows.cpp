/*
 * Builds the seven fact rows, lays them out and carries facts between their controls and a
 * FactSlots. fillSubcategoryLists gives every row the same items in the same order, so the codes
 * read back from row 0 serve all rows when showSlots and storeSlots turn codes into item indexes
 * and back. A store must use the offset and row count of the last show, or the facts land in other
 * slots. Filling rows from code leaves edited() silent: it follows edits kept by FactTextBox and
 * QComboBox::activated, which setCurrentIndex does not emit.
 */
#include "ui/editor/factrows.h"

#include "core/database/dtbrules.h"
#include "core/editor/factboxtext.h"
#include "core/editor/factslots.h"
#include "core/platform/screentext.h"
#include "ui/editor/facttextbox.h"
#include "ui/platform/accessiblenames.h"
#include "ui/platform/formcontrols.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The design layout, in pixels of the window's client area below its menu bar.
constexpr std::array<int, FactRows::RowCount> FactBoxTops{138, 214, 290, 366, 440, 514, 588};
constexpr std::array<int, FactRows::RowCount> FactLabelTops{142, 216, 292, 366, 442, 516, 590};
// In every row the subcategory box starts 20 pixels above its fact box (118 against 138), and 9 to
// 11 pixels below the end of the row before. The four tables must move together to keep the rows
// apart.
constexpr std::array<int, FactRows::RowCount> SubcategoryBoxTops{118, 194, 270, 346, 420, 494, 568};
constexpr std::array<int, FactRows::RowCount> SubcategoryLabelTops{122, 198, 274, 348, 424, 498, 572};
constexpr int FactBoxLeft = 112;
constexpr int FactBoxHeight = 45;
constexpr int SubcategoryBoxWidth = 157;
constexpr int SubcategoryBoxHeight = 21;
constexpr int SubcategoryLabelWidth = 69;

const QString NoneItem = u"[none]"_s;
// QComboBox::addItem stores its data argument under Qt::UserRole, so this is the role that finds
// the codes put in by fillSubcategoryLists.
constexpr int CodeRole = Qt::UserRole;

QString rowName(const char *control, int row)
{
    return QString::fromLatin1(control) + u'(' + QString::number(row) + u')';
}

QString factLabelText(int slot)
{
    // Slots count from 0 and labels from 1: row 0 at offset 2 shows slot 2 as "Fact 3:".
    return u"Fact %1:"_s.arg(slot + 1);
}

}

// The boxes are children of `surface`, as is this object, so Qt's parent ownership deletes them
// and the arrays only point to them. Until fillSubcategoryLists brings subcategories, each
// subcategory box is off and holds just "[none]".
FactRows::FactRows(QWidget &surface)
    : QObject(&surface)
{
    for (int k = 0; k < RowCount; ++k) {
        m_subcategoryLabels[k] = FormControls::label(&surface, rowName("Label4", k), u"Subcategory:"_s);
        m_subcategoryBoxes[k] = new QComboBox(&surface);
        m_subcategoryBoxes[k]->setObjectName(rowName("Combo4", k));
        m_subcategoryBoxes[k]->setFont(FormControls::formFont(true, 8));
        m_subcategoryBoxes[k]->addItem(NoneItem);
        m_subcategoryBoxes[k]->setEnabled(false);
        m_subcategoryLabels[k]->setEnabled(false);
        m_labels[k] = FormControls::label(&surface, rowName("Label3", k), factLabelText(k));
        m_labels[k]->setFont(FormControls::formFont(false, FontLarge));
        m_boxes[k] = new FactTextBox(&surface);
        m_boxes[k]->setObjectName(rowName("Text1", k));
        m_boxes[k]->setFont(FormControls::formFont(false, FontLarge));
        AccessibleNames::labelField(m_labels[k], m_boxes[k]);
        // Seven labels say "Subcategory:"; the name tells their boxes apart.
        m_subcategoryLabels[k]->setBuddy(m_subcategoryBoxes[k]);
        m_subcategoryBoxes[k]->setAccessibleName(u"Subcategory of fact %1"_s.arg(k + 1));

        connect(m_boxes[k], &FactTextBox::edited, this, &FactRows::edited);
        connect(m_boxes[k], &FactTextBox::focusEntered, this,
                [this, k](Qt::FocusReason reason) { emit entered(k, reason); });
        connect(m_subcategoryBoxes[k], &QComboBox::activated, this, &FactRows::edited);
    }
}

int FactRows::rowOf(const QObject *object) const
{
    for (int k = 0; k < RowCount; ++k) {
        // Mouse events of a scroll area arrive at its viewport, so an event filter may see either
        // object for the same row.
        if (object == m_boxes[k] || object == m_boxes[k]->viewport())
            return k;
    }
    return -1;
}

int FactRows::rowOfBox(const QWidget *focused) const
{
    const auto found = std::find(m_boxes.cbegin(), m_boxes.cend(), focused);
    return found == m_boxes.cend() ? -1 : int(found - m_boxes.cbegin());
}

void FactRows::chainTabOrder(QWidget *previous)
{
    for (int k = 0; k < RowCount; ++k) {
        QWidget::setTabOrder(previous, m_boxes[k]);
        QWidget::setTabOrder(m_boxes[k], m_subcategoryBoxes[k]);
        previous = m_subcategoryBoxes[k];
    }
}

int FactRows::place(int right, int bottom, int labelHeight)
{
    // The label height follows FontLarge, whichever size setFontSize has chosen, and is at least
    // 13 pixels.
    const int factLabelHeight = std::max(13, QFontMetrics(FormControls::formFont(false, FontLarge)).height());
    // With `right` at 544 the fact box is 544 - 20 - 16 - 112 = 396 pixels wide and ends at 508,
    // so the subcategory box, aligned to that edge, starts at 351. The floor of 40 keeps the width
    // positive in a very narrow frame.
    const int factWidth = std::max(40, right - 20 - 16 - FactBoxLeft);
    const int factRight = FactBoxLeft + factWidth;
    const int subcategoryLeft = factRight - SubcategoryBoxWidth;
    // Wide enough for "Subcategory:" in the desktop's font, its right edge where it belongs.
    const int subcategoryLabelWidth = std::max(SubcategoryLabelWidth, m_subcategoryLabels[0]->sizeHint().width());
    int visibleRows = 3;
    // Runs from the last row up, so the first row found to fit is the lowest one showing and gives
    // the count. With `bottom` at 500, row 5 would need 514 + 45 + 10 = 569 and is hidden, row 4
    // needs 495 and fits, and the result is 5.
    for (int k = RowCount - 1; k >= 0; --k) {
        m_boxes[k]->setGeometry(FactBoxLeft, FactBoxTops[k], factWidth, FactBoxHeight);
        m_labels[k]->setGeometry(k == 0 ? 56 : 54, FactLabelTops[k], k == 0 ? 53 : 55, factLabelHeight);
        m_subcategoryBoxes[k]->setGeometry(subcategoryLeft, SubcategoryBoxTops[k], SubcategoryBoxWidth,
                                           SubcategoryBoxHeight);
        m_subcategoryLabels[k]->setGeometry(subcategoryLeft - 10 - subcategoryLabelWidth, SubcategoryLabelTops[k],
                                            subcategoryLabelWidth, labelHeight);
        // Rows 0 to 2 always show; a further row shows when its box ends 10 pixels above the
        // bottom line.
        const bool fits = k < 3 || FactBoxTops[k] + FactBoxHeight + 10 <= bottom;
        for (QWidget *control : {static_cast<QWidget *>(m_boxes[k]), static_cast<QWidget *>(m_labels[k]),
                                 static_cast<QWidget *>(m_subcategoryBoxes[k]),
                                 static_cast<QWidget *>(m_subcategoryLabels[k])})
            control->setVisible(fits);
        // The test for 3 lets only the lowest fitting row set the count; without it row 3 would
        // overwrite it with 4.
        if (fits && k >= 3 && visibleRows == 3)
            visibleRows = k + 1;
    }
    return visibleRows;
}

void FactRows::setFontSize(int points)
{
    // The subcategory boxes and their labels keep the font they were built with, and no geometry
    // changes here.
    for (int k = 0; k < RowCount; ++k) {
        m_boxes[k]->setFont(FormControls::formFont(false, points));
        m_labels[k]->setFont(FormControls::formFont(false, points));
    }
}

void FactRows::fillSubcategoryLists(const QList<SubcategoryRecord> &subcategories)
{
    QList<SubcategoryRecord> sorted = subcategories;
    // Names that differ only in case compare equal, and the stable sort leaves them in the order
    // they came in.
    std::stable_sort(sorted.begin(), sorted.end(), [](const SubcategoryRecord &a, const SubcategoryRecord &b) {
        return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0;
    });
    const bool enabled = !sorted.isEmpty();
    for (int k = 0; k < RowCount; ++k) {
        QComboBox *box = m_subcategoryBoxes[k];
        // Clearing drops the row's choice, and the row ends on "[none]", so the slots have to be
        // shown again for the boxes to match their facts.
        box->clear();
        for (const SubcategoryRecord &subcategory : sorted)
            box->addItem(ScreenText::cut(subcategory.Name), int(subcategory.Code.unicode()));
        // "[none]" goes in front after the sorted names and carries no code, which puts the
        // subcategories at items 1 and up; itemCodes and code() count on that.
        box->insertItem(0, NoneItem);
        box->setCurrentIndex(0);
        box->setEnabled(enabled);
        m_subcategoryLabels[k]->setEnabled(enabled);
    }
}

void FactRows::showSlots(const FactSlots &factSlots, int offset, int rows, bool withSubcategories)
{
    // Read once for all rows, as the lists are alike.
    const QList<QChar> codes = itemCodes();
    for (int i = 0; i < rows; ++i) {
        const int slot = offset + i;
        m_labels[i]->setText(factLabelText(slot));
        const FactBoxText::FactBoxContent content = FactBoxText::factBoxContent(factSlots.at(slot), withSubcategories);
        m_boxes[i]->setFact(content.text);
        // Without subcategories the combo boxes are left as they stand, whatever they show.
        if (withSubcategories)
            m_subcategoryBoxes[i]->setCurrentIndex(FactBoxText::shownItemFor(content.prefix, codes));
    }
}

void FactRows::storeSlots(FactSlots &factSlots, int offset, int rows, bool withSubcategories) const
{
    const QList<QChar> codes = itemCodes();
    for (int i = 0; i < rows; ++i) {
        const int slot = offset + i;
        // Item 0 is "[none]", passed when subcategories are not in use so that a leftover choice
        // in the box has no say.
        const int chosenItem = withSubcategories ? m_subcategoryBoxes[i]->currentIndex() : 0;
        // The slot's present fact goes in along with the row's text and choice. The text is the
        // whole fact even where the box shows only its start, so storing does not shorten a long
        // one.
        factSlots.set(slot, FactBoxText::storedFact(factSlots.at(slot), m_boxes[i]->text(), chosenItem, codes,
                                                withSubcategories));
    }
}

void FactRows::clearAll(bool withSubcategories)
{
    for (int k = 0; k < RowCount; ++k) {
        m_boxes[k]->clear();
        if (withSubcategories)
            m_subcategoryBoxes[k]->setCurrentIndex(0);
        // Back to offset 0: the labels no longer follow the slots shown before.
        m_labels[k]->setText(factLabelText(k));
    }
}

void FactRows::clearRow(int row)
{
    m_boxes[row]->clear();
    m_subcategoryBoxes[row]->setCurrentIndex(0);
}

bool FactRows::isEmpty(int row) const
{
    return DtbRules::readsAsBlank(m_boxes[row]->text());
}

QString FactRows::text(int row) const
{
    return m_boxes[row]->text();
}

void FactRows::setText(int row, const QString &fact)
{
    m_boxes[row]->setFact(fact);
}

QString FactRows::code(int row) const
{
    const QComboBox *box = m_subcategoryBoxes[row];
    // An index of 0 is "[none]" and -1 means no item is chosen; neither has a code to give.
    if (!box->isEnabled() || box->currentIndex() <= 0)
        return QString();
    // The code was stored as the int of its UTF-16 unit, so this conversion gives back the same
    // character.
    return QString(QChar(char16_t(box->currentData(CodeRole).toInt())));
}

void FactRows::choosePastedItem(int row, QStringView code)
{
    if (m_subcategoryBoxes[row]->isEnabled())
        m_subcategoryBoxes[row]->setCurrentIndex(FactBoxText::pasteItemFor(code, itemCodes()));
}

QList<QChar> FactRows::itemCodes() const
{
    // Starts at 1 to pass over "[none]", so codes[i - 1] belongs to item i: with three
    // subcategories, items 1 to 3 give codes[0] to codes[2].
    QList<QChar> codes;
    for (int i = 1; i < m_subcategoryBoxes[0]->count(); ++i)
        codes.append(QChar(char16_t(m_subcategoryBoxes[0]->itemData(i, CodeRole).toInt())));
    return codes;
}
