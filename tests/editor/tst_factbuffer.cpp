/*
 * Checks FactBuffer, a list of at most ten recent facts kept newest first, and the menu captions
 * it builds for them. Facts are written as "text|code" strings: bufferAfter feeds them through add
 * in order, and held reads the entries back in the same notation, so buffers compare as plain
 * string lists. Entry numbers count from 0, while the digits in the captions run from 1 to 9 and
 * then 0.
 */
#include "core/editor/factbuffer.h"

#include <QTest>

class tst_FactBuffer : public QObject
{
    Q_OBJECT

private slots:
    void keepsMostRecentFirst_data();
    void keepsMostRecentFirst();
    void captions_data();
    void captions();
    void accessKeys_data();
    void accessKeys();
    void clearEmptiesEverything();
};

namespace {

// The key a menu item takes from its caption, as the menus read it: the character after the
// first "&" that does not stand, doubled, for an ampersand of the text.
QChar accessKeyOf(const QString &caption)
{
    // A doubled ampersand is skipped as a pair by resuming at p + 2; stepping by one would take
    // its second half for a new marker. In "R&&D &x" the search goes from 1 to 5 and returns x. An
    // ampersand at the very end marks nothing.
    for (qsizetype p = caption.indexOf(u'&'); p >= 0 && p + 1 < caption.size(); p = caption.indexOf(u'&', p + 2)) {
        if (caption[p + 1] != u'&')
            return caption[p + 1];
    }
    // The null character equals no digit, so a caption without an access key fails the comparison.
    return {};
}

// "text|code" per fact, in the order they are added.
FactBuffer bufferAfter(const QStringList &added)
{
    FactBuffer buffer;
    // The first bar separates the two parts, so a text cannot contain one. "a|" adds an empty
    // code, and "|A" an empty text.
    for (const QString &fact : added)
        buffer.add(fact.section('|', 0, 0), fact.section('|', 1));
    return buffer;
}

QStringList held(const FactBuffer &buffer)
{
    QStringList entries;
    for (int n = 0; n < FactBuffer::EntryCount; ++n) {
        const FactBufferEntry &e = buffer.entry(n);
        // Unfilled entries are skipped only when both parts are empty, so a code left behind
        // without its text would still appear, as "|A".
        if (!e.Text.isEmpty() || !e.Code.isEmpty())
            entries << e.Text + '|' + e.Code;
    }
    return entries;
}

// Counts down and includes both ends: numbered(3, 1) gives facts 3, 2, 1, each with an empty code.
// As an expected list this reads newest first; passed to bufferAfter, it makes the highest number
// the oldest.
QStringList numbered(int from, int to)
{
    QStringList facts;
    for (int k = from; k >= to; --k)
        facts << QStringLiteral("fact %1|").arg(k);
    return facts;
}

// Two subcategories share the code A so that the captions can show which of them supplies the
// name.
const QList<SubcategoryRecord> Subcategories{{"Anatomy", 'A'}, {"Origin", 'o'}, {"Also A", 'A'}};

}

// The added column runs from oldest to newest, the entries column from newest to oldest.
void tst_FactBuffer::keepsMostRecentFirst_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("entries");

    QTest::addRow("one fact") << QStringList{"a|A"} << QStringList{"a|A"};
    QTest::addRow("the latest first") << QStringList{"a|", "b|o"} << QStringList{"b|o", "a|"};
    // The text alone identifies an entry, so adding it again replaces the code instead of making a
    // second entry.
    QTest::addRow("the same text twice: one entry with the second code")
        << QStringList{"a|A", "a|o"} << QStringList{"a|o"};
    QTest::addRow("an older text moves to the front, the others keep their order")
        << QStringList{"a|", "b|", "c|", "a|A"} << QStringList{"a|A", "c|", "b|"};
    QTest::addRow("texts differing by case are two entries") << QStringList{"a|", "A|"} << QStringList{"A|", "a|"};
    QTest::addRow("an empty text changes nothing") << QStringList{"a|", "|A"} << QStringList{"a|"};

    // Built in ascending order, which makes fact 1 the oldest and the one to go.
    QStringList eleven;
    for (int k = 1; k <= 11; ++k)
        eleven << QStringLiteral("fact %1|").arg(k);
    QTest::addRow("the eleventh fact drops the oldest") << eleven << numbered(11, 2);
    // The repeated text must be found before room is made for it. Dropping the oldest entry first
    // would lose fact 1 and then add it again, or push out fact 2.
    QTest::addRow("with ten held, an old text moves to the front and drops none")
        << (eleven.mid(0, 10) << "fact 1|o") << (QStringList{"fact 1|o"} + numbered(10, 2));
}

void tst_FactBuffer::keepsMostRecentFirst()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, entries);
    QCOMPARE(held(bufferAfter(added)), entries);
}

