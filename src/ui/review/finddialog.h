#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The search dialog of "&Find..." (objectName frm_find; its controls carry their form names). OK with a text accepts the dialog,
// Cancel rejects it; the caller runs the search. It is created once and only hidden, so the
// text and the case check stay from one search to the next.
class FindDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 10;

    explicit FindDialog(QWidget *parent = nullptr);

    QString searchText() const;
    bool caseSensitive() const;

    // OK: with an empty box the focus returns to the box and the dialog stays.
    void okPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_promptLabel = nullptr;
    QLineEdit *m_searchBox = nullptr;
    QCheckBox *m_caseSensitiveBox = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    bool m_placed = false;
};
