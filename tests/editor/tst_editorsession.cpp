#include "core/database/databaseevents.h"
#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "core/editor/editorguards.h"
#include "core/editor/editormessages.h"
#include "core/editor/editorscreen.h"
#include "core/editor/editorsession.h"
#include "core/editor/factboxtext.h"
#include "core/editor/factbuffer.h"
#include "core/editor/factslots.h"

#include "editortestdatabase.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using EditorTestDatabase::addTerm;
using EditorTestDatabase::factsOf;
using EditorTestDatabase::terms;

// The editor's window as the session sees it: boxes holding texts, a list of rows, two scroll
// bars and seven fact rows without subcategories; what it is told is kept in order.
class ScriptedEditorScreen : public EditorScreen
{
public:
    static constexpr int Rows = 7;

    QString termText() const override { return term; }
    void setTermText(const QString &text) override { term = text; }
    int selectedTermRow() const override { return selectedRow; }
    void selectTermRow(int row) override { selectedRow = row; }
    void showTermRows(const QStringList &names) override
    {
        rows = names;
        // A combo box selects its first item when it is filled.
        selectedRow = names.isEmpty() ? -1 : 0;
    }
    void insertTermRow(int row, const QString &name) override
    {
        rows.insert(row, name);
        if (selectedRow < 0)
            selectedRow = 0;
        else if (row <= selectedRow)
            ++selectedRow;
    }
    void removeTermRow(int row) override
    {
        rows.removeAt(row);
        if (row == selectedRow)
            selectedRow = rows.isEmpty() ? -1 : std::min(row, int(rows.size()) - 1);
        else if (row < selectedRow)
            --selectedRow;
    }
    void focusTermBox() override { focus = u"term"_s; }
    void leaveRefusedClassBox() override { focus = u"term, class box left unstored"_s; }
    QString classText() const override { return className; }
    void setClassText(const QString &text) override { className = text; }
    void showClassList(const QStringList &list) override { classes = list; }
    void setTermScrollValue(int value) override { termScroll = value; }
    void setTermScrollRange(int maximum, bool enabled) override
    {
        termScrollMaximum = maximum;
        termScrollEnabled = enabled;
    }
    void setTermScrollEnabled(bool enabled) override { termScrollEnabled = enabled; }
    void showFactRows(const FactSlots &factSlots, int offset) override
    {
        for (int i = 0; i < Rows; ++i)
            facts[i] = factSlots.at(offset + i);
    }
    void storeFactRows(FactSlots &factSlots, int offset) const override
    {
        for (int i = 0; i < Rows; ++i)
            factSlots.set(offset + i, FactBoxText::storedFact(factSlots.at(offset + i), facts[i], 0, {}, false));
    }
    void clearFactRows() override { facts.fill(QString()); }
    void showSubcategoryLists() override {}
    void setUpFactScrollBar(int factCount) override
    {
        factScroll = 0;
        factScrollTop = std::max(0, factCount - Rows);
        factScrollOn = factCount > Rows;
    }
    int factScrollValue() const override { return factScroll; }
    int factScrollMaximum() const override { return factScrollTop; }
    bool factScrollEnabled() const override { return factScrollOn; }
    void setFactScrollValue(int value) override
    {
        const int before = factScroll;
        factScroll = std::clamp(value, 0, factScrollTop);
        if (session && factScroll != before && session->state().ScrollEventsLive) {
            session->StoreFactBoxes();
            session->ShowFacts(factScroll);
        }
    }
    void setFactScrollMaximum(int maximum) override { factScrollTop = maximum; }
    void setFactScrollEnabled(bool enabled) override { factScrollOn = enabled; }
    int focusedFactRow() const override { return focusedRow; }
    void focusFactRow(int row) override { focusedRow = row; }
    QString factRowText(int row) const override { return facts[row]; }
    QString factRowCode(int) const override { return QString(); }
    void pasteIntoFactRow(int row, const QString &text, const QString &) override { facts[row] = text; }
    void clearFactText(int row) override { facts[row].clear(); }
    void clearFactRow(int row) override { facts[row].clear(); }
    void showFactBuffer() override { ++bufferShown; }
    void tell(const EditorMessage &message) override { told.append(message); }

