/*
 * Checks how a review moves from term to term, with and without a class filter, and how the
 * classes of a database are listed. Rows describe databases and filters as plain text; the helpers
 * above the test class build the real objects from it and turn class lists back into text for
 * comparison. Term positions count from 1 throughout, and the filtered searches run round the ends
 * of the database.
 */
#include "core/review/classfilter.h"
#include "core/review/termnavigation.h"

#include "core/database/termdatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Terms 1 to n with the classes given, named "t1", "t2", ...
TermDatabase databaseOfClasses(const QStringList &classes)
{
    TermDatabase database;
    for (int i = 0; i < classes.size(); ++i) {
        TermRecord term;
        // The order of appending sets the position: classes[0] becomes term 1, which is what the
        // rows' current and expected numbers refer to.
        term.Term = u"t%1"_s.arg(i + 1);
        term.Class = classes[i];
        database.appendTerm(term);
    }
    return database;
}

// "All", "=Class" for one class, or "Class|Class" for a combination.
ClassFilter filterFrom(const QString &text)
{
    if (text == u"All"_s)
        return ClassFilter::allClasses();
    // Everything after the sign is the class name, so "=" alone asks for the class with an empty
    // name, and a "|" here would be part of the name.
    if (text.startsWith(u'='))
        return ClassFilter::oneClass(text.mid(1));
    QList<ClassEntry> classes;
    for (const QString &name : text.split(u'|'))
        classes.append({name, 0});
    return ClassFilter::combination(classes);
}

QStringList describe(const QList<ClassEntry> &classes)
{
    QStringList described;
    for (const ClassEntry &entry : classes)
        described << u"%1=%2"_s.arg(entry.Class).arg(entry.TermCount);
    return described;
}

} // namespace

class tst_TermNavigation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: steps_data() fills the table, then steps() runs once for
    // each row. Renaming one without the other breaks the pair.
    void steps_data();
    void steps();
    void inClass_data();
    void inClass();
    void thisOrNextInClass_data();
    void thisOrNextInClass();
    void distinctClasses_data();
    void distinctClasses();
};

void tst_TermNavigation::steps_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("termCount");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("expected");

    QTest::addRow("forward") << 2 << 5 << true << 3;
    QTest::addRow("forward past the last wraps to 1") << 5 << 5 << true << 1;
    QTest::addRow("back") << 3 << 5 << false << 2;
    QTest::addRow("back from 1 wraps to the last") << 1 << 5 << false << 5;
    QTest::addRow("one term forward stays") << 1 << 1 << true << 1;
    QTest::addRow("one term back stays") << 1 << 1 << false << 1;
    // Positions outside 1 to termCount are accepted too and must land on a real term: 0 leads
    // forward to 1, and 9 of 5 leads back to 5.
    QTest::addRow("forward from 0 is term 1") << 0 << 5 << true << 1;
    QTest::addRow("back from beyond the last is the last") << 9 << 5 << false << 5;
}

void tst_TermNavigation::steps()
{
    QFETCH(int, current);
    QFETCH(int, termCount);
    QFETCH(bool, forward);
    QFETCH(int, expected);

    QCOMPARE(forward ? TermNavigation::StepForward(current, termCount)
                     : TermNavigation::StepBack(current, termCount),
             expected);
}

void tst_TermNavigation::inClass_data()
{
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("expected");

    // By position: Noun is 1 and 3, Verb 2 and 5, noun 4, Adverb 6. The rows below count on this
    // order.
    const QStringList classes = {u"Noun"_s, u"Verb"_s, u"Noun"_s, u"noun"_s, u"Verb"_s, u"Adverb"_s};
    QTest::addRow("next of the class") << classes << u"=Noun"_s << 1 << true << 3;
    QTest::addRow("from the last of the class wraps to its first") << classes << u"=Verb"_s << 5 << true << 2;
    QTest::addRow("previous of the class") << classes << u"=Verb"_s << 5 << false << 2;
    QTest::addRow("previous wraps to the class's last") << classes << u"=Verb"_s << 2 << false << 5;
    // From 3 the search must pass over noun at 4, then 5 and 6, and wrap to 1; ignoring case would
    // stop it at 4.
    QTest::addRow("case counts: noun is not Noun") << classes << u"=Noun"_s << 3 << true << 1;
    QTest::addRow("from a term outside the class") << classes << u"=noun"_s << 6 << true << 4;
    // The search comes full circle to the term it began with, so the result is the same as when
    // nothing qualifies.
    QTest::addRow("the only term of its class stays") << classes << u"=Adverb"_s << 6 << true << 6;
    QTest::addRow("the only term of its class stays going back") << classes << u"=Adverb"_s << 6 << false << 6;
    QTest::addRow("no term qualifies: the term stays") << classes << u"=Pronoun"_s << 3 << true << 3;
    QTest::addRow("no term qualifies going back: the term stays") << classes << u"=Pronoun"_s << 3 << false << 3;
    QTest::addRow("combination: the next of any of its classes") << classes << u"Adverb|noun"_s << 1 << true << 4;
    QTest::addRow("combination wraps") << classes << u"Adverb|noun"_s << 6 << true << 4;
    // Going back from 4, terms 3, 2 and 1 are Noun, Verb and Noun; the search wraps to the end and
    // finds Adverb at 6.
    QTest::addRow("combination going back") << classes << u"Adverb|noun"_s << 4 << false << 6;
    // With no class restriction the position stays at 2, though term 3 would pass; plain stepping
    // is left to StepForward and StepBack.
    QTest::addRow("all classes: nothing moves") << classes << u"All"_s << 2 << true << 2;
    QTest::addRow("an empty class is a class") << QStringList{u"A"_s, QString(), u"A"_s} << u"="_s << 3 << true << 2;
}

