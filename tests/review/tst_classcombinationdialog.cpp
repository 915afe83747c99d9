/*
 * Tests the dialog in which the user builds a combination by moving classes between List1, the
 * available ones, and List2, the chosen ones. The tests work the real widgets, found by object
 * name, with clicks and keys, then compare the lists, the count shown and the dialog's own
 * getters. Command1 adds, Command2 removes, Command3 accepts and Command4 cancels. A new dialog is
 * made before each test row and destroyed after it, so a test has to call setClasses before it can
 * move anything.
 */
#include "ui/review/classcombinationdialog.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Gives each name its place in the list, counted from 1, as its term count: {"Nouns", "Verbs"}
// becomes Nouns 1 and Verbs 2. The counts all differ, so one that ends up on the wrong class can
// be told.
QList<ClassEntry> entries(const QStringList &names)
{
    QList<ClassEntry> list;
    for (qsizetype i = 0; i < names.size(); ++i)
        list.append({names[i], int(i) + 1});
    return list;
}

// Reads from the top row down, so a comparison checks the order as well as the content.
QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->text());
    return result;
}

// Drops the counts, so that the dialog's combination can be compared with the texts of a list.
QStringList names(const QList<ClassEntry> &list)
{
    QStringList result;
    for (const ClassEntry &entry : list)
        result.append(entry.Class);
    return result;
}

}

class TestClassCombinationDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void termCountFollowsAddAndRemove();
    void buttonWithNothingSelectedTakesFirstEntry_data();
    void buttonWithNothingSelectedTakesFirstEntry();
    void emptyListDoesNothing_data();
    void emptyListDoesNothing();
    void doubleClickMovesOnlySelectedEntry_data();
    void doubleClickMovesOnlySelectedEntry();
    void listsStaySortedWithoutRegardToCase_data();
    void listsStaySortedWithoutRegardToCase();
    void closingGivesResultAndKeepsLists_data();
    void closingGivesResultAndKeepsLists();
    void setClassesEmptiesCombination();
    void firstOpeningIsCentredOnScreen();

private:
    // Finds a widget by type and object name. A missing one ends the whole run through qFatal:
    // QVERIFY returns without a value and so cannot be used in a function that returns a pointer.
    template<typename T>
    T *control(const char *name)
    {
        T *found = m_dialog->findChild<T *>(QLatin1StringView(name));
        if (!found)
            qFatal("control %s missing", name);
        return found;
    }
    QListWidget *available() { return control<QListWidget>("List1"); }
    QListWidget *chosen() { return control<QListWidget>("List2"); }
    QPushButton *button(const char *name) { return control<QPushButton>(name); }
    QString selectedTermsText() { return control<QLabel>("Label6")->text(); }
    void select(QListWidget *list, const QString &name);
    void doubleClickItem(QListWidget *list, const QString &name,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Made in init and destroyed in cleanup, so no lists or counts carry over from one test row to
    // the next.
    std::unique_ptr<ClassCombinationDialog> m_dialog;
};

void TestClassCombinationDialog::initTestCase()
{
    // Points the standard writable locations at test directories, away from the user's own files,
    // before the first dialog is made.
    QStandardPaths::setTestModeEnabled(true);
}

void TestClassCombinationDialog::init()
{
    m_dialog = std::make_unique<ClassCombinationDialog>();
}

void TestClassCombinationDialog::cleanup()
{
    // The dialog goes before the open windows are looked at. A failed check leaves its test before
    // the closing hide(), and the dialog still showing then must not be reported as a second
    // failure.
    m_dialog.reset();
    for (const QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName() + u" left open"_s));
}

// Selects an entry by a mouse click, as a user does. The name must match exactly one entry, in
// case and spaces too.
void TestClassCombinationDialog::select(QListWidget *list, const QString &name)
{
    const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    // visualItemRect gives viewport coordinates, and the viewport is also the widget that receives
    // an item view's mouse events.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
    QVERIFY(found.first()->isSelected());
}