    QStringList shownFacts() const
    {
        QStringList shown;
        for (const QString &fact : facts) {
            if (!fact.isEmpty())
                shown << fact;
        }
        return shown;
    }

    QString term;
    QString className;
    QStringList rows;
    int selectedRow = -1;
    QStringList classes;
    std::array<QString, Rows> facts{};
    int termScroll = 0;
    int termScrollMaximum = 0;
    bool termScrollEnabled = false;
    int factScroll = 0;
    int factScrollTop = 0;
    bool factScrollOn = false;
    // Moving the fact scroll bar shows the facts from there, as the window does.
    EditorSession *session = nullptr;
    int focusedRow = -1;
    int bufferShown = 0;
    QString focus;
    QList<EditorMessage> told;
};

class tst_EditorSession : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void opensOnTheTermTheReviewShows_data();
    void opensOnTheTermTheReviewShows();
    void opensAnEmptyDatabaseOnAnUnnamedTerm();
    void scrollBarWrapsAround_data();
    void scrollBarWrapsAround();
    void storeStep_data();
    void storeStep();
    void renameMovesTheTermInTheList();
    void renameAndReclassSayBeforeAndAfter();
    void newTermIsNamedAndStored();
    void termCommandsRefused_data();
    void termCommandsRefused();
    void copyToNewTermKeepsClassAndFacts();
    void deleteAsks_data();
    void deleteAsks();
    void deleteShowsTheNextTerm();
    void deletingTheLastTermStartsOver();
    void enterMovesToTheNextRow_data();
    void enterMovesToTheNextRow();
    void removeFactClosesTheGap_data();
    void removeFactClosesTheGap();
    void pasteMakesRoom();
    void pasteNeedsAClass();
    void description_data();
    void description();
    void closingDropsTheUnnamedNewTerm();
    void cancelledCloseShowsAListedTermAgain();
    void writingLeavesTheUnnamedNewTermOut();
    void changesCountOnlyWhileEditing();

private:
    void openFruit(int currentTerm = 2);

    TermDatabase m_db;
    DatabaseEvents m_events{m_db};
    Session m_session;
    FactBuffer m_buffer;
    ScriptedEditorScreen m_screen;
    std::unique_ptr<EditorSession> m_editing;
};

void tst_EditorSession::init()
{
    m_db = TermDatabase();
    // The session of a new run.
    m_session.CurrentTerm = 1;
    m_session.setQuizMode(QuizMode::Review);
    m_session.LastFilePath.clear();
    m_screen = ScriptedEditorScreen();
    m_buffer = FactBuffer();
    m_editing = std::make_unique<EditorSession>(m_db, m_events, m_session, m_buffer, m_screen);
    m_screen.session = m_editing.get();
}

void tst_EditorSession::openFruit(int currentTerm)
{
    addTerm(m_db, u"zebra"_s, u"Animals"_s, {u"stripes"_s});
    addTerm(m_db, u"apple"_s, u"Fruit"_s, {u"red"_s, u"round"_s, u"sweet"_s});
    addTerm(m_db, u"Mango"_s, u"Fruit"_s, {u"yellow"_s, u"tropical"_s});
    m_events.setSaved(true);
    m_session.CurrentTerm = currentTerm;
    m_editing->OpenEditor();
}

void tst_EditorSession::opensOnTheTermTheReviewShows_data()
{
    QTest::addColumn<int>("currentTerm");
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("facts");

    QTest::addRow("the review's term") << 2 << u"apple"_s << 0 << QStringList{u"red"_s, u"round"_s, u"sweet"_s};
    QTest::addRow("last in the list") << 1 << u"zebra"_s << 2 << QStringList{u"stripes"_s};
    QTest::addRow("no term in review: the first of the list")
        << 9 << u"apple"_s << 0 << QStringList{u"red"_s, u"round"_s, u"sweet"_s};
}

