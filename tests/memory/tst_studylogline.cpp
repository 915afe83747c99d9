/*
 * Checks the text form of one log line without touching a file: StudyEvent::toLogLine writes it,
 * StudyLogLine::parse reads it, and event() hands over the result. One test sends events through
 * writing and reading, one feeds lines laid out in other ways JSON allows, and one feeds lines
 * that must be refused. The last covers LogTime, which reads and writes the times such lines
 * carry. The line tests build on one sample answer, kept as text in Answer and as an event in
 * answer().
 */
#include "core/memory/logtime.h"
#include "core/memory/studylogline.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Lets a StudyEvent travel through addColumn and QFETCH, which handle a column by its meta type.
// It has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(StudyEvent)

class tst_StudyLogLine : public QObject
{
    Q_OBJECT

private slots:
    void writtenLinesReadBack_data();
    void writtenLinesReadBack();
    void readsWhatJsonAllows_data();
    void readsWhatJsonAllows();
    void refusesLines_data();
    void refusesLines();
    void times_data();
    void times();
};

namespace {

// The same answer as answer() gives, without the closing line feed. The refusal rows cut or
// replace exact pieces of this text, so a change of spacing or field order here reaches them too.
const char Answer[] = R"({"v":1,"id":"5f0c2a9e41b7d3c8:17","time":"2026-03-01T09:15:02.123Z","kind":"answer",)"
                      R"("db":"spanish","class":"Verbs","term":"hablar","source":"fill-in","grade":3,"ms":4210})";

StudyEvent answer()
{
    StudyEvent event;
    event.device = u"5f0c2a9e41b7d3c8"_s;
    event.counter = 17;
    event.timeMs = *LogTime::parse("2026-03-01T09:15:02.123Z");
    event.database = u"spanish"_s;
    event.key = {u"Verbs"_s, u"hablar"_s};
    event.source = StudySource::FillIn;
    event.grade = ReviewGrade::Good;
    event.answerMs = 4210;
    return event;
}

std::optional<StudyEvent> parsed(const QByteArray &line)
{
    StudyLogLine parser;
    if (!parser.parse(std::string_view(line.constData(), size_t(line.size()))))
        return std::nullopt;
    return parser.event();
}

}

void tst_StudyLogLine::writtenLinesReadBack_data()
{
    QTest::addColumn<StudyEvent>("event");

    QTest::addRow("an answer") << answer();
    StudyEvent withFacts = answer();
    // The leading zeros matter: without padding this would be written as ab00cd00ef0012, 14
    // digits, while even a fingerprint of 15 digits is refused on reading.
    withFacts.factsFingerprint = 0x00ab00cd00ef0012;
    withFacts.source = StudySource::PickTheDefinition;
    withFacts.grade = ReviewGrade::Again;
    QTest::addRow("an answer with its facts' fingerprint") << withFacts;
    StudyEvent awkward = answer();
    awkward.key = {u"Cl\"a\\ss"_s, u"t\u00e9rm \U0001F600 \u0001 \u001f"_s};
    awkward.database = u"my \"db\""_s;
    QTest::addRow("quotes, backslashes, control characters and emoji") << awkward;
    StudyEvent empty = answer();
    empty.key.className.clear();
    empty.timeMs = LogTime::Earliest;
    // This is 18446744073709551615; refusesLines_data has the next number up, which no longer
    // fits.
    empty.counter = std::numeric_limits<quint64>::max();
    QTest::addRow("no class, the earliest time, the largest counter") << empty;
    StudyEvent rename = answer();
    rename.kind = StudyEvent::Kind::Alias;
    rename.toDatabase = u"spanish"_s;
    rename.toKey = {u"Verbs"_s, u"hablar (to speak)"_s};
    rename.answerMs = 0;
    rename.source = StudySource::Review;
    QTest::addRow("a term alias") << rename;
    StudyEvent saveAs = rename;
    // With both keys empty the alias is for a whole database. The target differs from the source,
    // as an alias of a database to itself is refused.
    saveAs.key = {};
    saveAs.toKey = {};
    saveAs.toDatabase = u"spanish-2"_s;
    QTest::addRow("a database alias") << saveAs;
}

void tst_StudyLogLine::writtenLinesReadBack()
{
    QFETCH(StudyEvent, event);

    QByteArray line = event.toLogLine();
    QVERIFY(line.endsWith('\n'));
    QCOMPARE(line.count('\n'), 1);
    line.chop(1);
    const std::optional<StudyEvent> back = parsed(line);
    QVERIFY2(back, line.constData());
    // Comparing the text first shows both lines when they differ. Comparing the events after it
    // can catch a field that writing leaves out, since two texts lacking it would still be equal.
    QCOMPARE(back->toLogLine(), event.toLogLine());
    QVERIFY(*back == event);
}

