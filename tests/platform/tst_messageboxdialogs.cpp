/*
 * Runs real message boxes and a real dialog, and checks what comes back from them. Showing one
 * blocks the caller, so the user's part is queued on a timer beforehand and carried out by the
 * event loop of the open box. The tests cover dismissal by Escape or the close box, the buttons in
 * view, the answer of every button in the Save As set, and a dialog that is already open when it
 * is run modally.
 */
#include "ui/platform/messageboxdialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// The real boxes: what a user's Escape or close box answers, and which buttons they see.
class TestMessageBoxDialogs : public QObject
{
    Q_OBJECT

private slots:
    void dismissingABoxAnswers_data();
    void dismissingABoxAnswers();
    void buttonsShownAreTheSetAskedFor_data();
    void buttonsShownAreTheSetAskedFor();
    void saveAsOverwriteCancelAnswers_data();
    void saveAsOverwriteCancelAnswers();
    void aDialogAlreadyShownBlocksWhenRunModally();
};

namespace {

using BoxAction = std::function<void(QMessageBox &)>;

// Shows a box and, once it is up, does `action` to it.
MessageAnswer answerBox(MessageButtons buttons, const BoxAction &action)
{
    MessageBoxDialogs dialogs;
    // Has to be queued before message(), which does not return until the box is closed. The action
    // must therefore close the box, or the test would hang.
    QTimer::singleShot(0, [action] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        action(*qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    });
    return dialogs.message(QStringLiteral("Save changes?"), QStringLiteral("Exit Program..."),
                           MessageIcon::Exclamation, buttons);
}

void pressEscape(QMessageBox &box)
{
    QTest::keyClick(&box, Qt::Key_Escape);
}

void closeBox(QMessageBox &box)
{
    box.close();
}

QStringList visibleButtons(QMessageBox &box)
{
    QStringList captions;
    // Hidden buttons are left out, because the box may hold a button that the user does not see.
    for (QAbstractButton *button : box.buttons()) {
        if (button->isVisible())
            captions << button->text().remove(QLatin1Char('&'));
    }
    // The order of buttons differs between platforms, so captions are sorted and the expected
    // lists are alphabetical. The & that marks a shortcut letter is already gone: &Yes counts as
    // Yes.
    captions.sort();
    return captions;
}

}

void TestMessageBoxDialogs::dismissingABoxAnswers_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    // True presses Escape, false closes the box as its close button would.
    QTest::addColumn<bool>("escape");
    QTest::addColumn<MessageAnswer>("expected");

    // A dismissed save question must never count as No, which throws the work away.
    QTest::addRow("Escape on Yes/No is Cancel") << MessageButtons::YesNo << true << MessageAnswer::Cancel;
    QTest::addRow("close box on Yes/No is Cancel") << MessageButtons::YesNo << false << MessageAnswer::Cancel;
    QTest::addRow("Escape on Yes/No/Cancel is Cancel") << MessageButtons::YesNoCancel << true << MessageAnswer::Cancel;
    QTest::addRow("close box on OK/Cancel is Cancel") << MessageButtons::OkCancel << false << MessageAnswer::Cancel;
    // With a single button there is nothing to refuse, so dismissing the box counts as agreeing.
    QTest::addRow("Escape on OK is OK") << MessageButtons::Ok << true << MessageAnswer::Ok;
    // Dismissing the question about a file's unread terms neither overwrites nor saves.
    QTest::addRow("Escape on Save As/Overwrite/Cancel is Cancel")
        << MessageButtons::SaveAsOverwriteCancel << true << MessageAnswer::Cancel;
    QTest::addRow("close box on Save As/Overwrite/Cancel is Cancel")
        << MessageButtons::SaveAsOverwriteCancel << false << MessageAnswer::Cancel;
}