void tst_EditorSession::opensOnTheTermTheReviewShows()
{
    QFETCH(int, currentTerm);
    QFETCH(QString, term);
    QFETCH(int, row);
    QFETCH(QStringList, facts);

    openFruit(currentTerm);
    QCOMPARE(m_screen.rows, (QStringList{u"apple"_s, u"Mango"_s, u"zebra"_s}));
    QCOMPARE(m_screen.classes, (QStringList{u"Animals"_s, u"Fruit"_s}));
    QCOMPARE(m_screen.term, term);
    QCOMPARE(m_screen.selectedRow, row);
    QCOMPARE(m_screen.termScroll, row);
    QCOMPARE(m_screen.termScrollMaximum, 2);
    QVERIFY(m_screen.termScrollEnabled);
    QCOMPARE(m_screen.shownFacts(), facts);
    QCOMPARE(m_editing->state().EditorTermIndex, m_editing->termPositionOf(row));
    QVERIFY(m_editing->state().EditorActive);
    QCOMPARE(m_screen.focus, u"term"_s);
    QVERIFY(m_screen.told.isEmpty());
    // Opening changes nothing.
    QVERIFY(m_db.isSaved());
}

void tst_EditorSession::opensAnEmptyDatabaseOnAnUnnamedTerm()
{
    m_editing->OpenEditor();
    QCOMPARE(m_db.TermCount, 1);
    QCOMPARE(m_db.TermTable[1].Term, QString());
    QVERIFY(m_editing->state().NewTermPending);
    QCOMPARE(m_editing->state().EditorTermIndex, 1);
    QCOMPARE(m_screen.rows, QStringList());
    QVERIFY(!m_screen.termScrollEnabled);

    // Naming it makes it the first term of the list.
    m_screen.term = u"oak"_s;
    m_editing->CommitTermName();
    QCOMPARE(m_screen.rows, QStringList{u"oak"_s});
    QCOMPARE(m_db.TermTable[1].Term, u"oak"_s);
    QVERIFY(!m_editing->state().NewTermPending);
    QVERIFY(m_screen.termScrollEnabled);
}

void tst_EditorSession::scrollBarWrapsAround_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("term");

    QTest::addRow("next") << 1 << u"Mango"_s;
    QTest::addRow("past the last: the first") << 3 << u"apple"_s;
    QTest::addRow("before the first: the last") << -1 << u"zebra"_s;
}

void tst_EditorSession::scrollBarWrapsAround()
{
    QFETCH(int, value);
    QFETCH(QString, term);

    openFruit();
    m_editing->termScrollMoved(value);
    QCOMPARE(m_screen.term, term);
    QCOMPARE(m_db.TermTable[m_editing->state().EditorTermIndex].Term, term);
    QCOMPARE(m_screen.className, m_db.TermTable[m_editing->state().EditorTermIndex].Class);
}

void tst_EditorSession::storeStep_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("firstFact");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("classShown");
    QTest::addColumn<QList<EditorMessage>>("told");

    QTest::addRow("everything typed is stored") << u"pear"_s << u"Pome"_s << u"green"_s
                                                << u"pear | Pome | green | round | sweet"_s << u"Pome"_s
                                                << QList<EditorMessage>{};
    QTest::addRow("a blank name keeps the name") << u"  "_s << u"Fruit"_s << u"red"_s
                                                 << u"apple | Fruit | red | round | sweet"_s << u"Fruit"_s
                                                 << QList<EditorMessage>{};
    QTest::addRow("an emptied fact closes its gap") << u"apple"_s << u"Fruit"_s << QString()
                                                    << u"apple | Fruit | round | sweet"_s << u"Fruit"_s
                                                    << QList<EditorMessage>{};
    QTest::addRow("a term with facts keeps its class")
        << u"apple"_s << QString() << u"red"_s << u"apple | Fruit | red | round | sweet"_s << u"Fruit"_s
        << QList<EditorMessage>{*EditorGuards::classProblem(QString(), true)};
}