// A caption is cut at 60 characters, counted with the access part and its ampersand, before the
// dots are added. "&1  " takes 4, which leaves 56 for the rest.
void tst_FactBuffer::captions_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<int>("item");
    QTest::addColumn<QList<SubcategoryRecord>>("subcategories");
    QTest::addColumn<QString>("caption");

    const QString seventy = QString(70, 'x');
    QTest::addRow("70 characters: 56 after the access part, then dots")
        << QStringList{seventy + '|'} << 0 << Subcategories << "&1  " + QString(56, 'x') + "...";
    // The limit itself already counts as too long: 4 + 56 is 60, so dots follow although no
    // character was cut.
    QTest::addRow("exactly 60 characters also get dots")
        << QStringList{QString(56, 'y') + '|'} << 0 << Subcategories << "&1  " + QString(56, 'y') + "...";
    QTest::addRow("59 characters stay whole")
        << QStringList{QString(55, 'z') + '|'} << 0 << Subcategories << "&1  " + QString(55, 'z');
    QTest::addRow("the subcategory's name before the text")
        << QStringList{"a bone|o"} << 0 << Subcategories << "&1  Origin:  a bone";
    QTest::addRow("the first subcategory with the code names it")
        << QStringList{"a bone|A"} << 0 << Subcategories << "&1  Anatomy:  a bone";
    QTest::addRow("a code no subcategory carries: no name")
        << QStringList{"a bone|q"} << 0 << Subcategories << "&1  a bone";
    QTest::addRow("a code in a database without subcategories: no name")
        << QStringList{"a bone|A"} << 0 << QList<SubcategoryRecord>{} << "&1  a bone";
    // "&1  Anatomy:  " takes 14 characters, so 46 of the 50 remain before the dots.
    QTest::addRow("the name counts towards the 60")
        << QStringList{QString(50, 'w') + "|A"} << 0 << Subcategories
        << "&1  Anatomy:  " + QString(46, 'w') + "...";
    QTest::addRow("the third entry") << QStringList{"c|", "b|", "a|"} << 2 << Subcategories << "&3  c";
    // Fact 10 is added first and ends up as entry 9. An access key is a single character, so the
    // marker stands before the 0 of 10; before the 1 it would clash with the first entry.
    QTest::addRow("the tenth entry") << numbered(10, 1) << 9 << Subcategories << "1&0  fact 10";
    // Ampersands are doubled in the subcategory name as well as in the text, since a menu would
    // otherwise read either as an access key.
    QTest::addRow("an ampersand shows as itself")
        << QStringList{"salt & pepper|A"} << 0 << QList<SubcategoryRecord>{{"R&D", 'A'}}
        << "&1  R&&D:  salt && pepper";
    QTest::addRow("an empty entry has no caption") << QStringList{"a|"} << 1 << Subcategories << "";
}

void tst_FactBuffer::captions()
{
    QFETCH(QStringList, added);
    QFETCH(int, item);
    QFETCH(QList<SubcategoryRecord>, subcategories);
    QFETCH(QString, caption);
    QCOMPARE(bufferAfter(added).itemCaption(item, subcategories), caption);
}

void tst_FactBuffer::accessKeys_data()
{
    QTest::addColumn<int>("item");
    // Qt's key values for the digits equal their character codes, which lets the test turn the
    // column straight into a QChar.
    QTest::addColumn<int>("key");

    for (int n = 0; n < 9; ++n)
        QTest::addRow("entry %d by the key %d", n, n + 1) << n << int(Qt::Key_1) + n;
    QTest::addRow("entry 9 by the key 0") << 9 << int(Qt::Key_0);
}

// The digit is the item's only access key, whatever its text holds.
void tst_FactBuffer::accessKeys()
{
    QFETCH(int, item);
    QFETCH(int, key);

    QStringList added;
    // Added from 10 down to 1, so entry 0 holds "&1 & more" and entry 9 "&10 & more". The
    // ampersands in text and name are there to compete with the caption's own marker.
    for (int k = 10; k >= 1; --k)
        added << QStringLiteral("&%1 & more|A").arg(k);
    const QString caption = bufferAfter(added).itemCaption(item, Subcategories);
    QCOMPARE(accessKeyOf(caption), QChar(key));
}

void tst_FactBuffer::clearEmptiesEverything()
{
    FactBuffer buffer;
    QVERIFY(buffer.isEmpty());
    // A code without a text is no fact, so the buffer must still report itself empty.
    buffer.add(QString(), QStringLiteral("A"));
    QVERIFY(buffer.isEmpty());
    // Twelve facts overflow the ten entries, so every entry is in use when clear is called.
    buffer = bufferAfter(numbered(12, 1));
    QVERIFY(!buffer.isEmpty());

    buffer.clear();
    QVERIFY(buffer.isEmpty());
    // Each entry is asked, not just isEmpty, so old texts may not linger behind a reset state.
    for (int n = 0; n < FactBuffer::EntryCount; ++n)
        QCOMPARE(buffer.itemCaption(n, Subcategories), QString());
    // The buffer has to remain usable after clear, with the new fact as its sole entry.
    buffer.add(QStringLiteral("after"), QString());
    QCOMPARE(held(buffer), QStringList{"after|"});
}

QTEST_MAIN(tst_FactBuffer)
#include "tst_factbuffer.moc"
