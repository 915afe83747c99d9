/*
 * Tests the model behind the class filter and the other class lists: how it builds its rows, which
 * terms its filter lets through and what it does when the combination dialog closes. Positions 0
 * and 1 are the headings for all classes and for the combination; the sorted classes follow from
 * 2. The tests build a model from the same six terms, set a state, and only then attach signal
 * spies, so that the spies record nothing but the step under test.
 */
#include "core/review/classlistmodel.h"

#include "core/database/termdatabase.h"
#include "support/termfixtures.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Biology 3 terms, "Cell parts" 2, "cell parts" 1: sorted Biology, Cell parts, cell parts.
TermDatabase biology()
{
    TermDatabase database;
    // The terms are added in this order, and the filter test expects the passing terms in it too.
    const std::pair<const char *, const char *> terms[] = {
        {"Osmosis", "Biology"}, {"Nucleus", "Cell parts"}, {"Enzyme", "Biology"},
        {"Ribosome", "cell parts"}, {"Vacuole", "Cell parts"}, {"Photosynthesis", "Biology"},
    };
    for (const auto &[term, className] : terms)
        TermFixtures::addTerm(database, QString::fromLatin1(term), QString::fromLatin1(className), {u"A fact"_s});
    return database;
}

// Takes the entries from the model, so they carry its own term counts. The result follows the
// order of `classes`; a name the model does not have is left out, and case must match.
QList<ClassEntry> entries(const QStringList &classes, const ClassListModel &model)
{
    QList<ClassEntry> chosen;
    for (const QString &className : classes) {
        for (const ClassEntry &entry : model.classes()) {
            if (entry.Class == className)
                chosen.append(entry);
        }
    }
    return chosen;
}

// Gives the position sent with each recorded signal, in the order sent. Repeats stay in, so a list
// told the same position twice gives two values.
QList<int> positions(const QSignalSpy &spy)
{
    QList<int> seen;
    for (const QList<QVariant> &arguments : spy)
        seen.append(arguments.first().toInt());
    return seen;
}

} // namespace

class tst_ClassListModel : public QObject
{
    Q_OBJECT

private slots:
    void buildShowsTheClassesUnderTwoHeadings();
    void buildStartsEveryListOver();
    void classFilterFollowsThePosition_data();
    void classFilterFollowsThePosition();
    void combinationDialogCloses_data();
    void combinationDialogCloses();
};

void tst_ClassListModel::buildShowsTheClassesUnderTwoHeadings()
{
    ClassListModel model;
    QVERIFY(!model.isBuilt());
    // The two headings are there even before the first build.
    QCOMPARE(model.rows().size(), 2);

    model.build(biology());

    QVERIFY(model.isBuilt());
    QCOMPARE(model.rows(), (QStringList{u"[ All Classes ]"_s, u"[ Combination of Classes... ]"_s, u"Biology"_s,
                                        u"Cell parts"_s, u"cell parts"_s}));
    QCOMPARE(model.classes(), (QList<ClassEntry>{{u"Biology"_s, 3}, {u"Cell parts"_s, 2}, {u"cell parts"_s, 1}}));
    QCOMPARE(model.totalTermCount(), 6);
    // The headings have no class, so they give an empty name, as does 5, the first position past
    // the last class.
    QCOMPARE(model.classAt(ClassListModel::AllClassesPosition), QString());
    QCOMPARE(model.classAt(ClassListModel::CombinationPosition), QString());
    QCOMPARE(model.classAt(4), u"cell parts"_s);
    QCOMPARE(model.classAt(5), QString());
}

void tst_ClassListModel::buildStartsEveryListOver()
{
    ClassListModel model;
    model.build(biology());
    // Biology has 3 terms and "cell parts" 1, which gives the 4 checked below. The filter is then
    // moved off position 0, so that the return to it can be seen.
    model.applyCombination(true, entries({u"Biology"_s, u"cell parts"_s}, model), ClassListModel::ChosenFrom::ClassFilter);
    model.chooseFilterPosition(ClassListModel::CombinationPosition);
    QCOMPARE(model.CombinationTermCount(), 4);
    QSignalSpy rebuilt(&model, &ClassListModel::rebuilt);
    QSignalSpy others(&model, &ClassListModel::otherListsSelected);

    model.build(biology());

    QCOMPARE(rebuilt.count(), 1);
    // The other lists are sent back to all classes by one signal, not one for each list.
    QCOMPARE(positions(others), QList<int>{ClassListModel::AllClassesPosition});
    QVERIFY(model.combination().isEmpty());
    QCOMPARE(model.CombinationTermCount(), 0);
    QCOMPARE(model.filterPosition(), ClassListModel::AllClassesPosition);
    QCOMPARE(model.otherListsPosition(), ClassListModel::AllClassesPosition);
}

