#pragma once

#include "core/review/classentry.h"

#include <QDialog>
#include <QList>

class QKeyEvent;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QShowEvent;

// The modal dialog in which the user moves classes from "Classes Available:" to "Classes To
// Use:". It lives as long as its owner and is only hidden, so the two lists stay as the user
// left them from one opening to the next. The caller reads the result code and the
// combination and applies them to its class lists.
class ClassCombinationDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 10;

    explicit ClassCombinationDialog(QWidget *parent = nullptr);

    // Every class available, the combination emptied and its term count 0.
    void setClasses(const QList<ClassEntry> &classes, int totalTermCount);
    // The entries of "Classes To Use:", in their sorted order.
    QList<ClassEntry> ClassCombination() const;
    int CombinationTermCount() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void addClass();
    void removeClass();
    void addDoubleClicked(QListWidgetItem *item);
    void removeDoubleClicked(QListWidgetItem *item);
    // Moves the selected entry of `from` into `to`; with nothing selected, the first entry.
    // Returns the moved entry's term count (0 when `from` is empty).
    int moveEntry(QListWidget *from, QListWidget *to);
    void showCombinationTermCount();

    int m_combinationTermCount = 0;
    bool m_shownBefore = false;

    QLabel *Label1 = nullptr;
    QListWidget *List1 = nullptr;
    QLabel *Label2 = nullptr;
    QListWidget *List2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
};