void tst_EditorSession::storeStep()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, firstFact);
    QFETCH(QString, stored);
    QFETCH(QString, classShown);
    QFETCH(QList<EditorMessage>, told);

    openFruit();
    m_screen.term = name;
    m_screen.className = className;
    m_screen.facts[0] = firstFact;
    m_editing->StoreEditorTerm();
    QCOMPARE(terms(m_db).at(1), stored);
    QCOMPARE(m_screen.className, classShown);
    QCOMPARE(m_screen.told, told);
}

void tst_EditorSession::renameMovesTheTermInTheList()
{
    openFruit();
    m_screen.term = u"zucchini"_s;
    m_editing->CommitTermName();
    QCOMPARE(m_screen.rows, (QStringList{u"Mango"_s, u"zebra"_s, u"zucchini"_s}));
    QCOMPARE(m_screen.selectedRow, 2);
    QCOMPARE(m_editing->termPositionOf(2), 2);
    QCOMPARE(m_db.TermTable[2].Term, u"zucchini"_s);
    // Its facts came back from the table.
    QCOMPARE(m_screen.shownFacts(), (QStringList{u"red"_s, u"round"_s, u"sweet"_s}));
}

void tst_EditorSession::renameAndReclassSayBeforeAndAfter()
{
    openFruit();
    QSignalSpy renamed(m_editing.get(), &EditorSession::termRenamed);
    m_screen.term = u"crab apple"_s;
    m_editing->CommitTermName();
    QVERIFY(!renamed.isEmpty());
    QCOMPARE(renamed.first().at(0).value<TermRecord>().Term, u"apple"_s);
    QCOMPARE(renamed.first().at(1).value<TermRecord>().Term, u"crab apple"_s);

    renamed.clear();
    m_screen.className = u"Pome"_s;
    m_editing->StoreEditorTerm();
    QCOMPARE(renamed.size(), 1);
    QCOMPARE(renamed.first().at(0).value<TermRecord>().Class, u"Fruit"_s);
    QCOMPARE(renamed.first().at(1).value<TermRecord>().Class, u"Pome"_s);
}

void tst_EditorSession::newTermIsNamedAndStored()
{
    openFruit();
    m_editing->CreateNewTerm();
    QCOMPARE(m_db.TermCount, 4);
    QVERIFY(m_editing->state().NewTermPending);
    QCOMPARE(m_editing->state().EditorTermIndex, 4);
    QCOMPARE(m_screen.term, QString());
    QCOMPARE(m_screen.className, QString());
    QCOMPARE(m_screen.shownFacts(), QStringList());
    QVERIFY(!m_screen.termScrollEnabled);
    QVERIFY(!m_db.isSaved());

    m_screen.term = u"kiwi"_s;
    m_editing->CommitTermName();
    QCOMPARE(m_screen.rows, (QStringList{u"apple"_s, u"kiwi"_s, u"Mango"_s, u"zebra"_s}));
    QCOMPARE(m_screen.termScroll, 1);
    QVERIFY(m_screen.termScrollEnabled);
    m_screen.className = u"Fruit"_s;
    m_screen.facts[0] = u"hairy"_s;
    m_editing->StoreEditorTerm();
    QCOMPARE(terms(m_db).at(3), u"kiwi | Fruit | hairy"_s);
}

void tst_EditorSession::termCommandsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("full");
    QTest::addColumn<EditorMessage>("told");
    QTest::addColumn<QString>("focus");

    QTest::addRow("unnamed term") << u" "_s << u"Fruit"_s << false << EditorMessages::nameCurrentTermFirst()
                                  << u"term"_s;
    QTest::addRow("no class") << u"apple"_s << QString() << false << EditorMessages::classMissing()
                              << u"term, class box left unstored"_s;
    QTest::addRow("table full") << u"apple"_s << u"Fruit"_s << true << *EditorGuards::newTermProblem([] {
        TermDatabase db;
        db.TermCount = TermDatabase::TermLimit;
        return db;
    }()) << u"term"_s;
}

