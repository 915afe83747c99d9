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

    QLabel *m_availableLabel = nullptr;
    QListWidget *m_availableList = nullptr;
    QLabel *m_toUseLabel = nullptr;
    QListWidget *m_toUseList = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QLabel *m_totalCaption = nullptr;
    QLabel *m_totalCount = nullptr;
    QLabel *m_combinationCaption = nullptr;
    QLabel *m_combinationCount = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
