#pragma once

#include "core/database/subcategoryrecord.h"

#include <QChar>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

#include <array>

class FactSlots;
class FactTextBox;
class QComboBox;
class QLabel;
class QWidget;

// The editor's seven fact rows, each a "Fact n:" label, a fact box and a subcategory box with
// its label: "Text1(0)" to "Text1(6)", "Label3(k)", "Combo4(k)" and "Label4(k)". They are a
// window over the fact slots of the term on screen, showing the slots from an offset on.
class FactRows : public QObject
{
    Q_OBJECT

public:
    static constexpr int RowCount = 7;
    static constexpr int FontLarge = 10;
    static constexpr int FontSmall = 8;

    explicit FactRows(QWidget &surface);

    FactTextBox *box(int row) const { return m_boxes[row]; }
    // The row whose fact box (or its viewport) `object` is, or -1.
    int rowOf(const QObject *object) const;
    // The row whose fact box is `focused`, or -1.
    int rowOfBox(const QWidget *focused) const;
    // Tab order: after `previous`, each row's fact box and then its subcategory box.
    void chainTabOrder(QWidget *previous);

    // Places the rows for a frame whose right line stands at `right` and bottom line at
    // `bottom`; rows 0 to 2 always show, a further row when it fits. The rows that show.
    int place(int right, int bottom, int labelHeight);
    void setFontSize(int points);
    // Each subcategory box lists "[none]" and the subcategories by name; off without any.
    void fillSubcategoryLists(const QList<SubcategoryRecord> &subcategories);

    // Shows slots `offset` on in the first `rows` rows.
    void showSlots(const FactSlots &factSlots, int offset, int rows, bool withSubcategories);
    // Stores the first `rows` rows into the slots from `offset` on.
    void storeSlots(FactSlots &factSlots, int offset, int rows, bool withSubcategories) const;
    // Every row empty, "[none]" chosen and labelled "Fact 1:" to "Fact 7:".
    void clearAll(bool withSubcategories);
    void clearRow(int row);

    bool isEmpty(int row) const;
    QString text(int row) const;
    void setText(int row, const QString &fact);
    // The code of the subcategory the row has chosen, empty for "[none]" or when off.
    QString code(int row) const;
    // The item a pasted fact with `code` chooses, when the row's subcategory box is on.
    void choosePastedItem(int row, QStringView code);

signals:
    // The user changed a fact box or chose a subcategory.
    void edited();
    void entered(int row, Qt::FocusReason reason);

private:
    QList<QChar> itemCodes() const;

    std::array<FactTextBox *, RowCount> m_boxes{};
    std::array<QLabel *, RowCount> m_labels{};
    std::array<QComboBox *, RowCount> m_subcategoryBoxes{};
    std::array<QLabel *, RowCount> m_subcategoryLabels{};
};
