#include "core/memory/studylogreader.h"
#include "core/memory/studymemory.h"
#include "ui/files/filecommands.h"
#include "ui/review/reviewwindow.h"
#include "support/ankipackagefixture.h"
#include "support/scriptedprogram.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The program takes the review history of an imported Anki package into the study history once
// the imported terms have a file, and so a name the history can know them by.
class tst_AnkiPackageHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void reviewsJoinWhenFirstSaved();
    void anotherDatabaseDropsThem();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The program over the test's folder, its history in "history", read.
    std::unique_ptr<ScriptedProgram> program();
    // "Save Database As..." to `name` in the test's folder, through the file browser.
    static void saveAs(ScriptedProgram &p, const QString &name);

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Good on 1 March, Good on 2 March (UTC), and one row that is no answer.
const QByteArray Verbs = R"({"decks": {"1": "Default", "20": "Verbs"},
    "notes": [{"id": 1, "fields": ["hablar", "to speak"], "cards": [{"did": 20, "reviews": [
                  [1772359200000, 3, 4000, 0], [1772445600000, 3, 3000, 1], [1772460000000, 3, 500, 5]]}]},
              {"id": 2, "fields": ["ser", "to be"], "cards": [{"did": 20}]}]})";

}

void tst_AnkiPackageHistory::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QCOMPARE(AnkiPackageFixture::write(path(u"verbs.apkg"_s), Verbs, u"current"_s), QString());
}

std::unique_ptr<ScriptedProgram> tst_AnkiPackageHistory::program()
{
    auto p = std::make_unique<ScriptedProgram>(m_dir->path(), nullptr, QString(), path(u"history"_s));
    if (!QTest::qWaitFor([&] { return p->program.studyMemory()->isLoaded(); }))
        qWarning("the history was not read");
    return p;
}

void tst_AnkiPackageHistory::saveAs(ScriptedProgram &p, const QString &name)
{
    p.dialogs.onModal(u"frm_FileBrowser"_s, [name](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(u"Text1"_s)->setText(name);
        dialog.findChild<QPushButton *>(u"Command1"_s)->click();
        return dialog.result();
    });
    p.commands.SaveDatabaseAs();
}

void tst_AnkiPackageHistory::reviewsJoinWhenFirstSaved()
{
    std::unique_ptr<ScriptedProgram> p = program();
    StudyMemory &memory = *p->program.studyMemory();
    QVERIFY(p->commands.ImportTerms(path(u"verbs.apkg"_s), Exchange::Format::AnkiPackage));
    // Untitled, the terms have no key in the history yet.
    QCOMPARE(StudyLogReader::read(path(u"history"_s)).history.answerCount(), 0);

    saveAs(*p, u"verbs.dtb"_s);
    QVERIFY(p->database.isSaved());
    QCOMPARE(StudyLogReader::read(path(u"history"_s)).history.answerCount(), 2);
    const StudySchedule schedule = memory.schedule(p->database);
    QCOMPARE(p->database.TermTable[1].Term, u"hablar"_s);
    QCOMPARE(schedule.term(1).state.reviews, 2);
    QVERIFY(qAbs(schedule.term(1).state.stability - 7.315301) < 1e-5);
    QCOMPARE(schedule.term(2).state.reviews, 0);

    // Saving again, and importing and saving the same package again, add nothing.
    p->commands.SaveDatabase();
    QVERIFY(p->commands.ImportTerms(path(u"verbs.apkg"_s), Exchange::Format::AnkiPackage));
    p->dialogs.answer(MessageAnswer::Ok); // the file is there already: overwrite it
    saveAs(*p, u"verbs.dtb"_s);
    QVERIFY(p->database.isSaved());
    QCOMPARE(StudyLogReader::read(path(u"history"_s)).history.answerCount(), 2);
    QCOMPARE(memory.schedule(p->database).term(1).state.reviews, 2);
}

void tst_AnkiPackageHistory::anotherDatabaseDropsThem()
{
    std::unique_ptr<ScriptedProgram> p = program();
    QFile other(path(u"other.dtb"_s));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("Other\r\nhablar\r\n\tVerbs\r\n\tto speak\r\n");
    other.close();

    QVERIFY(p->commands.ImportTerms(path(u"verbs.apkg"_s), Exchange::Format::AnkiPackage));
    QVERIFY(p->commands.ReadDatabase(path(u"other.dtb"_s)));
    saveAs(*p, u"verbs.dtb"_s);
    QVERIFY(p->database.isSaved());
    QCOMPARE(StudyLogReader::read(path(u"history"_s)).history.answerCount(), 0);
}

QTEST_MAIN(tst_AnkiPackageHistory)
#include "tst_ankipackagehistory.moc"