// The blank point lies three pixels above the lower edge, so an empty name needs a list whose
// entries do not reach that far down.
void TestClassCombinationDialog::doubleClickItem(QListWidget *list, const QString &name,
                                                 Qt::KeyboardModifiers modifiers)
{
    // An empty name double-clicks the blank space below the entries.
    QPoint point(list->viewport()->width() / 2, list->viewport()->height() - 3);
    if (!name.isEmpty()) {
        const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        point = list->visualItemRect(found.first()).center();
    }
    // What the system sends for a double-click: press, release, double-click, release.
    QWidget *viewport = list->viewport();
    // The first press already changes the selection, before the double-click arrives: a plain
    // press selects the entry, a press with Control takes a selected entry out of the selection.
    // The dialog therefore meets the double-click with the selection this press has left.
    QTest::mousePress(viewport, Qt::LeftButton, modifiers, point);
    QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, point);
    QTest::mouseDClick(viewport, Qt::LeftButton, modifiers, point);
    QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, point);
}

void TestClassCombinationDialog::termCountFollowsAddAndRemove()
{
    // The total is handed over separately from the entries and is what Label4 shows: 3 + 5 + 7 =
    // 15.
    m_dialog->setClasses({{u"Mammals"_s, 3}, {u"Reptiles"_s, 5}, {u"Birds"_s, 7}}, 15);
    m_dialog->show();
    QCOMPARE(control<QLabel>("Label4")->text(), u"15"_s);

    select(available(), u"Mammals"_s);
    button("Command1")->click();
    select(available(), u"Reptiles"_s);
    button("Command1")->click();
    // Mammals and Reptiles give 3 + 5 = 8. The label and the getter are checked side by side
    // because they must agree after each move.
    QCOMPARE(selectedTermsText(), u"8"_s);
    QCOMPARE(m_dialog->CombinationTermCount(), 8);
    QCOMPARE(m_dialog->ClassCombination(),
             (QList<ClassEntry>{{u"Mammals"_s, 3}, {u"Reptiles"_s, 5}}));

    select(chosen(), u"Mammals"_s);
    button("Command2")->click();
    QCOMPARE(selectedTermsText(), u"5"_s);
    QCOMPARE(m_dialog->CombinationTermCount(), 5);
    QCOMPARE(m_dialog->ClassCombination(), (QList<ClassEntry>{{u"Reptiles"_s, 5}}));
    // The class goes back with its own count, so adding it again counts it again.
    QCOMPARE(available()->findItems(u"Mammals"_s, Qt::MatchExactly).first()->data(Qt::UserRole),
             QVariant(3));
    m_dialog->hide();
}

void TestClassCombinationDialog::buttonWithNothingSelectedTakesFirstEntry_data()
{
    // `pickedFirst` is clicked before the first add; when it is empty nothing is selected and the
    // buttons have to fall back on the first entry. `adds` and `removes` are the numbers of
    // presses, all adds coming first.
    QTest::addColumn<QString>("pickedFirst");
    QTest::addColumn<int>("adds");
    QTest::addColumn<int>("removes");
    QTest::addColumn<QStringList>("expectedAvailable");
    QTest::addColumn<QStringList>("expectedChosen");

    // The available list starts as Amphibians, Birds, fish, Mammals: sorting ignores case, so
    // "fish" stands between Birds and Mammals.
    QTest::addRow("one add takes the first class") << QString() << 1 << 0
        << QStringList{u"Birds"_s, u"fish"_s, u"Mammals"_s} << QStringList{u"Amphibians"_s};
    QTest::addRow("each add takes the new first class") << QString() << 3 << 0
        << QStringList{u"Mammals"_s} << QStringList{u"Amphibians"_s, u"Birds"_s, u"fish"_s};
    // Three adds choose Amphibians, Birds and fish; the remove then takes Amphibians, the top of
    // the chosen list and not the class added last.
    QTest::addRow("remove takes the first chosen class") << QString() << 3 << 1
        << QStringList{u"Amphibians"_s, u"Mammals"_s} << QStringList{u"Birds"_s, u"fish"_s};
    QTest::addRow("everything there and back") << QString() << 4 << 4
        << QStringList{u"Amphibians"_s, u"Birds"_s, u"fish"_s, u"Mammals"_s} << QStringList{};
    // The first add moves the picked "fish". The second must take Amphibians, so the selection may
    // not pass on to a neighbour of the moved entry.
    QTest::addRow("after moving a picked class the next add takes the first") << u"fish"_s << 2 << 0
        << QStringList{u"Birds"_s, u"Mammals"_s} << QStringList{u"Amphibians"_s, u"fish"_s};
    // After two adds the chosen list is Amphibians, fish. The remove takes Amphibians, so the
    // moved "fish" may not arrive selected.
    QTest::addRow("after moving a picked class the next remove takes the first") << u"fish"_s << 2 << 1
        << QStringList{u"Amphibians"_s, u"Birds"_s, u"Mammals"_s} << QStringList{u"fish"_s};
}