void tst_ClassListModel::classFilterFollowsThePosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("combination");
    QTest::addColumn<QStringList>("passing");

    const QStringList every = {u"Osmosis"_s, u"Nucleus"_s, u"Enzyme"_s, u"Ribosome"_s, u"Vacuole"_s,
                               u"Photosynthesis"_s};
    QTest::addRow("all classes") << 0 << QStringList() << every;
    // Position 3 is "Cell parts". Ribosome belongs to "cell parts" at position 4 and must stay
    // out.
    QTest::addRow("one class, case told apart") << 3 << QStringList() << QStringList{u"Nucleus"_s, u"Vacuole"_s};
    // The combination names "cell parts" first, yet Nucleus comes out first: the order of the
    // combination has no effect on the result.
    QTest::addRow("the combination") << 1 << QStringList{u"cell parts"_s, u"Cell parts"_s}
                                     << QStringList{u"Nucleus"_s, u"Ribosome"_s, u"Vacuole"_s};
    // An empty combination is not taken as "no filter": not one of the six terms passes.
    QTest::addRow("no combination chosen yet passes nothing") << 1 << QStringList() << QStringList();
}

void tst_ClassListModel::classFilterFollowsThePosition()
{
    QFETCH(int, position);
    QFETCH(QStringList, combination);
    QFETCH(QStringList, passing);

    const TermDatabase database = biology();
    ClassListModel model;
    model.build(database);
    // The combination has to be in place before position 1 is chosen. Coming from another list
    // with two classes, it leaves the filter where it was.
    if (!combination.isEmpty())
        model.applyCombination(true, entries(combination, model), ClassListModel::ChosenFrom::OtherList);
    model.chooseFilterPosition(position);

    QStringList passed;
    // Terms are numbered from 1, so the loop includes TermCount itself.
    for (int t = 1; t <= database.TermCount; ++t) {
        if (model.classFilter().passes(database.TermTable[t]))
            passed << database.TermTable[t].Term;
    }
    QCOMPARE(passed, passing);
}

void tst_ClassListModel::combinationDialogCloses_data()
{
    QTest::addColumn<int>("filterBefore");
    QTest::addColumn<bool>("fromFilter");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("combination");
    // The two selection columns hold the positions announced to the filter and to the other lists,
    // in order; an empty list means that no signal may be sent.
    QTest::addColumn<QList<int>>("filterSelections");
    QTest::addColumn<QList<int>>("otherSelections");
    QTest::addColumn<int>("filterAfter");
    QTest::addColumn<int>("termCount");

    const QList<int> none;
    // Cancel moves the lists to position 0 but keeps the dialog's classes, so the count is 3 + 1 =
    // 4 and not 0.
    QTest::addRow("Cancel: every list on all classes")
        << 1 << true << false << QStringList{u"Biology"_s, u"cell parts"_s} << QList<int>{0} << QList<int>{0} << 0 << 4;
    // When the choice was made from the filter and the filter itself moves, the other lists are
    // told twice, here 0 and 0.
    QTest::addRow("OK with nothing: every list on all classes")
        << 1 << true << true << QStringList() << QList<int>{0} << QList<int>{0, 0} << 0 << 0;
    // A single class needs no combination: the lists go to its own position, 3 for "Cell parts"
    // with its 2 terms.
    QTest::addRow("OK with one class: every list on that class")
        << 1 << true << true << QStringList{u"Cell parts"_s} << QList<int>{3} << QList<int>{3, 3} << 3 << 2;
    // The filter stands on the combination already and is sent nothing; the other lists are told
    // once to go to position 1.
    QTest::addRow("OK with two from the filter: the other lists follow the filter")
        << 1 << true << true << QStringList{u"Biology"_s, u"cell parts"_s} << none << QList<int>{1} << 1 << 4;
    // The filter stays on Biology at position 2, though the new combination of 4 terms is stored.
    QTest::addRow("OK with two from a set-up: nothing moves")
        << 2 << false << true << QStringList{u"Biology"_s, u"cell parts"_s} << none << none << 2 << 4;
    // The choice came from another list, so the others are told once and not twice as in the rows
    // from the filter.
    QTest::addRow("OK with one from a set-up: the filter moves too")
        << 0 << false << true << QStringList{u"cell parts"_s} << QList<int>{4} << QList<int>{4} << 4 << 1;
}

void tst_ClassListModel::combinationDialogCloses()
{
    QFETCH(int, filterBefore);
    QFETCH(bool, fromFilter);
    QFETCH(bool, accepted);
    QFETCH(QStringList, combination);
    QFETCH(QList<int>, filterSelections);
    QFETCH(QList<int>, otherSelections);
    QFETCH(int, filterAfter);
    QFETCH(int, termCount);

    ClassListModel model;
    model.build(biology());
    // Done before the spies exist, as this move could itself send signals that do not belong to
    // the closing of the dialog.
    model.chooseFilterPosition(filterBefore);
    QSignalSpy filter(&model, &ClassListModel::filterSelected);
    QSignalSpy others(&model, &ClassListModel::otherListsSelected);

    model.applyCombination(accepted, entries(combination, model),
                           fromFilter ? ClassListModel::ChosenFrom::ClassFilter : ClassListModel::ChosenFrom::OtherList);

    QCOMPARE(positions(filter), filterSelections);
    QCOMPARE(positions(others), otherSelections);
    QCOMPARE(model.filterPosition(), filterAfter);
    // The dialog's "Classes To Use:" as it closed, Cancel too: it opens with them again.
    QCOMPARE(model.combination(), entries(combination, model));
    QCOMPARE(model.CombinationTermCount(), termCount);
}

// The spies are called directly as a signal is sent, so the tests need neither an application
// object nor an event loop.
QTEST_APPLESS_MAIN(tst_ClassListModel)
#include "tst_classlistmodel.moc"
