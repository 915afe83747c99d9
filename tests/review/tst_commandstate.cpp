/*
 * Checks which commands a CommandState reports as enabled for a program state and two flags. A
 * data row gives those three inputs and the expected commands as one string of short names; the
 * helper builds the same kind of string from the state, and the two are compared whole. A command
 * that is enabled by mistake therefore fails a row just as a missing one does.
 */
#include "core/review/commandstate.h"

#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The order here is the order of the words in the helper's result, so the expected strings in the
// rows must follow it: "Missed" belongs between "Drill" and "FillIn". A command without an entry
// here is not checked by any row.
const std::pair<Command, const char *> CommandNames[] = {
    {Command::LoadDatabase, "Load"},
    {Command::NewDatabase, "New"},
    {Command::SaveDatabase, "Save"},
    {Command::SaveDatabaseAs, "SaveAs"},
    {Command::Import, "Import"},
    {Command::Export, "Export"},
    {Command::StudyFile, "Study"},
    {Command::TestFile, "Test"},
    {Command::RecentFiles, "Recent"},
    {Command::Exit, "Exit"},
    {Command::EditDatabase, "Edit"},
    {Command::Find, "Find"},
    {Command::FindNext, "FindNext"},
    {Command::DrillTerms, "Drill"},
    {Command::MissedTerms, "Missed"},
    {Command::FillInQuiz, "FillIn"},
    {Command::SelectTermQuiz, "SelectTerm"},
    {Command::SelectDefinitionQuiz, "SelectDefinition"},
    {Command::EndQuiz, "EndQuiz"},
    {Command::DueReview, "Due"},
    {Command::Statistics, "Statistics"},
    {Command::DefinitionLayout, "Layout"},
    {Command::SubcategoryItems, "Subcategories"},
};

// Asks the state about the commands in table order and joins the names of the enabled ones with
// one blank. With nothing enabled the result is an empty string.
QString enabledCommands(const CommandState &state)
{
    QStringList names;
    for (const auto &[command, name] : CommandNames) {
        if (state.isEnabled(command))
            names << QString::fromLatin1(name);
    }
    return names.join(u' ');
}

} // namespace

class tst_CommandState : public QObject
{
    Q_OBJECT

private slots:
    void enabledCommands_data();
    void enabledCommands();
};

void tst_CommandState::enabledCommands_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("missedTermsOffered");
    QTest::addColumn<bool>("displayItemsLocked");
    QTest::addColumn<QString>("enabled");

    const QString review = u"Load New Save SaveAs Import Export Study Test Recent Exit Edit Find FindNext "
                           u"Drill FillIn SelectTerm SelectDefinition Due Statistics Layout Subcategories"_s;
    QTest::addRow("no database: open or make one")
        << int(ProgramState::NoDatabase) << false << false << u"Load New Import Recent Exit Subcategories"_s;
    QTest::addRow("no database: no missed terms to offer")
        << int(ProgramState::NoDatabase) << true << false << u"Load New Import Recent Exit Subcategories"_s;
    QTest::addRow("review: every command but the missed terms and End Quiz")
        << int(ProgramState::Review) << false << false << review;
    QTest::addRow("review after a miss: the missed terms too")
        << int(ProgramState::Review) << true << false
        << u"Load New Save SaveAs Import Export Study Test Recent Exit Edit Find FindNext "
           u"Drill Missed FillIn SelectTerm SelectDefinition Due Statistics Layout Subcategories"_s;
    // The missed terms flag is on here and in the test file row, yet "Missed" is not expected:
    // outside review the flag alone enables nothing.
    QTest::addRow("quiz: Exit and End Quiz") << int(ProgramState::Quiz) << true << false
                                             << u"Exit EndQuiz Layout Subcategories"_s;
    QTest::addRow("quiz of partial definitions: the display items locked")
        << int(ProgramState::Quiz) << false << true << u"Exit EndQuiz"_s;
    QTest::addRow("test file: nothing ends it") << int(ProgramState::TestFile) << true << false
                                                << u"Exit Layout Subcategories"_s;
}

void tst_CommandState::enabledCommands()
{
    QFETCH(int, state);
    QFETCH(bool, missedTermsOffered);
    QFETCH(bool, displayItemsLocked);
    QFETCH(QString, enabled);

    const CommandState commands(ProgramState(state), missedTermsOffered, displayItemsLocked);

    QCOMPARE(commands.state(), ProgramState(state));
    // The leading :: picks the helper above; without it the name would mean this slot, which takes
    // no argument.
    QCOMPARE(::enabledCommands(commands), enabled);
}

QTEST_APPLESS_MAIN(tst_CommandState)
#include "tst_commandstate.moc"