void TestClassCombinationDialog::buttonWithNothingSelectedTakesFirstEntry()
{
    QFETCH(QString, pickedFirst);
    QFETCH(int, adds);
    QFETCH(int, removes);
    QFETCH(QStringList, expectedAvailable);
    QFETCH(QStringList, expectedChosen);

    m_dialog->setClasses(entries({u"Mammals"_s, u"fish"_s, u"Amphibians"_s, u"Birds"_s}), 10);
    m_dialog->show();
    if (!pickedFirst.isEmpty())
        select(available(), pickedFirst);
    for (int i = 0; i < adds; ++i)
        button("Command1")->click();
    for (int i = 0; i < removes; ++i)
        button("Command2")->click();

    QCOMPARE(texts(available()), expectedAvailable);
    QCOMPARE(texts(chosen()), expectedChosen);
    // The getter has to give the classes in the order the chosen list shows them.
    QCOMPARE(names(m_dialog->ClassCombination()), expectedChosen);
    m_dialog->hide();
}

void TestClassCombinationDialog::emptyListDoesNothing_data()
{
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<int>("addsFirst");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("expectedAvailable");
    QTest::addColumn<QStringList>("expectedChosen");
    QTest::addColumn<QString>("expectedCount");

    QTest::addRow("add with no classes at all") << QStringList{} << 0 << u"Command1"_s
        << QStringList{} << QStringList{} << u"0"_s;
    QTest::addRow("remove with an empty combination") << QStringList{u"Verbs"_s} << 0
        << u"Command2"_s << QStringList{u"Verbs"_s} << QStringList{} << u"0"_s;
    // Nouns has 1 term and Verbs 2, so the two adds give 3, and presses on the emptied list must
    // leave it at 3.
    QTest::addRow("add after every class was moved") << QStringList{u"Nouns"_s, u"Verbs"_s} << 2
        << u"Command1"_s << QStringList{} << QStringList{u"Nouns"_s, u"Verbs"_s} << u"3"_s;
}

void TestClassCombinationDialog::emptyListDoesNothing()
{
    QFETCH(QStringList, classes);
    QFETCH(int, addsFirst);
    QFETCH(QString, button);
    QFETCH(QStringList, expectedAvailable);
    QFETCH(QStringList, expectedChosen);
    QFETCH(QString, expectedCount);

    // The 5 has no tie to the entries' own counts; what is compared below is the count of the
    // combination. The dialog is not shown here, as click() works on a hidden button too.
    m_dialog->setClasses(entries(classes), 5);
    // The fetched variable `button` hides the method of the same name, hence `this->`.
    for (int i = 0; i < addsFirst; ++i)
        this->button("Command1")->click();
    // Two presses, so that a state upset by the first one on an empty list would show at the
    // second.
    for (int i = 0; i < 2; ++i)
        this->button(qPrintable(button))->click();

    QCOMPARE(texts(available()), expectedAvailable);
    QCOMPARE(texts(chosen()), expectedChosen);
    QCOMPARE(selectedTermsText(), expectedCount);
    QCOMPARE(QString::number(m_dialog->CombinationTermCount()), expectedCount);
}