void TestMessageBoxDialogs::dismissingABoxAnswers()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(bool, escape);
    QFETCH(MessageAnswer, expected);

    QCOMPARE(answerBox(buttons, escape ? BoxAction(pressEscape) : BoxAction(closeBox)), expected);
}

void TestMessageBoxDialogs::buttonsShownAreTheSetAskedFor_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<QStringList>("captions");

    // Cancel must stay out of sight here, although dismissing this same box answers Cancel.
    QTest::addRow("Yes/No shows no Cancel") << MessageButtons::YesNo << QStringList{u"No"_qs, u"Yes"_qs};
    QTest::addRow("Yes/No/Cancel") << MessageButtons::YesNoCancel
                                   << QStringList{u"Cancel"_qs, u"No"_qs, u"Yes"_qs};
}

void TestMessageBoxDialogs::buttonsShownAreTheSetAskedFor()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(QStringList, captions);

    QStringList seen;
    // The list is filled through a reference while answerBox() is still waiting, so it is complete
    // when the call returns. Both sets have a Yes button, and clicking it closes the box.
    const MessageAnswer answer = answerBox(buttons, [&seen](QMessageBox &box) {
        seen = visibleButtons(box);
        box.button(QMessageBox::Yes)->click();
    });
    QCOMPARE(seen, captions);
    QCOMPARE(answer, MessageAnswer::Yes);
}

// Each button of the question about unread terms answers what its caption says.
void TestMessageBoxDialogs::saveAsOverwriteCancelAnswers_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<MessageAnswer>("expected");
    QTest::addRow("Save As") << u"Save As..."_qs << MessageAnswer::SaveAs;
    QTest::addRow("Overwrite") << u"Overwrite"_qs << MessageAnswer::Overwrite;
    QTest::addRow("Cancel") << u"Cancel"_qs << MessageAnswer::Cancel;
}

void TestMessageBoxDialogs::saveAsOverwriteCancelAnswers()
{
    QFETCH(QString, caption);
    QFETCH(MessageAnswer, expected);

    QStringList seen;
    bool defaultIsSaveAs = false;
    const MessageAnswer answer = answerBox(MessageButtons::SaveAsOverwriteCancel, [&](QMessageBox &box) {
        seen = visibleButtons(box);
        // A box without a default button gives false here instead of following a null pointer.
        defaultIsSaveAs = box.defaultButton() && box.defaultButton()->text().remove(u'&') == u"Save As..."_qs;
        // The captions of this set all differ, so one button matches the row. The loop runs over a
        // list of its own, which clicking does not change.
        for (QAbstractButton *button : box.buttons()) {
            if (button->text().remove(u'&') == caption)
                button->click();
        }
    });
    QCOMPARE(seen, (QStringList{u"Cancel"_qs, u"Overwrite"_qs, u"Save As..."_qs}));
    QVERIFY(defaultIsSaveAs);
    QCOMPARE(answer, expected);
}

// The find dialog is first shown without blocking, later run modally while still open.
void TestMessageBoxDialogs::aDialogAlreadyShownBlocksWhenRunModally()
{
    QWidget window;
    window.show();
    QDialog dialog(&window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Makes sure that the dialog starts out not modal, so modality seen later comes from
    // runModal().
    QVERIFY(!QApplication::activeModalWidget());

    QWidget *modalWhileRunning = nullptr;
    // Queued first, so it fires inside the blocking call. Without blocking, the pointer would
    // still be null when it is compared.
    QTimer::singleShot(0, &dialog, [&] {
        modalWhileRunning = QApplication::activeModalWidget();
        dialog.accept();
    });
    MessageBoxDialogs dialogs;
    // Qt does not apply a change of modality to a window while it is visible, so a dialog already
    // open is a case of its own.
    QCOMPARE(dialogs.runModal(dialog), int(QDialog::Accepted));
    QCOMPARE(modalWhileRunning, &dialog);
}

QTEST_MAIN(TestMessageBoxDialogs)
#include "tst_messageboxdialogs.moc"
