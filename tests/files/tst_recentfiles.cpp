/*
 * Checks the list of the four files opened last, comparing it as text or as menu captions. Most
 * rows plant a list position by position and then either update it once or ask for its captions;
 * the sequence test starts from an empty list and opens files one after another. The rows fix how
 * names are matched, how gaps close and where a long caption is cut.
 */
#include "core/files/recentfiles.h"
#include "support/recentfilestext.h"

#include <QTest>

namespace {

using Entries = QList<RecentFileRecord>;

// Sets the positions directly instead of opening files, so a row can start from gaps or stray
// paths that an update would have cleared away.
RecentFiles listOf(const Entries &entries)
{
    RecentFiles recentFiles;
    for (int position = 0; position < entries.size(); ++position)
        recentFiles.setEntry(position, entries.at(position));
    return recentFiles;
}


// Builds a record whose path ends in its name: "A.DTB" gives "/data/A.DTB".
RecentFileRecord file(const QString &name, const QString &folder = QStringLiteral("/data"))
{
    return {name, folder + QLatin1Char('/') + name};
}

}

class tst_RecentFiles : public QObject
{
    Q_OBJECT

private slots:
    void update_data();
    void update();
    void openingSequence_data();
    void openingSequence();
    void menuCaptions_data();
    void menuCaptions();
};

void tst_RecentFiles::update_data()
{
    QTest::addColumn<Entries>("before");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("path");
    // Written as name=path for the four positions from the top, with a dash for an empty one.
    QTest::addColumn<QString>("after");

    const Entries full = {file("A.DTB"), file("B.DTB"), file("C.DTB"), file("D.DTB")};
    QTest::addRow("a new name goes on top, the oldest drops out")
        << full << "E.DTB" << "/data/E.DTB"
        << "E.DTB=/data/E.DTB, A.DTB=/data/A.DTB, B.DTB=/data/B.DTB, C.DTB=/data/C.DTB";
    QTest::addRow("a listed name moves to the top")
        << full << "C.DTB" << "/data/C.DTB"
        << "C.DTB=/data/C.DTB, A.DTB=/data/A.DTB, B.DTB=/data/B.DTB, D.DTB=/data/D.DTB";
    QTest::addRow("the last entry reopened moves to the top")
        << full << "D.DTB" << "/data/D.DTB"
        << "D.DTB=/data/D.DTB, A.DTB=/data/A.DTB, B.DTB=/data/B.DTB, C.DTB=/data/C.DTB";
    // Entries are matched by file name and not by path, so /one/VERBS.DTB is replaced and not kept
    // beside the new one.
    QTest::addRow("the same name in another folder shares the entry, the latest path wins")
        << Entries{file("VERBS.DTB", "/one"), file("NOUNS.DTB")} << "VERBS.DTB" << "/two/VERBS.DTB"
        << "VERBS.DTB=/two/VERBS.DTB, NOUNS.DTB=/data/NOUNS.DTB, -, -";
    QTest::addRow("file names differ by case")
        << Entries{file("verbs.dtb")} << "VERBS.DTB" << "/data/VERBS.DTB"
        << "VERBS.DTB=/data/VERBS.DTB, verbs.dtb=/data/verbs.dtb, -, -";
    // An empty record is a gap. The entries at positions 1 and 3 move to 0 and 1, and the empty
    // name adds none.
    QTest::addRow("no database open only closes the gaps, keeping order")
        << Entries{{}, file("B.DTB"), {}, file("D.DTB")} << "" << ""
        << "B.DTB=/data/B.DTB, D.DTB=/data/D.DTB, -, -";
    // Closing up first leaves A and C in the top two places, so E pushes them down and nothing
    // drops out.
    QTest::addRow("gaps close before the new name goes on top")
        << Entries{file("A.DTB"), {}, file("C.DTB"), {}} << "E.DTB" << "/data/E.DTB"
        << "E.DTB=/data/E.DTB, A.DTB=/data/A.DTB, C.DTB=/data/C.DTB, -";
    QTest::addRow("saving the same database again does not duplicate it")
        << Entries{file("NEW.DTB"), file("A.DTB")} << "NEW.DTB" << "/data/NEW.DTB"
        << "NEW.DTB=/data/NEW.DTB, A.DTB=/data/A.DTB, -, -";
    // The name alone decides whether an entry is empty; a path without one is cleared and not
    // shown.
    QTest::addRow("an entry without a name keeps no stray path")
        << Entries{{QString(), "/stale/X.DTB"}, file("B.DTB")} << "" << ""
        << "B.DTB=/data/B.DTB, -, -, -";
    QTest::addRow("an untitled database adds nothing")
        << Entries{file("A.DTB")} << "" << "" << "A.DTB=/data/A.DTB, -, -, -";
}