void TestClassCombinationDialog::doubleClickMovesOnlySelectedEntry_data()
{
    // `inChosenList` picks the list that is double-clicked and `target` the entry in it, with an
    // empty name for the blank space. `selectFirst` selects the list's top entry beforehand.
    QTest::addColumn<bool>("inChosenList");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("selectFirst");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("expectedAvailable");
    QTest::addColumn<QStringList>("expectedChosen");

    // Nouns (1) and Verbs (3) start in the combination, Adverbs (2) and Prepositions (4) not.
    QTest::addRow("double-click on an available class adds it")
        << false << u"Adverbs"_s << false << Qt::KeyboardModifiers{}
        << QStringList{u"Prepositions"_s} << QStringList{u"Adverbs"_s, u"Nouns"_s, u"Verbs"_s};
    // Verbs goes back behind Prepositions, to its sorted place in the available list.
    QTest::addRow("double-click on a chosen class removes it")
        << true << u"Verbs"_s << false << Qt::KeyboardModifiers{}
        << QStringList{u"Adverbs"_s, u"Prepositions"_s, u"Verbs"_s} << QStringList{u"Nouns"_s};
    // Adverbs is selected beforehand and the Control press unselects it. The double-click then
    // finds no selection and, unlike the buttons, must not fall back on the first entry.
    QTest::addRow("control double-click unselects the entry and moves nothing")
        << false << u"Adverbs"_s << true << Qt::KeyboardModifiers{Qt::ControlModifier}
        << QStringList{u"Adverbs"_s, u"Prepositions"_s} << QStringList{u"Nouns"_s, u"Verbs"_s};
    // A double-click that fell back on the first entry, as the buttons do, would move Adverbs
    // here.
    QTest::addRow("double-click below the entries moves nothing")
        << false << QString() << true << Qt::KeyboardModifiers{}
        << QStringList{u"Adverbs"_s, u"Prepositions"_s} << QStringList{u"Nouns"_s, u"Verbs"_s};
}

void TestClassCombinationDialog::doubleClickMovesOnlySelectedEntry()
{
    QFETCH(bool, inChosenList);
    QFETCH(QString, target);
    QFETCH(bool, selectFirst);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, expectedAvailable);
    QFETCH(QStringList, expectedChosen);

    m_dialog->setClasses(entries({u"Nouns"_s, u"Adverbs"_s, u"Verbs"_s, u"Prepositions"_s}), 10);
    m_dialog->show();
    // The clicks are aimed by item rectangles, so the list has to be on screen and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    select(available(), u"Nouns"_s);
    button("Command1")->click();
    select(available(), u"Verbs"_s);
    button("Command1")->click();
    QListWidget *list = inChosenList ? chosen() : available();
    // This comes after the two moves, so the top entry of the available list is Adverbs by now.
    if (selectFirst)
        select(list, list->item(0)->text());

    doubleClickItem(list, target, modifiers);

    QCOMPARE(texts(available()), expectedAvailable);
    QCOMPARE(texts(chosen()), expectedChosen);
    // Adds up the counts stored with the entries in the chosen list, so the expected sum follows
    // the row: Adverbs, Nouns and Verbs give 2 + 1 + 3 = 6.
    int expectedCount = 0;
    for (const QString &name : expectedChosen)
        expectedCount += chosen()->findItems(name, Qt::MatchExactly).first()->data(Qt::UserRole).toInt();
    QCOMPARE(m_dialog->CombinationTermCount(), expectedCount);
    m_dialog->hide();
}