void tst_TermNavigation::inClass()
{
    QFETCH(QStringList, classes);
    QFETCH(QString, filter);
    QFETCH(int, current);
    QFETCH(bool, forward);
    QFETCH(int, expected);

    const TermDatabase database = databaseOfClasses(classes);
    const ClassFilter classFilter = filterFrom(filter);
    QCOMPARE(forward ? TermNavigation::NextInClass(database, current, classFilter)
                     : TermNavigation::PreviousInClass(database, current, classFilter),
             expected);
}

void tst_TermNavigation::thisOrNextInClass_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expected");

    // Unlike NextInClass, the search starts at the current term itself, so Verb at 2 is kept
    // although Noun at 3 passes as well.
    QTest::addRow("the current term passes: it stays") << u"Noun|Verb"_s << 2 << 2;
    QTest::addRow("otherwise the next that passes") << u"Verb|Adverb"_s << 3 << 4;
    // Adverb at 4 fails and is the last term, so the search goes on at 1. Pronoun matches no term
    // and does not disturb the combination.
    QTest::addRow("wrapping to the first") << u"Noun|Pronoun"_s << 4 << 1;
    QTest::addRow("none passes: the term stays") << u"Pronoun|Article"_s << 3 << 3;
}

void tst_TermNavigation::thisOrNextInClass()
{
    QFETCH(QString, filter);
    QFETCH(int, current);
    QFETCH(int, expected);

    const TermDatabase database = databaseOfClasses({u"Noun"_s, u"Verb"_s, u"Noun"_s, u"Adverb"_s});
    QCOMPARE(TermNavigation::ThisOrNextInClass(database, current, filterFrom(filter)), expected);
}

void tst_TermNavigation::distinctClasses_data()
{
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("no terms") << QStringList() << QStringList();
    QTest::addRow("one class for every term") << QStringList{u"Verbs"_s, u"Verbs"_s, u"Verbs"_s}
                                              << QStringList{u"Verbs=3"_s};
    // A sort by character code would put Adverbs and Nouns ahead of adjectives, since capitals
    // come before small letters.
    QTest::addRow("sorted without regard to case")
        << QStringList{u"verbs"_s, u"Adverbs"_s, u"Nouns"_s, u"adjectives"_s}
        << QStringList{u"adjectives=1"_s, u"Adverbs=1"_s, u"Nouns=1"_s, u"verbs=1"_s};
    // The names tie when case is ignored, yet the order is still fixed: Noun comes first although
    // noun appears first in the database.
    QTest::addRow("classes that differ in case are two, each with its count")
        << QStringList{u"noun"_s, u"Noun"_s, u"noun"_s, u"Verb"_s}
        << QStringList{u"Noun=1"_s, u"noun=2"_s, u"Verb=1"_s};
    QTest::addRow("an empty class is a class")
        << QStringList{u"B"_s, QString(), u"A"_s, QString()}
        << QStringList{u"=2"_s, u"A=1"_s, u"B=1"_s};
    QTest::addRow("blanks count") << QStringList{u"Verb"_s, u"Verb "_s}
                                  << QStringList{u"Verb=1"_s, u"Verb =1"_s};
}

void tst_TermNavigation::distinctClasses()
{
    QFETCH(QStringList, classes);
    QFETCH(QStringList, expected);

    // The leading :: is needed: inside this class the bare name means the test slot, which hides
    // the free function being tested.
    QCOMPARE(describe(::distinctClasses(databaseOfClasses(classes))), expected);
}

QTEST_APPLESS_MAIN(tst_TermNavigation)
#include "tst_termnavigation.moc"