void tst_EditorSession::termCommandsRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(bool, full);
    QFETCH(EditorMessage, told);
    QFETCH(QString, focus);

    for (const bool copy : {false, true}) {
        init();
        openFruit();
        if (full) {
            for (int n = m_db.TermCount; n < TermDatabase::TermLimit; ++n)
                addTerm(m_db, u"t%1"_s.arg(n), u"Filler"_s, {u"f"_s});
        }
        const QStringList before = terms(m_db);
        m_screen.focus.clear();
        m_screen.term = name;
        m_screen.className = className;
        if (copy)
            m_editing->CopyToNewTerm();
        else
            m_editing->CreateNewTerm();
        QCOMPARE(m_screen.told, QList<EditorMessage>{told});
        QCOMPARE(terms(m_db), before);
        QVERIFY(!m_editing->state().NewTermPending);
        QCOMPARE(m_screen.focus, full ? QString() : focus);
    }
}

void tst_EditorSession::copyToNewTermKeepsClassAndFacts()
{
    openFruit();
    m_editing->CopyToNewTerm();
    QCOMPARE(m_db.TermCount, 4);
    QCOMPARE(m_screen.term, QString());
    QCOMPARE(m_screen.className, u"Fruit"_s);
    QCOMPARE(m_screen.shownFacts(), (QStringList{u"red"_s, u"round"_s, u"sweet"_s}));
    QCOMPARE(factsOf(m_db.TermTable[4]), (QStringList{u"red"_s, u"round"_s, u"sweet"_s}));
    QCOMPARE(m_editing->state().EditorTermIndex, 4);
    QCOMPARE(m_editing->state().FactOwner, 4);
    QVERIFY(m_editing->state().NewTermPending);
    QCOMPARE(m_screen.focus, u"term"_s);
}

void tst_EditorSession::deleteAsks_data()
{
    QTest::addColumn<bool>("confirmOnDelete");
    QTest::addColumn<bool>("unnamedNewTerm");
    QTest::addColumn<bool>("asks");

    QTest::addRow("confirming, a listed term") << true << false << true;
    QTest::addRow("confirming, the unnamed new term") << true << true << false;
    QTest::addRow("not confirming") << false << false << false;
}

void tst_EditorSession::deleteAsks()
{
    QFETCH(bool, confirmOnDelete);
    QFETCH(bool, unnamedNewTerm);
    QFETCH(bool, asks);

    openFruit();
    if (unnamedNewTerm)
        m_editing->CreateNewTerm();
    QCOMPARE(m_editing->deleteAsks(confirmOnDelete), asks);
}

void tst_EditorSession::deleteShowsTheNextTerm()
{
    openFruit(1);
    // zebra, the last of the list, goes: the list's new last term shows.
    m_editing->DeleteTerm();
    QCOMPARE(terms(m_db), (QStringList{u"apple | Fruit | red | round | sweet"_s, u"Mango | Fruit | yellow | tropical"_s}));
    QCOMPARE(m_screen.rows, (QStringList{u"apple"_s, u"Mango"_s}));
    QCOMPARE(m_screen.term, u"Mango"_s);
    QCOMPARE(m_screen.shownFacts(), (QStringList{u"yellow"_s, u"tropical"_s}));
    QCOMPARE(m_screen.termScrollMaximum, 1);
    QVERIFY(!m_db.isSaved());
}

void tst_EditorSession::deletingTheLastTermStartsOver()
{
    addTerm(m_db, u"only"_s, u"One"_s, {u"fact"_s});
    m_editing->OpenEditor();
    m_editing->DeleteTerm();
    QCOMPARE(m_db.TermCount, 1);
    QCOMPARE(m_db.TermTable[1].Term, QString());
    QVERIFY(m_editing->state().NewTermPending);
    QCOMPARE(m_screen.rows, QStringList());
    QCOMPARE(m_screen.term, QString());
    // Closing drops the unnamed term again.
    m_editing->storeBeforeClosing();
    QCOMPARE(m_db.TermCount, 0);
}