void TestClassCombinationDialog::listsStaySortedWithoutRegardToCase_data()
{
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QStringList>("toAdd");
    QTest::addColumn<QStringList>("toRemove");
    QTest::addColumn<QStringList>("expectedAvailable");
    QTest::addColumn<QStringList>("expectedChosen");

    // A sort that told case apart would put Banana and Date before apple, so this mix shows which
    // rule is in force.
    const QStringList mixed = {u"cherry"_s, u"Banana"_s, u"apple"_s, u"Date"_s, u"elder"_s};
    QTest::addRow("available classes sorted as given unsorted") << mixed << QStringList{}
        << QStringList{} << QStringList{u"apple"_s, u"Banana"_s, u"cherry"_s, u"Date"_s, u"elder"_s}
        << QStringList{};
    QTest::addRow("added out of order, shown in order") << mixed
        << QStringList{u"elder"_s, u"Banana"_s, u"cherry"_s, u"apple"_s} << QStringList{}
        << QStringList{u"Date"_s} << QStringList{u"apple"_s, u"Banana"_s, u"cherry"_s, u"elder"_s};
    // After the adds cherry and elder are left. Date comes back between them and apple in front of
    // them, wherever they were taken from.
    QTest::addRow("removed classes return to their place") << mixed
        << QStringList{u"apple"_s, u"Date"_s, u"Banana"_s} << QStringList{u"Date"_s, u"apple"_s}
        << QStringList{u"apple"_s, u"cherry"_s, u"Date"_s, u"elder"_s} << QStringList{u"Banana"_s};
    // An empty name is a class like any other and sorts first. Leading spaces are kept and put "
    // Alpha " ahead of "b & c", and the ampersand stays in the text.
    QTest::addRow("empty and odd names kept exactly")
        << QStringList{u"b & c"_s, u""_s, u"  Alpha "_s, u"A"_s}
        << QStringList{u"b & c"_s, u""_s, u"  Alpha "_s} << QStringList{}
        << QStringList{u"A"_s} << QStringList{u""_s, u"  Alpha "_s, u"b & c"_s};
}

void TestClassCombinationDialog::listsStaySortedWithoutRegardToCase()
{
    QFETCH(QStringList, classes);
    QFETCH(QStringList, toAdd);
    QFETCH(QStringList, toRemove);
    QFETCH(QStringList, expectedAvailable);
    QFETCH(QStringList, expectedChosen);

    m_dialog->setClasses(entries(classes), 20);
    m_dialog->show();
    // The entry is selected before each press; without that the button would take the first entry
    // and not the one named.
    for (const QString &name : toAdd) {
        select(available(), name);
        button("Command1")->click();
    }
    for (const QString &name : toRemove) {
        select(chosen(), name);
        button("Command2")->click();
    }

    QCOMPARE(texts(available()), expectedAvailable);
    QCOMPARE(texts(chosen()), expectedChosen);
    // Each entry keeps the count it came with, wherever it sits now.
    const QList<ClassEntry> given = entries(classes);
    for (const ClassEntry &entry : m_dialog->ClassCombination())
        QVERIFY(given.contains(entry));
    m_dialog->hide();
}

void TestClassCombinationDialog::closingGivesResultAndKeepsLists_data()
{
    // `how` chooses the branch in the test. The two texts beginning with "Enter on" share the last
    // branch.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expectedResult");

    QTest::addRow("OK") << u"OK"_s << int(QDialog::Accepted);
    QTest::addRow("Cancel") << u"Cancel"_s << int(QDialog::Rejected);
    QTest::addRow("Escape") << u"Escape"_s << int(QDialog::Rejected);
    QTest::addRow("close box") << u"close"_s << int(QDialog::Rejected);
    QTest::addRow("Enter on the OK button") << u"Enter on OK"_s << int(QDialog::Accepted);
    QTest::addRow("Enter on the Cancel button") << u"Enter on Cancel"_s << int(QDialog::Rejected);
}