void tst_StudyLogLine::readsWhatJsonAllows_data()
{
    QTest::addColumn<QByteArray>("line");

    QTest::addRow("the line as written") << QByteArray(Answer);
    QTest::addRow("fields in another order")
        << QByteArray(R"({"ms":4210,"grade":3,"source":"fill-in","term":"hablar","class":"Verbs","db":"spanish",)"
                      R"("kind":"answer","time":"2026-03-01T09:15:02.123Z","id":"5f0c2a9e41b7d3c8:17","v":1})");
    QTest::addRow("blanks, tabs and a carriage return")
        << QByteArray(" {\t\"v\" : 1 , \"id\":\"5f0c2a9e41b7d3c8:17\",\"time\":\"2026-03-01T09:15:02.123Z\","
                      "\"kind\":\"answer\",\"db\":\"spanish\",\"class\":\"Verbs\",\"term\":\"hablar\","
                      "\"source\":\"fill-in\",\"grade\": 3,\"ms\":4210 } \r");
    // The "]" inside the array is a string, so skipping has to follow strings and not just count
    // brackets. -1.5e+3 is fine in a skipped field, though a fraction in grade is refused.
    QTest::addRow("unknown fields of every kind are passed over")
        << QByteArray(R"({"note":"x","n":-1.5e+3,"ok":true,"no":false,"nil":null,"deep":{"a":[1,{"b":[]},"]"]},)"
                      R"("v":1,"id":"5f0c2a9e41b7d3c8:17","time":"2026-03-01T09:15:02.123Z","kind":"answer",)"
                      R"("db":"spanish","class":"Verbs","term":"hablar","source":"fill-in","grade":3,"ms":4210})");
    QTest::addRow("escapes, a surrogate pair among them")
        << QByteArray(R"({"v":1,"id":"5f0c2a9e41b7d3c8:17","time":"2026-03-01T09:15:02.123Z","kind":"answer",)"
                      R"("db":"sp\u0061nish","class":"V\/erbs","term":"hablar","source":"fill-in","grade":3,"ms":4210,)"
                      R"("x":"\ud83d\ude00\n\t\"\\"})");
}

void tst_StudyLogLine::readsWhatJsonAllows()
{
    QFETCH(QByteArray, line);

    const std::optional<StudyEvent> event = parsed(line);
    QVERIFY(event);
    QCOMPARE(event->device, u"5f0c2a9e41b7d3c8"_s);
    QCOMPARE(event->counter, 17u);
    QCOMPARE(event->database, u"spanish"_s);
    QCOMPARE(event->key.term, u"hablar"_s);
    QCOMPARE(event->grade, ReviewGrade::Good);
    QCOMPARE(event->answerMs, 4210);
}