void tst_EditorSession::enterMovesToTheNextRow_data()
{
    QTest::addColumn<int>("factCount");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("focusedRow");
    QTest::addColumn<int>("scrolledTo");
    QTest::addColumn<QList<EditorMessage>>("told");

    QTest::addRow("first row") << 3 << 0 << 1 << 0 << QList<EditorMessage>{};
    QTest::addRow("a middle row") << 5 << 4 << 5 << 0 << QList<EditorMessage>{};
    // The focus stays in the last row while the rows move one fact down.
    QTest::addRow("last row, more facts below") << 9 << 6 << -1 << 1 << QList<EditorMessage>{};
    QTest::addRow("last row, no fact below: one more") << 7 << 6 << -1 << 1 << QList<EditorMessage>{};
    QTest::addRow("an empty row") << 0 << 0 << -1 << 0
                                  << QList<EditorMessage>{EditorMessages::factMissingBeforeAnother()};
}

void tst_EditorSession::enterMovesToTheNextRow()
{
    QFETCH(int, factCount);
    QFETCH(int, row);
    QFETCH(int, focusedRow);
    QFETCH(int, scrolledTo);
    QFETCH(QList<EditorMessage>, told);

    QStringList facts;
    for (int n = 1; n <= factCount; ++n)
        facts << u"fact %1"_s.arg(n);
    addTerm(m_db, u"term"_s, u"Class"_s, facts);
    m_editing->OpenEditor();
    m_editing->factBoxEnter(row);
    QCOMPARE(m_screen.focusedRow, focusedRow);
    QCOMPARE(m_screen.factScroll, scrolledTo);
    QCOMPARE(m_screen.told, told);
    if (scrolledTo > 0)
        QCOMPARE(m_screen.facts[0], u"fact 2"_s);
}

void tst_EditorSession::removeFactClosesTheGap_data()
{
    QTest::addColumn<bool>("cut");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("buffered");

    QTest::addRow("delete") << false << 1 << QStringList{u"red"_s, u"sweet"_s} << QString();
    QTest::addRow("cut") << true << 0 << QStringList{u"round"_s, u"sweet"_s} << u"red"_s;
}

void tst_EditorSession::removeFactClosesTheGap()
{
    QFETCH(bool, cut);
    QFETCH(int, row);
    QFETCH(QStringList, shown);
    QFETCH(QString, buffered);

    openFruit();
    m_screen.focusedRow = row;
    if (cut)
        m_editing->CutFact();
    else
        m_editing->DeleteFact();
    QCOMPARE(m_screen.shownFacts(), shown);
    QCOMPARE(factsOf(m_db.TermTable[2]), shown);
    QCOMPARE(m_buffer.entry(0).Text, buffered);
    QVERIFY(!m_db.isSaved());

    // Without a fact box in focus nothing goes, and the box says what to do.
    m_screen.focusedRow = -1;
    if (cut)
        m_editing->CutFact();
    else
        m_editing->DeleteFact();
    QCOMPARE(m_screen.told,
             QList<EditorMessage>{cut ? EditorMessages::selectFactToCut() : EditorMessages::selectFactToDelete()});
}

void tst_EditorSession::pasteMakesRoom()
{
    openFruit();
    m_screen.focusedRow = 0;
    m_editing->CopyFact();
    QCOMPARE(m_buffer.entry(0).Text, u"red"_s);
    m_screen.focusedRow = 1;
    m_editing->PasteFact(0);
    QCOMPARE(m_screen.shownFacts(), (QStringList{u"red"_s, u"red"_s, u"round"_s, u"sweet"_s}));
    m_editing->StoreEditorTerm();
    QCOMPARE(factsOf(m_db.TermTable[2]), (QStringList{u"red"_s, u"red"_s, u"round"_s, u"sweet"_s}));
    m_editing->ClearBuffer();
    QVERIFY(m_buffer.isEmpty());
}