void TestClassCombinationDialog::closingGivesResultAndKeepsLists()
{
    QFETCH(QString, how);
    QFETCH(int, expectedResult);

    m_dialog->setClasses({{u"Gases"_s, 2}, {u"Metals"_s, 4}, {u"Salts"_s, 6}}, 12);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    select(available(), u"Salts"_s);
    button("Command1")->click();
    select(available(), u"Gases"_s);
    button("Command1")->click();
    // The spy starts before Enter is pressed in the list, so the single finished signal counted
    // below also shows that this key sent none.
    QSignalSpy finished(m_dialog.get(), &QDialog::finished);

    // Enter in a list is no way to close the dialog.
    QTest::keyClick(available(), Qt::Key_Return);
    QVERIFY(m_dialog->isVisible());

    if (how == u"OK") {
        button("Command3")->click();
    } else if (how == u"Cancel") {
        button("Command4")->click();
    } else if (how == u"Escape") {
        // The key goes to the list and not to the dialog itself: Escape has to close the dialog
        // from there, where Enter did not.
        QTest::keyClick(available(), Qt::Key_Escape);
    } else if (how == u"close") {
        QVERIFY(m_dialog->close());
    } else {
        QPushButton *target = button(how == u"Enter on OK" ? "Command3" : "Command4");
        // Enter must act on the button that has the focus, so with the focus on Cancel it rejects.
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
    }

    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), expectedResult);
    QCOMPARE(m_dialog->result(), expectedResult);

    // The next opening shows the lists as the user left them.
    m_dialog->show();
    QCOMPARE(texts(available()), QStringList{u"Metals"_s});
    QCOMPARE(texts(chosen()), (QStringList{u"Gases"_s, u"Salts"_s}));
    // Gases 2 and Salts 6 make 8, after a Cancel as well as after an OK: closing does not undo the
    // moves.
    QCOMPARE(selectedTermsText(), u"8"_s);
    QCOMPARE(m_dialog->CombinationTermCount(), 8);
    m_dialog->hide();
}

void TestClassCombinationDialog::setClassesEmptiesCombination()
{
    m_dialog->setClasses({{u"Gases"_s, 2}, {u"Metals"_s, 4}}, 6);
    // Nothing is selected, so the two adds take Gases and then Metals: 2 + 4 = 6.
    button("Command1")->click();
    button("Command1")->click();
    QCOMPARE(selectedTermsText(), u"6"_s);

    // Metals is in both sets, with 4 terms before and 3 now, so a count kept from the first set
    // would show up below.
    m_dialog->setClasses({{u"Verbs"_s, 9}, {u"Nouns"_s, 1}, {u"Metals"_s, 3}}, 13);
    QCOMPARE(texts(available()), (QStringList{u"Metals"_s, u"Nouns"_s, u"Verbs"_s}));
    QVERIFY(texts(chosen()).isEmpty());
    QVERIFY(m_dialog->ClassCombination().isEmpty());
    QCOMPARE(selectedTermsText(), u"0"_s);
    QCOMPARE(m_dialog->CombinationTermCount(), 0);
    QCOMPARE(control<QLabel>("Label4")->text(), u"13"_s);

    // The counts are the new database's, not the old one's.
    button("Command1")->click();
    QCOMPARE(m_dialog->ClassCombination(), (QList<ClassEntry>{{u"Metals"_s, 3}}));
    QCOMPARE(selectedTermsText(), u"3"_s);
}

void TestClassCombinationDialog::firstOpeningIsCentredOnScreen()
{
    // The owner sits in a corner, so a dialog centred over its owner would not land in the middle
    // of the screen.
    QWidget owner;
    owner.setGeometry(10, 10, 200, 150);
    owner.show();
    // The owner deletes this dialog when it leaves the scope, so there is no delete here. The
    // dialog made in init takes no part in this test.
    auto *dialog = new ClassCombinationDialog(&owner);
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    const QRect area = dialog->screen()->availableGeometry();
    // The frame counts too: what is centred is the window with its title bar, within the screen
    // area left free by panels.
    QCOMPARE(dialog->frameGeometry().center(), area.center());

    // Where the user moved it is where it opens next time.
    dialog->hide();
    dialog->move(area.topLeft() + QPoint(5, 5));
    // Read back from the widget, so the comparison rests on where the dialog really is and not on
    // the point asked for.
    const QPoint moved = dialog->pos();
    dialog->show();
    QCOMPARE(dialog->pos(), moved);
    dialog->hide();
    owner.hide();
}

QTEST_MAIN(TestClassCombinationDialog)
#include "tst_classcombinationdialog.moc"