void tst_RecentFiles::update()
{
    QFETCH(Entries, before);
    QFETCH(QString, fileName);
    QFETCH(QString, path);
    QFETCH(QString, after);

    RecentFiles recentFiles = listOf(before);
    recentFiles.UpdateRecentFiles(fileName, path);
    QCOMPARE(describe(recentFiles), after);
}

void tst_RecentFiles::openingSequence_data()
{
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("captions");

    QTest::addRow("five files keep the last four")
        << QStringList{"A", "B", "C", "D", "E"}
        << QStringList{"&1:  E", "&2:  D", "&3:  C", "&4:  B"};
    // After five files the list is E, D, C, B. Opening C again takes it from third place to the
    // top, and E and D move down by one.
    QTest::addRow("reopening a listed file brings it up")
        << QStringList{"A", "B", "C", "D", "E", "C"}
        << QStringList{"&1:  C", "&2:  E", "&3:  D", "&4:  B"};
    QTest::addRow("one file twice stays one entry")
        << QStringList{"A", "A"} << QStringList{"&1:  A", "", "", ""};
}

void tst_RecentFiles::openingSequence()
{
    QFETCH(QStringList, opened);
    QFETCH(QStringList, captions);

    RecentFiles recentFiles;
    // Opened from left to right, so the last name of the row ends up on top.
    for (const QString &name : opened)
        recentFiles.UpdateRecentFiles(name, QStringLiteral("/db/") + name);
    QCOMPARE(recentFiles.menuCaptions(), captions);
}

void tst_RecentFiles::menuCaptions_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("captions");

    QTest::addRow("digit, colon and two blanks before the name")
        << Entries{file("SPANISH.DTB"), file("verbs.dtb")}
        << QStringList{"&1:  SPANISH.DTB", "&2:  verbs.dtb", "", ""};
    QTest::addRow("no entries, no captions") << Entries{} << QStringList{"", "", "", ""};
    // A single ampersand in a menu text marks the access key, as in the "&1" in front; a doubled
    // one is drawn as the character.
    QTest::addRow("an ampersand in a name is shown, not taken for the access key")
        << Entries{file("R&D.DTB")} << QStringList{"&1:  R&&D.DTB", "", "", ""};
    // A name from a hand-edited settings file can be as long as a path.
    const QString longName = QString(4000, QLatin1Char('n')) + QStringLiteral(".dtb");
    // 253 characters of the name and three dots make 256, not counting the digit, colon and blanks
    // in front.
    QTest::addRow("a long name is cut to what a menu can show")
        << Entries{file(longName)} << QStringList{"&1:  " + QString(253, QLatin1Char('n')) + "...", "", "", ""};
    // The ampersand is the 253rd character and the last one kept. The cut counts the name before
    // doubling, so the pair stays together; a cut after doubling could leave a single one, which
    // would act as an access key.
    QTest::addRow("an ampersand at the cut is doubled whole")
        << Entries{file(QString(252, QLatin1Char('n')) + "&" + longName)}
        << QStringList{"&1:  " + QString(252, QLatin1Char('n')) + "&&...", "", "", ""};
}

void tst_RecentFiles::menuCaptions()
{
    QFETCH(Entries, entries);
    QFETCH(QStringList, captions);
    QCOMPARE(listOf(entries).menuCaptions(), captions);
}

// Needs no application object, as the list has no window and no events.
QTEST_APPLESS_MAIN(tst_RecentFiles)
#include "tst_recentfiles.moc"