void tst_EditorSession::pasteNeedsAClass()
{
    openFruit();
    m_buffer.add(u"green"_s, QString());
    m_screen.className.clear();
    m_screen.focusedRow = 0;
    m_editing->PasteFact(0);
    QCOMPARE(m_screen.told, QList<EditorMessage>{EditorMessages::classMissing()});
    QCOMPARE(m_screen.shownFacts(), (QStringList{u"red"_s, u"round"_s, u"sweet"_s}));
}

void tst_EditorSession::description_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("refused");

    QTest::addRow("a new one") << u"Fruit and more"_s << u"Fruit and more"_s << false << false;
    QTest::addRow("empty: unchanged") << QString() << u"No Description"_s << true << false;
    QTest::addRow("the same: still saved") << u"No Description"_s << u"No Description"_s << true << false;
    QTest::addRow("a line break is refused") << u"two\nlines"_s << u"No Description"_s << true << true;
}

void tst_EditorSession::description()
{
    QFETCH(QString, answer);
    QFETCH(QString, description);
    QFETCH(bool, saved);
    QFETCH(bool, refused);

    m_db.DatabaseDescription = u"No Description"_s;
    openFruit();
    QVERIFY(m_editing->descriptionMissing());
    const std::optional<EditorMessage> told = m_editing->enterDescription(answer);
    QCOMPARE(told.has_value(), refused);
    if (refused)
        QCOMPARE(*told, EditorMessages::lineBreakRefused(u"description"_s));
    QCOMPARE(m_db.DatabaseDescription, description);
    QCOMPARE(m_db.isSaved(), saved);
    QCOMPARE(m_editing->descriptionMissing(), description == u"No Description"_s);
}

void tst_EditorSession::closingDropsTheUnnamedNewTerm()
{
    openFruit();
    m_screen.facts[0] = u"crimson"_s;
    m_editing->CreateNewTerm();
    m_editing->storeBeforeClosing();
    QCOMPARE(m_db.TermCount, 3);
    // The term on screen was stored when the new one was made.
    QCOMPARE(factsOf(m_db.TermTable[2]).first(), u"crimson"_s);
    m_editing->endEditing();
    QVERIFY(!m_editing->state().EditorActive);
}

void tst_EditorSession::cancelledCloseShowsAListedTermAgain()
{
    openFruit();
    m_editing->CreateNewTerm();
    m_editing->storeBeforeClosing();
    m_editing->leaveNewTermState();
    QVERIFY(!m_editing->state().NewTermPending);
    QCOMPARE(m_screen.rows, (QStringList{u"apple"_s, u"Mango"_s, u"zebra"_s}));
    QCOMPARE(m_screen.term, u"apple"_s);
    QCOMPARE(m_screen.shownFacts(), (QStringList{u"red"_s, u"round"_s, u"sweet"_s}));
    QVERIFY(m_screen.termScrollEnabled);
}

void tst_EditorSession::writingLeavesTheUnnamedNewTermOut()
{
    openFruit();
    m_editing->CreateNewTerm();
    int written = -1;
    m_editing->writeDatabase([&] { written = m_db.TermCount; });
    QCOMPARE(written, 3);
    QCOMPARE(m_db.TermCount, 4);
}

void tst_EditorSession::changesCountOnlyWhileEditing()
{
    addTerm(m_db, u"only"_s, u"One"_s, {u"fact"_s});
    m_events.setSaved(true);
    m_editing->markChanged();
    QVERIFY(m_db.isSaved());
    m_editing->OpenEditor();
    m_editing->markChanged();
    QVERIFY(!m_db.isSaved());
}

QTEST_GUILESS_MAIN(tst_EditorSession)
#include "tst_editorsession.moc"