void tst_StudyLogLine::refusesLines_data()
{
    QTest::addColumn<QByteArray>("line");

    const QByteArray good(Answer);
    // Works on a copy, so good stays whole for the next row. If from is not found the line stays
    // valid, and the row then fails in refusesLines instead of passing unnoticed.
    const auto replaced = [&good](const char *from, const char *to) { return QByteArray(good).replace(from, to); };
    QTest::addRow("empty") << QByteArray();
    QTest::addRow("not an object") << QByteArray("[1,2,3]");
    QTest::addRow("cut short") << good.left(good.size() - 10);
    QTest::addRow("the closing brace missing") << good.chopped(1);
    QTest::addRow("something after the object") << good + " x";
    QTest::addRow("two objects on one line") << good + good;
    QTest::addRow("another version") << replaced("\"v\":1", "\"v\":2");
    QTest::addRow("no version") << replaced("\"v\":1,", "");
    QTest::addRow("no id") << replaced("\"id\":\"5f0c2a9e41b7d3c8:17\",", "");
    QTest::addRow("an id without a counter") << replaced("5f0c2a9e41b7d3c8:17", "5f0c2a9e41b7d3c8");
    QTest::addRow("an id with a slash") << replaced("5f0c2a9e41b7d3c8:17", "../x:17");
    // 2 to the power 64, one more than quint64 holds; a parser that wrapped round would read
    // counter 0.
    QTest::addRow("a counter past 64 bits") << replaced(":17", ":18446744073709551616");
    QTest::addRow("grade 0") << replaced("\"grade\":3", "\"grade\":0");
    QTest::addRow("grade 5") << replaced("\"grade\":3", "\"grade\":5");
    // Equal to 3 in value, but a grade has to be written as a whole number.
    QTest::addRow("a grade with a fraction") << replaced("\"grade\":3", "\"grade\":3.0");
    QTest::addRow("a grade as text") << replaced("\"grade\":3", "\"grade\":\"3\"");
    QTest::addRow("a negative answer time") << replaced("\"ms\":4210", "\"ms\":-1");
    QTest::addRow("an answer time past 64 bits") << replaced("\"ms\":4210", "\"ms\":99999999999999999999");
    QTest::addRow("a number with a leading zero") << replaced("\"ms\":4210", "\"ms\":04210");
    QTest::addRow("an unknown source") << replaced("fill-in", "guess");
    QTest::addRow("an unknown kind") << replaced("\"answer\"", "\"note\"");
    QTest::addRow("no term") << replaced("\"term\":\"hablar\",", "");
    QTest::addRow("an empty term") << replaced("\"hablar\"", "\"\"");
    QTest::addRow("an empty database") << replaced("\"spanish\"", "\"\"");
    QTest::addRow("a time without milliseconds") << replaced(".123Z", "Z");
    QTest::addRow("a time with an offset") << replaced(".123Z", ".123+01:00");
    QTest::addRow("the 30th of February") << replaced("2026-03-01", "2026-02-30");
    QTest::addRow("a raw control character in a text") << replaced("hablar", "hab\tlar");
    QTest::addRow("an unknown escape") << replaced("hablar", "hab\\qlar");
    QTest::addRow("a cut \\u escape") << replaced("hablar", "hab\\u00");
    // chopped(1) takes off the closing brace so that a field can be added before a new one. The
    // rest of the line is valid, so only the added field can cause the refusal.
    QTest::addRow("a fingerprint of 15 digits") << good.chopped(1) + ",\"facts\":\"0123456789abcde\"}";
    QTest::addRow("a fingerprint in capitals") << good.chopped(1) + ",\"facts\":\"0123456789ABCDEF\"}";
    // Forty brackets open and forty close, so the JSON is well formed and only the depth is at
    // fault; the four levels of "deep" in readsWhatJsonAllows_data are accepted.
    QTest::addRow("an unknown field nested too deep")
        << good.chopped(1) + ",\"x\":" + QByteArray(40, '[') + QByteArray(40, ']') + "}";
    QTest::addRow("an unknown field that is no JSON") << good.chopped(1) + ",\"x\":nope}";
    QTest::addRow("a bare word for a key") << replaced("\"v\":1", "v:1");
    QTest::addRow("an alias naming half a term")
        << QByteArray(R"({"v":1,"id":"a:1","time":"2026-03-01T09:15:02.123Z","kind":"alias","db":"a","class":"C",)"
                      R"("term":"t","toDb":"a","toClass":"C"})");
    QTest::addRow("a database alias to itself")
        << QByteArray(R"({"v":1,"id":"a:1","time":"2026-03-01T09:15:02.123Z","kind":"alias","db":"a","toDb":"a"})");
    // The filler alone has MostBytes bytes, so the line is over the limit whatever the length of
    // the sample.
    QTest::addRow("longer than any event") << good.chopped(1) + ",\"x\":\"" + QByteArray(StudyLogLine::MostBytes, 'x') + "\"}";
}

void tst_StudyLogLine::refusesLines()
{
    QFETCH(QByteArray, line);
    QVERIFY(!parsed(line));
}

void tst_StudyLogLine::times_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");

    QTest::addRow("the epoch") << QByteArray("1970-01-01T00:00:00.000Z") << true;
    QTest::addRow("a leap day") << QByteArray("2024-02-29T23:59:59.999Z") << true;
    // A century year is a leap year only when 400 divides it: 2100 is not, 2000 is.
    QTest::addRow("no leap day in 2100") << QByteArray("2100-02-29T00:00:00.000Z") << false;
    QTest::addRow("a leap day in 2000") << QByteArray("2000-02-29T12:00:00.500Z") << true;
    // One millisecond before the epoch, so the count is -1, and format must turn a negative number
    // back into a time in 1969.
    QTest::addRow("before the epoch") << QByteArray("1969-12-31T23:59:59.999Z") << true;
    QTest::addRow("the first year") << QByteArray("0001-01-01T00:00:00.000Z") << true;
    QTest::addRow("the last moment") << QByteArray("9999-12-31T23:59:59.999Z") << true;
    QTest::addRow("year 0") << QByteArray("0000-06-01T00:00:00.000Z") << false;
    QTest::addRow("hour 24") << QByteArray("2026-01-01T24:00:00.000Z") << false;
    QTest::addRow("a leap second") << QByteArray("2016-12-31T23:59:60.000Z") << false;
    QTest::addRow("month 13") << QByteArray("2026-13-01T00:00:00.000Z") << false;
    // As long as a plain two-digit month, so checking the length is not enough; each place has to
    // be a digit.
    QTest::addRow("a sign in a number") << QByteArray("2026-+1-01T00:00:00.000Z") << false;
}

// Each valid time is the moment Qt gives it, and is written back as it was read.
void tst_StudyLogLine::times()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);

    const std::optional<qint64> ms = LogTime::parse(text);
    QCOMPARE(ms.has_value(), valid);
    // An empty optional may not be dereferenced, so refused texts end here.
    if (!valid)
        return;
    QDateTime expected = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
    QCOMPARE(*ms, expected.toMSecsSinceEpoch());
    QCOMPARE(LogTime::format(*ms), text);
}

QTEST_APPLESS_MAIN(tst_StudyLogLine)
#include "tst_studylogline.moc"
