/*
 * Replays sequences of choices on a fresh filter and compares the state they leave, written as
 * text, with the expected text. A data row names its choices; each name becomes a call on the
 * filter, with itemOf() translating the item names. After every call the test also requires that
 * all categories are on exactly when no item is checked.
 */
#include "core/review/subcategoryfilter.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "All", or the checked items: "Class", "Other", "S1" to "S10".
QString describe(const SubcategoryFilter &filter)
{
    QStringList checked;
    if (filter.AllCategories)
        checked << u"All"_s;
    if (filter.Class)
        checked << u"Class"_s;
    for (int k = 0; k < SubcategoryFilter::SubcategoryItemCount; ++k) {
        if (filter.Subcategories[k])
            checked << u"S%1"_s.arg(k + 1);
    }
    // Other comes last whatever the order of choosing, so expected texts must list Class, the S
    // items, then Other.
    if (filter.Other)
        checked << u"Other"_s;
    return checked.join(u'+');
}

int itemOf(const QString &name)
{
    if (name == u"Class"_s)
        return SubcategoryFilter::ClassItem;
    if (name == u"Other"_s)
        return SubcategoryFilter::OtherItem;
    // Names count from 1 and indexes from 0: "S10" gives 10, then index 9. A misspelt name would
    // give -1.
    return SubcategoryFilter::subcategoryItem(name.mid(1).toInt() - 1);
}

} // namespace

class tst_SubcategoryFilter : public QObject
{
    Q_OBJECT

private slots:
    void choices_data();
    void choices();
};

void tst_SubcategoryFilter::choices_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("expected");

    QTest::addRow("start-up: all categories") << QStringList() << u"All"_s;
    QTest::addRow("checking Class leaves All") << QStringList{u"Class"_s} << u"Class"_s;
    QTest::addRow("the only checked item stays checked") << QStringList{u"S3"_s, u"S3"_s} << u"S3"_s;
    QTest::addRow("one of two can be unchecked") << QStringList{u"S3"_s, u"Other"_s, u"S3"_s} << u"Other"_s;
    QTest::addRow("items add up") << QStringList{u"Class"_s, u"S1"_s, u"S10"_s, u"Other"_s}
                                  << u"Class+S1+S10+Other"_s;
    QTest::addRow("All clears the items") << QStringList{u"Class"_s, u"S2"_s, u"All"_s} << u"All"_s;
    QTest::addRow("All chosen again stays") << QStringList{u"All"_s, u"All"_s} << u"All"_s;
    // All clears S1, the first Other replaces All, and the second cannot uncheck the last item
    // left.
    QTest::addRow("after All, a lone item still stays")
        << QStringList{u"S1"_s, u"All"_s, u"Other"_s, u"Other"_s} << u"Other"_s;
}

void tst_SubcategoryFilter::choices()
{
    QFETCH(QStringList, choices);
    QFETCH(QString, expected);

    SubcategoryFilter filter;
    for (const QString &choice : choices) {
        if (choice == u"All"_s)
            filter.chooseAllCategories();
        else
            filter.chooseFilterItem(itemOf(choice));
        // Checked inside the loop, so a bad state in between fails even if a later choice would
        // repair it.
        const int checked = filter.CountCheckedSubcategoryItems();
        QVERIFY2(filter.AllCategories ? checked == 0 : checked > 0, qPrintable(describe(filter)));
    }
    QCOMPARE(describe(filter), expected);
}

QTEST_APPLESS_MAIN(tst_SubcategoryFilter)
#include "tst_subcategoryfilter.moc"
