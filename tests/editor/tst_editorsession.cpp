/*
 * Runs the editor session against a window made of plain variables: a test types by setting a
 * field of the screen, calls a command of the session, and checks the screen, the term table and
 * the saved flag. Typed text stays on the screen until a command stores it, so the order of
 * typing, command and check matters. Terms have two numberings that many checks turn on: positions
 * in the table count from 1 in the order of adding, rows of the list count from 0 in order of
 * name. Each data row starts from the state that init() sets up.
 */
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
#include "support/newrun.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using EditorTestDatabase::addTerm;
using EditorTestDatabase::factsOf;
using EditorTestDatabase::terms;

// The editor's window as the session sees it: boxes holding texts, a list of rows, two scroll
// bars and seven fact rows, whose subcategory boxes offer the codes of `itemCodes`; what it is
// told is kept in order.
class ScriptedEditorScreen : public EditorScreen
{
public:
    // Row i shows slot offset + i, so with an offset of 2 the rows hold slots 2 to 8. Showing and
    // storing must use the same offset, or the texts land in other facts.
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
    // Keeps the same term selected while the list grows, and selects the first row added to an
    // empty list. With row 1 selected, an insertion at 0 or 1 moves the selection to 2; an
    // insertion at 2 leaves it at 1.
    void insertTermRow(int row, const QString &name) override
    {
        rows.insert(row, name);
        if (selectedRow < 0)
            selectedRow = 0;
        else if (row <= selectedRow)
            ++selectedRow;
    }
    // When the selected row goes, the one that moves into its place is selected, or the new last
    // one: removing row 2 of three leaves two rows, and min(2, 1) selects row 1. The size is read
    // after the removal. An emptied list has no selection, which is -1.
    void removeTermRow(int row) override
    {
        rows.removeAt(row);
        if (row == selectedRow)
            selectedRow = rows.isEmpty() ? -1 : std::min(row, int(rows.size()) - 1);
        else if (row < selectedRow)
            --selectedRow;
    }
    void focusTermBox() override { focus = u"term"_s; }
    // Kept as a text of its own, so that a test can tell this way of reaching the term box from
    // focusTermBox.
    void leaveRefusedClassBox() override { focus = u"term, class box left unstored"_s; }
    QString classText() const override { return className; }
    void setClassText(const QString &text) override { className = text; }
    void showClassList(const QStringList &list) override { classes = list; }
    // The search respects case and gives -1 for a class that is not listed, so "fruit" is not
    // found beside "Fruit".
    int classRowOf(const QString &name) const override { return int(classes.indexOf(name)); }
    void selectClassRow(int row) override { className = classes.at(row); }
    void addClassRow(const QString &name) override { classes.append(name); }
    void focusClassBox() override { focus = u"class"_s; }
    // Only keeps the value and does not call the session back, unlike setFactScrollValue. Tests
    // that move through the terms call termScrollMoved themselves.
    void setTermScrollValue(int value) override { termScroll = value; }
    void setTermScrollRange(int maximum, bool enabled) override
    {
        termScrollMaximum = maximum;
        termScrollEnabled = enabled;
    }
    void setTermScrollEnabled(bool enabled) override { termScrollEnabled = enabled; }
    void showFactRows(const FactSlots &factSlots, int offset) override
    {
        for (int i = 0; i < Rows; ++i) {
            const FactBoxText::FactBoxContent content = FactBoxText::factBoxContent(factSlots.at(offset + i), withSubcategories());
            facts[i] = content.text;
            items[i] = withSubcategories() ? FactBoxText::shownItemFor(content.prefix, itemCodes) : 0;
        }
    }
    // The way back from showFactRows: the text and the chosen item are joined into a fact again.
    // The old content of the slot is passed along, so it must be read before the slot is
    // overwritten, as the call does.
    void storeFactRows(FactSlots &factSlots, int offset) const override
    {
        for (int i = 0; i < Rows; ++i)
            factSlots.set(offset + i, FactBoxText::storedFact(factSlots.at(offset + i), facts[i], items[i], itemCodes,
                                                              withSubcategories()));
    }
    void clearFactRows() override
    {
        facts.fill(QString());
        items.fill(0);
    }
    void showSubcategoryLists() override {}
    // Nine facts in seven rows give a maximum of 2 and a working bar; seven facts give 0 and a bar
    // that is off. The value is set directly, so going back to the top here does not make the
    // session store and show rows.
    void setUpFactScrollBar(int factCount) override
    {
        factScroll = 0;
        factScrollTop = std::max(0, factCount - Rows);
        factScrollOn = factCount > Rows;
    }
    int factScrollValue() const override { return factScroll; }
    int factScrollMaximum() const override { return factScrollTop; }
    bool factScrollEnabled() const override { return factScrollOn; }
    // Holds the value in range and calls the session only when the value really moved and the
    // session has its scroll events live. The order matters: StoreFactBoxes has to take the texts
    // out of the rows before ShowFacts fills the same rows from the new place.
    void setFactScrollValue(int value) override
    {
        const int before = factScroll;
        factScroll = std::clamp(value, 0, factScrollTop);
        if (session && factScroll != before && session->state().ScrollEventsLive) {
            session->StoreFactBoxes();
            session->ShowFacts(factScroll);
        }
    }
    // Leaves factScroll as it is even when the range shrinks below it, so the session has to move
    // the value itself; deleteWhileScrolledToTheEnd checks that it does.
    void setFactScrollMaximum(int maximum) override { factScrollTop = maximum; }
    void setFactScrollEnabled(bool enabled) override { factScrollOn = enabled; }
    int focusedFactRow() const override { return focusedRow; }
    void focusFactRow(int row) override { focusedRow = row; }
    QString factRowText(int row) const override { return facts[row]; }
    // Items count from 1 because 0 stands for "[none]": item 2 is itemCodes[1], and item 0 gives
    // an empty string.
    QString factRowCode(int row) const override { return items[row] > 0 ? QString(itemCodes[items[row] - 1]) : QString(); }
    void pasteIntoFactRow(int row, const QString &text, const QString &code) override
    {
        facts[row] = text;
        // While the subcategory boxes are off the code is ignored and the item stays as it was.
        if (withSubcategories())
            items[row] = FactBoxText::pasteItemFor(code, itemCodes);
    }
    void clearFactText(int row) override { facts[row].clear(); }
    void clearFactRow(int row) override
    {
        facts[row].clear();
        items[row] = 0;
    }
    // Counts the calls, so that a test can see that a command which changed nothing in the buffer
    // did not show it again.
    void showFactBuffer() override { ++bufferShown; }
    void tell(const EditorMessage &message) override { told.append(message); }

    // Leaves out empty rows and so says nothing about where a gap is. Tests that care about the
    // position of an empty fact compare `facts` itself.
    QStringList shownFacts() const
    {
        QStringList shown;
        for (const QString &fact : facts) {
            if (!fact.isEmpty())
                shown << fact;
        }
        return shown;
    }

    // An empty list of codes stands for a database without subcategories; this decides how facts
    // are split, joined and pasted in the methods above.
    bool withSubcategories() const { return !itemCodes.isEmpty(); }
    // The code each row's subcategory box offers, "[none]" left out; none: the boxes are off.
    QStringList shownCodes() const
    {
        QStringList codes;
        for (int i = 0; i < Rows; ++i)
            codes << factRowCode(i);
        return codes;
    }

    QString term;
    QString className;
    QStringList rows;
    int selectedRow = -1;
    QStringList classes;
    std::array<QString, Rows> facts{};
    // The item each row's subcategory box has chosen, 0 for "[none]".
    std::array<int, Rows> items{};
    QList<QChar> itemCodes;
    int termScroll = 0;
    int termScrollMaximum = 0;
    bool termScrollEnabled = false;
    int factScroll = 0;
    int factScrollTop = 0;
    bool factScrollOn = false;
    // Moving the fact scroll bar shows the facts from there, as the window does.
    EditorSession *session = nullptr;
    // -1 means that no fact box has the focus. After a command it also shows that the session did
    // not call focusFactRow, if the test left the field alone.
    int focusedRow = -1;
    int bufferShown = 0;
    // The last box the session sent the focus to; the fact rows are kept apart, in focusedRow.
    // Tests clear it after opening when they want to see the effect of a single command.
    QString focus;
    QList<EditorMessage> told;
};

class tst_EditorSession : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and again for each data row, so no row sees
    // the terms, buffer or messages of the one before.
    void init();

    void opensOnTheTermTheReviewShows_data();
    void opensOnTheTermTheReviewShows();
    void opensAnEmptyDatabaseOnAnUnnamedTerm();
    void opensOnlyInReview_data();
    void opensOnlyInReview();
    void scrollBarWrapsAround_data();
    void scrollBarWrapsAround();
    void switchingTermsStoresTheTermLeft();
    void storeStep_data();
    void storeStep();
    void factTypedWithoutEnter_data();
    void factTypedWithoutEnter();
    void renameMovesTheTermInTheList();
    void renameAndReclassSayBeforeAndAfter();
    void termBoxEnter_data();
    void termBoxEnter();
    void duplicateNamesAreAccepted();
    void termBoxLeft_data();
    void termBoxLeft();
    void classBoxEnter_data();
    void classBoxEnter();
    void newTermIsNamedAndStored();
    void termCommandsRefused_data();
    void termCommandsRefused();
    void copyToNewTermKeepsClassAndFacts();
    void deleteAsks_data();
    void deleteAsks();
    void deleteShowsAnotherTerm_data();
    void deleteShowsAnotherTerm();
    void deletingTheLastTermStartsOver();
    void enterMovesToTheNextRow_data();
    void enterMovesToTheNextRow();
    void rowsMovedDownTakeWhatIsTyped();
    void removeFactClosesTheGap_data();
    void removeFactClosesTheGap();
    void deleteFact_data();
    void deleteFact();
    void deleteWhileScrolledToTheEnd();
    void copyTakesTheFactAndItsCode();
    void pasteMakesRoom();
    void paste_data();
    void paste();
    void pasteNeedsAClass();
    void insertNewFact_data();
    void insertNewFact();
    void factCommandsOutsideAFactBox_data();
    void factCommandsOutsideAFactBox();
    void fullTermRefusesInsertAndPaste_data();
    void fullTermRefusesInsertAndPaste();
    void description_data();
    void description();
    void closingDropsTheUnnamedNewTerm();
    void cancelledCloseShowsAListedTermAgain_data();
    void cancelledCloseShowsAListedTermAgain();
    void writingLeavesTheUnnamedNewTermOut();
    void changesCountOnlyWhileEditing();

private:
    void openFruit(int currentTerm = 2);
    // ser (tagged facts), hablar (two facts), comer (nine facts), with the subcategories
    // Irregular (I) and Origin (O); the rows offer them in order of name.
    void openVerbs(const QString &shown);

    TermDatabase m_db;
    // Built on m_db, so it must be declared after it: members are initialized in the order of
    // their declaration.
    DatabaseEvents m_events{m_db};
    Session m_session;
    FactBuffer m_buffer;
    ScriptedEditorScreen m_screen;
    // Declared last, so it is destroyed first, while the database, the events, the buffer and the
    // screen it was built on still exist.
    std::unique_ptr<EditorSession> m_editing;
};

void tst_EditorSession::init()
{
    // The database is reset by assignment and remains the same object, so the m_events made for it
    // once stays tied to the database in use.
    m_db = TermDatabase();
    startNewRun(m_session);
    m_screen = ScriptedEditorScreen();
    m_buffer = FactBuffer();
    m_editing = std::make_unique<EditorSession>(m_db, m_events, m_session, m_buffer, m_screen);
    // The assignment above reset the screen's pointer to null, and the session needs the screen to
    // be constructed. The link can therefore be made only here, after both; without it, moving the
    // fact scroll bar would change the value and nothing else.
    m_screen.session = m_editing.get();
}

// The table holds zebra at 1, apple at 2 and Mango at 3, while the list shows apple, Mango, zebra
// in rows 0 to 2. No two numbers agree by chance for zebra or apple, so a mix-up of row and
// position fails. The mixed case of the names tests the order of the list too.
void tst_EditorSession::openFruit(int currentTerm)
{
    addTerm(m_db, u"zebra"_s, u"Animals"_s, {u"stripes"_s});
    addTerm(m_db, u"apple"_s, u"Fruit"_s, {u"red"_s, u"round"_s, u"sweet"_s});
    addTerm(m_db, u"Mango"_s, u"Fruit"_s, {u"yellow"_s, u"tropical"_s});
    // Set after the terms are in and before the editor opens, so that isSaved() later tells
    // whether the editor changed something.
    m_events.setSaved(true);
    m_session.CurrentTerm = currentTerm;
    m_editing->OpenEditor();
}

void tst_EditorSession::openVerbs(const QString &shown)
{
    m_db.SubcategoryTable = {{u"Irregular"_s, u'I'}, {u"Origin"_s, u'O'}};
    m_db.HasSubcategories = true;
    addTerm(m_db, u"ser"_s, u"Verbs"_s, {u";I; to be"_s, u"very common"_s, u";O; from Latin esse"_s});
    addTerm(m_db, u"hablar"_s, u"Verbs"_s, {u"to speak"_s, u"regular"_s});
    QStringList nine;
    for (int n = 1; n <= 9; ++n)
        nine << u"c%1"_s.arg(n);
    addTerm(m_db, u"comer"_s, u"Verbs"_s, nine);
    m_events.setSaved(true);
    // The codes must be on the screen before the editor opens, because the first showing of the
    // facts already looks up the item for each code.
    m_screen.itemCodes = {u'I', u'O'};
    for (int t = 1; t <= m_db.TermCount; ++t) {
        // CurrentTerm is a position in the table, so the name asked for is looked up there; ser,
        // hablar and comer stand at 1, 2 and 3.
        if (m_db.TermTable[t].Term == shown)
            m_session.CurrentTerm = t;
    }
    m_editing->OpenEditor();
    // In a helper QCOMPARE returns from the helper alone. The test is marked as failed, but the
    // caller still runs on.
    QCOMPARE(m_screen.term, shown);
}

namespace {

// A box as the user reads it.
EditorMessage box(const QString &text, const QString &title = QString(), MessageIcon icon = MessageIcon::None)
{
    return {text, title, icon};
}

// Replaces %1 by 1 to count: numbered("f%1", 3) gives f1, f2, f3. A count of 0 gives an empty
// list, which makes a term without facts.
QStringList numbered(const QString &pattern, int count)
{
    QStringList facts;
    for (int n = 1; n <= count; ++n)
        facts << pattern.arg(n);
    return facts;
}

QStringList namesOf(const TermDatabase &db)
{
    QStringList names;
    for (int t = 1; t <= db.TermCount; ++t)
        names << db.TermTable[t].Term;
    return names;
}

}

void tst_EditorSession::opensOnTheTermTheReviewShows_data()
{
    QTest::addColumn<int>("currentTerm");
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("facts");

    QTest::addRow("the review's term") << 2 << u"apple"_s << 0 << QStringList{u"red"_s, u"round"_s, u"sweet"_s};
    // Position 1 in the table is row 2 of the list, so this row fails if the position is used as a
    // row.
    QTest::addRow("last in the list") << 1 << u"zebra"_s << 2 << QStringList{u"stripes"_s};
    // There are three terms, so position 9 names none, and the editor falls back to row 0 of the
    // list.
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
    // The term scroll bar counts as the list does, from 0 to the number of terms less one: three
    // terms give a maximum of 2.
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
    // The table has one term while the list is still empty: an unnamed term gets no row until it
    // is named, and the scroll bar stays off for as long.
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

void tst_EditorSession::opensOnlyInReview_data()
{
    QTest::addColumn<QuizMode>("quizMode");
    QTest::addColumn<std::optional<EditorMessage>>("refusal");

    const std::optional<EditorMessage> quiz =
        box(u"You cannot edit information during a quiz."_s, u"Quiz..."_s, MessageIcon::Information);
    QTest::addRow("in review") << QuizMode::Review << std::optional<EditorMessage>();
    QTest::addRow("during a fill-in quiz") << QuizMode::FillIn << quiz;
    QTest::addRow("during a multiple-choice quiz") << QuizMode::SelectDefinition << quiz;
}

void tst_EditorSession::opensOnlyInReview()
{
    QFETCH(QuizMode, quizMode);
    QFETCH(std::optional<EditorMessage>, refusal);

    m_session.setQuizMode(quizMode);
    // openProblem only answers whether the editor may open, with the message to show; the session
    // is not opened here. An empty optional means that it may.
    QCOMPARE(m_editing->openProblem(), refusal);
}

void tst_EditorSession::scrollBarWrapsAround_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QStringList>("facts");

    // The rows run from 0 to 2, so 3 and -1 are one step beyond either end; they are passed to
    // termScrollMoved as they are, and the session has to turn them into rows 0 and 2.
    QTest::addRow("next") << QList<int>{1} << u"Mango"_s << QStringList{u"yellow"_s, u"tropical"_s};
    QTest::addRow("past the last: the first") << QList<int>{3} << u"apple"_s
                                              << QStringList{u"red"_s, u"round"_s, u"sweet"_s};
    QTest::addRow("before the first: the last") << QList<int>{-1} << u"zebra"_s << QStringList{u"stripes"_s};
    QTest::addRow("through the list and back") << QList<int>{0, 1, 2, 1} << u"Mango"_s
                                               << QStringList{u"yellow"_s, u"tropical"_s};
}

void tst_EditorSession::scrollBarWrapsAround()
{
    QFETCH(QList<int>, values);
    QFETCH(QString, term);
    QFETCH(QStringList, facts);

    openFruit();
    for (const int value : values)
        m_editing->termScrollMoved(value);
    QCOMPARE(m_screen.term, term);
    QCOMPARE(m_db.TermTable[m_editing->state().EditorTermIndex].Term, term);
    // Term, class and facts are checked apart, because a switch that moved the index but left one
    // of the boxes behind would store the old text into the new term at the next move.
    QCOMPARE(m_screen.className, m_db.TermTable[m_editing->state().EditorTermIndex].Class);
    QCOMPARE(m_screen.shownFacts(), facts);
    // Looking through the terms changes none.
    QCOMPARE(terms(m_db), (QStringList{u"zebra | Animals | stripes"_s, u"apple | Fruit | red | round | sweet"_s,
                                       u"Mango | Fruit | yellow | tropical"_s}));
}

void tst_EditorSession::switchingTermsStoresTheTermLeft()
{
    openFruit();
    // Emptied as the user would do it, with no command after it. The move to row 2 has to store
    // apple before the facts of zebra take over the rows.
    m_screen.facts[1].clear();
    m_editing->termScrollMoved(2);
    QCOMPARE(m_screen.term, u"zebra"_s);
    QCOMPARE(factsOf(m_db.TermTable[2]), (QStringList{u"red"_s, u"sweet"_s}));
    // LineCount is one more than the number of facts: red and sweet give 3. The emptied middle
    // slot must leave no line of its own.
    QCOMPARE(m_db.TermTable[2].LineCount, 3);
    m_editing->termScrollMoved(0);
    QCOMPARE(m_screen.shownFacts(), (QStringList{u"red"_s, u"sweet"_s}));
}

void tst_EditorSession::storeStep_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("firstFact");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("classShown");
    QTest::addColumn<QList<EditorMessage>>("told");

    // Each row gives the three boxes of apple as they stand when the term is stored, and the line
    // the table should then hold. An unchanged box is given with its old text, so that a single
    // difference is tested at a time.
    QTest::addRow("everything typed is stored") << u"pear"_s << u"Pome"_s << u"green"_s
                                                << u"pear | Pome | green | round | sweet"_s << u"Pome"_s
                                                << QList<EditorMessage>{};
    // The blank name is passed over without a message here, whereas termBoxEnter refuses it with
    // one.
    QTest::addRow("a blank name keeps the name") << u"  "_s << u"Fruit"_s << u"red"_s
                                                 << u"apple | Fruit | red | round | sweet"_s << u"Fruit"_s
                                                 << QList<EditorMessage>{};
    QTest::addRow("an emptied fact closes its gap") << u"apple"_s << u"Fruit"_s << QString()
                                                    << u"apple | Fruit | round | sweet"_s << u"Fruit"_s
                                                    << QList<EditorMessage>{};
    // The class is put back in the box as well as kept in the table, and the message is the one
    // that the class guard gives for a term with facts.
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

void tst_EditorSession::factTypedWithoutEnter_data()
{
    QTest::addColumn<int>("term");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("facts");

    const QStringList five{u"red"_s, u"round"_s, u"sweet"_s, u"crisp"_s, u"pie"_s};
    // apple has five facts in slots 0 to 4. Slot 5, the next one, is still read when the term is
    // stored; slot 6 is not.
    QTest::addRow("the first empty row is kept") << 2 << 5 << five + QStringList{u"typed"_s};
    QTest::addRow("two rows beyond the last fact is dropped") << 2 << 6 << five;
    // zebra has a single fact in slot 0, yet a text in slot 3 is kept. The empty slots 1 and 2
    // between them close, which leaves "stripes" and "typed" as neighbours.
    QTest::addRow("a short term reads up to slot 3") << 1 << 3 << QStringList{u"stripes"_s, u"typed"_s};
    QTest::addRow("beyond slot 3 of a short term is dropped") << 1 << 4 << QStringList{u"stripes"_s};
}

// A fact typed into a row below the last one, without Enter opening its slot, is stored only
// where the file's line count reaches.
void tst_EditorSession::factTypedWithoutEnter()
{
    QFETCH(int, term);
    QFETCH(int, row);
    QFETCH(QStringList, facts);

    addTerm(m_db, u"zebra"_s, u"Animals"_s, {u"stripes"_s});
    addTerm(m_db, u"apple"_s, u"Fruit"_s, {u"red"_s, u"round"_s, u"sweet"_s, u"crisp"_s, u"pie"_s});
    m_session.CurrentTerm = term;
    m_editing->OpenEditor();
    m_screen.facts[row] = u"typed"_s;
    m_editing->StoreEditorTerm();
    QCOMPARE(factsOf(m_db.TermTable[term]), facts);
    // The count is set anew from what was kept: five facts and the typed one give 7, and when the
    // typed one is dropped it is 6 as before.
    QCOMPARE(m_db.TermTable[term].LineCount, 1 + int(facts.size()));
}

void tst_EditorSession::renameMovesTheTermInTheList()
{
    openFruit();
    m_screen.term = u"zucchini"_s;
    m_editing->CommitTermName();
    QCOMPARE(m_screen.rows, (QStringList{u"Mango"_s, u"zebra"_s, u"zucchini"_s}));
    QCOMPARE(m_screen.selectedRow, 2);
    // Only the list follows the name. The renamed term stays at table position 2, which row 0
    // stood for before and row 2 stands for now.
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
    // The number of signals for a rename is left open; the first one has to carry the record
    // before and the record after.
    QVERIFY(!renamed.isEmpty());
    QCOMPARE(renamed.first().at(0).value<TermRecord>().Term, u"apple"_s);
    QCOMPARE(renamed.first().at(1).value<TermRecord>().Term, u"crab apple"_s);

    // Emptied so that the change of class is counted by itself: it must come as exactly one
    // signal.
    renamed.clear();
    m_screen.className = u"Pome"_s;
    m_editing->StoreEditorTerm();
    QCOMPARE(renamed.size(), 1);
    QCOMPARE(renamed.first().at(0).value<TermRecord>().Class, u"Fruit"_s);
    QCOMPARE(renamed.first().at(1).value<TermRecord>().Class, u"Pome"_s);
}

void tst_EditorSession::termBoxEnter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QList<EditorMessage>>("told");

    // zebra is on screen, the last of apple, Mango, zebra.
    const QStringList listed{u"apple"_s, u"Mango"_s, u"zebra"_s};
    const QStringList unchanged{u"zebra"_s, u"apple"_s, u"Mango"_s};
    // banana goes between apple and Mango in the list, row 1, but keeps zebra's place in the
    // table, position 1. The focus goes on to the class box.
    QTest::addRow("a new name takes its place in the list")
        << u"banana"_s << QStringList{u"apple"_s, u"banana"_s, u"Mango"_s} << 1
        << QStringList{u"banana"_s, u"apple"_s, u"Mango"_s} << u"class"_s << QList<EditorMessage>{};
    QTest::addRow("a blank name is refused") << QString() << listed << 2 << unchanged << u"term"_s
                                             << QList<EditorMessage>{box(u"You must enter a term name."_s)};
    QTest::addRow("a name the file reads as a comment is refused")
        << u"'tis"_s << listed << 2 << unchanged << u"term"_s
        << QList<EditorMessage>{EditorMessages::apostropheRefused(u"term"_s)};
}

void tst_EditorSession::termBoxEnter()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    QFETCH(int, selected);
    QFETCH(QStringList, names);
    QFETCH(QString, focus);
    QFETCH(QList<EditorMessage>, told);

    openFruit(1);
    m_screen.term = typed;
    m_editing->termBoxEnter();
    QCOMPARE(m_screen.rows, rows);
    QCOMPARE(m_screen.selectedRow, selected);
    QCOMPARE(m_screen.termScroll, selected);
    QCOMPARE(namesOf(m_db), names);
    QCOMPARE(m_screen.focus, focus);
    QCOMPARE(m_screen.told, told);
    // Each row is either refused with a message or stored without one, so the saved flag must stay
    // set exactly when something was told.
    QCOMPARE(m_db.isSaved(), !told.isEmpty());
    QCOMPARE(m_screen.shownFacts(), QStringList{u"stripes"_s});
}

void tst_EditorSession::duplicateNamesAreAccepted()
{
    openFruit(3);
    m_screen.term = u"apple"_s;
    m_editing->termBoxEnter();
    // The list holds a row for each term and not for each name, so two equal names stand side by
    // side.
    QCOMPARE(m_screen.rows, (QStringList{u"apple"_s, u"apple"_s, u"zebra"_s}));
    QCOMPARE(m_db.TermTable[3].Term, u"apple"_s);
    QVERIFY(m_screen.told.isEmpty());
    // Opened again on the renamed term, the editor shows the first "apple" in list order.
    m_editing->endEditing();
    m_editing->OpenEditor();
    // The facts tell the two terms apart: red, round and sweet belong to position 2, while the
    // renamed term at position 3 has yellow and tropical.
    QCOMPARE(m_editing->state().EditorTermIndex, 2);
    QCOMPARE(m_screen.shownFacts(), (QStringList{u"red"_s, u"round"_s, u"sweet"_s}));
}

void tst_EditorSession::termBoxLeft_data()
{
    QTest::addColumn<bool>("newTerm");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("focus");

    const QStringList listed{u"apple"_s, u"Mango"_s, u"zebra"_s};
    // Leaving the box is not the same as pressing Enter in it: for a listed term the name on the
    // screen goes back to the stored one, without a message. Only a new term takes what was typed.
    QTest::addRow("a name typed over a listed term is discarded")
        << false << u"typed over"_s << listed << u"zebra"_s << QStringList{u"zebra"_s, u"apple"_s, u"Mango"_s}
        << QString();
    QTest::addRow("a new term takes the name typed")
        << true << u"kiwi"_s << QStringList{u"apple"_s, u"kiwi"_s, u"Mango"_s, u"zebra"_s} << u"kiwi"_s
        << QStringList{u"zebra"_s, u"apple"_s, u"Mango"_s, u"kiwi"_s} << u"class"_s;
    QTest::addRow("a new term left unnamed stays new")
        << true << QString() << listed << QString() << QStringList{u"zebra"_s, u"apple"_s, u"Mango"_s, QString()}
        << QString();
}

void tst_EditorSession::termBoxLeft()
{
    QFETCH(bool, newTerm);
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    QFETCH(QString, term);
    QFETCH(QStringList, names);
    QFETCH(QString, focus);

    openFruit(1);
    if (newTerm)
        m_editing->CreateNewTerm();
    m_screen.term = typed;
    // Opening the editor has already sent the focus to the term box. Cleared here, the field shows
    // what termBoxLeft does and nothing earlier.
    m_screen.focus.clear();
    m_editing->termBoxLeft();
    QCOMPARE(m_screen.rows, rows);
    QCOMPARE(m_screen.term, term);
    QCOMPARE(namesOf(m_db), names);
    QCOMPARE(m_screen.focus, focus);
    const bool pending = newTerm && typed.isEmpty();
    QCOMPARE(m_editing->state().NewTermPending, pending);
    QCOMPARE(m_screen.termScrollEnabled, !pending);
    // The scroll range counts the terms of the table, the unnamed one included: with three listed
    // terms and one without a name the maximum is 3, although the list has three rows and the bar
    // is off.
    QCOMPARE(m_screen.termScrollMaximum, int(names.size()) - 1);
    QVERIFY(m_screen.told.isEmpty());
}

void tst_EditorSession::classBoxEnter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<EditorMessage>>("told");

    // zebra, of Animals, is on screen.
    QTest::addRow("a class of the list is chosen and stored")
        << u"Fruit"_s << QStringList{u"Animals"_s, u"Fruit"_s} << u"Fruit"_s << QList<EditorMessage>{};
    // Stored when the focus leaves the box.
    QTest::addRow("differing only in case: a new class at the end")
        << u"fruit"_s << QStringList{u"Animals"_s, u"Fruit"_s, u"fruit"_s} << u"Animals"_s << QList<EditorMessage>{};
    QTest::addRow("a blank class is refused") << u" "_s << QStringList{u"Animals"_s, u"Fruit"_s} << u"Animals"_s
                                              << QList<EditorMessage>{box(u"Please Enter a class."_s)};
}

void tst_EditorSession::classBoxEnter()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, classes);
    QFETCH(QString, stored);
    QFETCH(QList<EditorMessage>, told);

    openFruit(1);
    m_screen.className = typed;
    m_editing->classBoxEnter();
    QCOMPARE(m_screen.classes, classes);
    QCOMPARE(m_db.TermTable[1].Class, stored);
    QCOMPARE(m_screen.told, told);
    // An accepted class passes the focus to the first fact row; a refused one leaves the fact rows
    // alone.
    QCOMPARE(m_screen.focusedRow, told.isEmpty() ? 0 : -1);
    // The database counts as changed even for "fruit", whose class is on the list but not yet in
    // the record.
    QCOMPARE(m_db.isSaved(), !told.isEmpty());
    if (told.isEmpty()) {
        m_editing->StoreEditorTerm();
        QCOMPARE(m_db.TermTable[1].Class, typed);
    }
}

void tst_EditorSession::newTermIsNamedAndStored()
{
    openFruit();
    m_editing->CreateNewTerm();
    // The new term is added to the table at once, at position 4, before it has a name. Commands
    // that count or write the terms have to allow for it until it is named or dropped.
    QCOMPARE(m_db.TermCount, 4);
    QVERIFY(m_editing->state().NewTermPending);
    QCOMPARE(m_editing->state().EditorTermIndex, 4);
    QCOMPARE(m_screen.term, QString());
    QCOMPARE(m_screen.className, QString());
    QCOMPARE(m_screen.shownFacts(), QStringList());
    QVERIFY(!m_screen.termScrollEnabled);
    // Making the term is already a change, before anything is typed into it.
    QVERIFY(!m_db.isSaved());

    m_screen.term = u"kiwi"_s;
    m_editing->CommitTermName();
    QCOMPARE(m_screen.rows, (QStringList{u"apple"_s, u"kiwi"_s, u"Mango"_s, u"zebra"_s}));
    QCOMPARE(m_screen.termScroll, 1);
    QVERIFY(m_screen.termScrollEnabled);
    m_screen.className = u"Fruit"_s;
    // The first row can be filled straight away; the slot for the first fact needs no Enter to
    // open it.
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

    QTest::addRow("unnamed term") << u" "_s << u"Fruit"_s << false << box(u"You must first name the current term."_s)
                                  << u"term"_s;
    // The class box is empty in this row while apple still has its facts in the table, so storing
    // the box as it stands would leave facts without a class.
    QTest::addRow("no class") << u"apple"_s << QString() << false
                              << box(u"You must first supply a class\nfor the current term."_s)
                              << u"term, class box left unstored"_s;
    QTest::addRow("table full") << u"apple"_s << u"Fruit"_s << true
                                << box(u"You have reached the limit\nof 1000 terms."_s, u"Limit reached..."_s,
                                       MessageIcon::Information)
                                << u"term"_s;
}

void tst_EditorSession::termCommandsRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(bool, full);
    QFETCH(EditorMessage, told);
    QFETCH(QString, focus);

    for (const bool copy : {false, true}) {
        // Qt Test has set up the fixture once for the data row. The second pass, for
        // CopyToNewTerm, needs the same fresh start, or it would find the terms and messages of
        // the first.
        init();
        openFruit();
        if (full) {
            // Three terms are there, so n runs from 3 to 999 and adds 997 more, which fills the
            // table to exactly 1000.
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
        // No unnamed term was left beyond the last.
        QCOMPARE(m_db.TermTable.value(m_db.TermCount + 1), TermRecord());
        QVERIFY(!m_editing->state().NewTermPending);
        // When the table is full the message comes without a move of the focus, so the data row's
        // focus applies to the other two refusals.
        QCOMPARE(m_screen.focus, full ? QString() : focus);
        // The boxes keep what they hold, the emptied one included.
        QCOMPARE(m_screen.term, name);
        // Unlike StoreEditorTerm, which puts the stored class back into the box, a refused command
        // leaves the empty box for the user to fill.
        QCOMPARE(m_screen.className, className);
    }
}

void tst_EditorSession::copyToNewTermKeepsClassAndFacts()
{
    const QStringList nine = numbered(u"fact %1"_s, 9);
    addTerm(m_db, u"long"_s, u"Many"_s, nine);
    addTerm(m_db, u"short"_s, u"Few"_s, {u"one"_s});
    m_editing->OpenEditor();
    m_editing->CopyToNewTerm();
    QCOMPARE(m_db.TermCount, 3);
    QCOMPARE(m_screen.term, QString());
    QCOMPARE(m_screen.className, u"Many"_s);
    // Nine facts do not fit in seven rows: the first seven show and the scroll bar can move by 2.
    // The copy must carry the two hidden facts as well, which the comparison with the table
    // checks.
    QCOMPARE(m_screen.shownFacts(), nine.mid(0, 7));
    QVERIFY(m_screen.factScrollOn);
    QCOMPARE(m_screen.factScrollTop, 2);
    QVERIFY(!m_screen.termScrollEnabled);
    QCOMPARE(m_screen.rows, (QStringList{u"long"_s, u"short"_s}));
    QCOMPARE(factsOf(m_db.TermTable[3]), nine);
    QCOMPARE(m_editing->state().EditorTermIndex, 3);
    // Both numbers have to move to the copy at position 3. Were one of them still at 1, the facts
    // on the screen and the term being edited would belong to different records.
    QCOMPARE(m_editing->state().FactOwner, 3);
    QVERIFY(m_editing->state().NewTermPending);
    QCOMPARE(m_screen.focus, u"term"_s);

    m_screen.term = u"long copy"_s;
    m_editing->termBoxEnter();
    QCOMPARE(m_screen.rows, (QStringList{u"long"_s, u"long copy"_s, u"short"_s}));
    m_editing->StoreEditorTerm();
    // The whole table is compared, so that the original and its neighbour are seen to be
    // untouched. The copy stands last here, at position 3, though its row in the list is 1.
    QCOMPARE(terms(m_db), (QStringList{(QStringList{u"long"_s, u"Many"_s} + nine).join(u" | "_s), u"short | Few | one"_s,
                                       (QStringList{u"long copy"_s, u"Many"_s} + nine).join(u" | "_s)}));
}

void tst_EditorSession::deleteAsks_data()
{
    QTest::addColumn<bool>("confirmOnDelete");
    QTest::addColumn<bool>("unnamedNewTerm");
    QTest::addColumn<bool>("asks");

    QTest::addRow("confirming, a listed term") << true << false << true;
    // An unnamed new term is deleted without a question, even when the user has asked for one.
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
    // deleteAsks only answers whether a question is due. Asking it is left to the caller, and
    // DeleteTerm itself can be called without it.
    QCOMPARE(m_editing->deleteAsks(confirmOnDelete), asks);
}

void tst_EditorSession::deleteShowsAnotherTerm_data()
{
    QTest::addColumn<int>("currentTerm");
    QTest::addColumn<bool>("newTerm");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("facts");

    const QStringList mango{u"yellow"_s, u"tropical"_s};
    // Deleting apple at table position 2 moves Mango from 3 to 2, and in the list Mango moves up
    // into row 0. The editor's index must follow the shift, or it would point past the last term.
    QTest::addRow("the first of the list: the next one shows")
        << 2 << false << QStringList{u"zebra"_s, u"Mango"_s} << u"Mango"_s << mango;
    QTest::addRow("the last of the list: the new last one shows")
        << 1 << false << QStringList{u"apple"_s, u"Mango"_s} << u"Mango"_s << mango;
    // The new term has no row to take a neighbour from, so the editor goes back to apple, which
    // was on the screen when it was made.
    QTest::addRow("the unnamed new term: the term it was made from shows")
        << 2 << true << QStringList{u"zebra"_s, u"apple"_s, u"Mango"_s} << u"apple"_s
        << QStringList{u"red"_s, u"round"_s, u"sweet"_s};
}

void tst_EditorSession::deleteShowsAnotherTerm()
{
    QFETCH(int, currentTerm);
    QFETCH(bool, newTerm);
    QFETCH(QStringList, left);
    QFETCH(QString, shown);
    QFETCH(QStringList, facts);

    openFruit(currentTerm);
    if (newTerm)
        m_editing->CreateNewTerm();
    m_editing->DeleteTerm();
    QCOMPARE(namesOf(m_db), left);
    // The place behind the last term must be empty again, so that no copy of a moved record stays
    // there.
    QCOMPARE(m_db.TermTable.value(m_db.TermCount + 1), TermRecord());
    QStringList listed = left;
    // The list ignores case in its order. A plain comparison would put "Mango" before "apple",
    // because capital letters come before small ones.
    std::sort(listed.begin(), listed.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(m_screen.rows, listed);
    QCOMPARE(m_screen.term, shown);
    QCOMPARE(m_screen.shownFacts(), facts);
    QCOMPARE(m_db.TermTable[m_editing->state().EditorTermIndex].Term, shown);
    QCOMPARE(m_editing->state().FactOwner, m_editing->state().EditorTermIndex);
    QVERIFY(!m_editing->state().NewTermPending);
    QCOMPARE(m_screen.termScrollMaximum, int(left.size()) - 1);
    QVERIFY(m_screen.termScrollEnabled);
    QVERIFY(!m_db.isSaved());
}

void tst_EditorSession::deletingTheLastTermStartsOver()
{
    addTerm(m_db, u"only"_s, u"One"_s, {u"fact"_s});
    m_editing->OpenEditor();
    m_editing->DeleteTerm();
    // Deleting the last term leaves the same state as opening an empty database: one unnamed term
    // at position 1 and an empty list.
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
    QTest::addColumn<int>("shownFrom");
    QTest::addColumn<int>("row");
    // -1 stands for a focus that the session did not set, either because the last row keeps it or
    // because Enter was refused.
    QTest::addColumn<int>("focusedRow");
    QTest::addColumn<int>("scrolledTo");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QList<EditorMessage>>("told");

    // Enter opens the next fact's slot: the term's line count grows by one.
    QTest::addRow("first row") << 3 << 0 << 0 << 1 << 0 << 5 << QList<EditorMessage>{};
    QTest::addRow("a middle row") << 5 << 0 << 4 << 5 << 0 << 7 << QList<EditorMessage>{};
    // The focus stays in the last row while the rows move one fact down.
    QTest::addRow("last row, more facts below") << 9 << 0 << 6 << -1 << 1 << 10 << QList<EditorMessage>{};
    // All seven facts are on the screen, so a slot is opened first, 8 lines become 9, and only
    // then does the bar have room to move to 1. With nine facts the bar moves without a new slot
    // and the count stays at 10.
    QTest::addRow("last row, no fact below: one more") << 7 << 0 << 6 << -1 << 1 << 9 << QList<EditorMessage>{};
    // From 43 on, the seven rows show facts 44 to 50, so row 6 is the last fact a term can have.
    // The count stays at 51 and the rows do not move.
    QTest::addRow("last row at fact 50") << 50 << 43 << 6 << -1 << 43 << 51
                                         << QList<EditorMessage>{box(u"Limit of 50 facts has been reached."_s,
                                                                     u"Warning..."_s, MessageIcon::Information)};
    QTest::addRow("an empty row") << 0 << 0 << 0 << -1 << 0 << 1
                                  << QList<EditorMessage>{box(u"You must enter one fact\nbefore adding another."_s,
                                                              u"Error..."_s, MessageIcon::Information)};
}

void tst_EditorSession::enterMovesToTheNextRow()
{
    QFETCH(int, factCount);
    QFETCH(int, shownFrom);
    QFETCH(int, row);
    QFETCH(int, focusedRow);
    QFETCH(int, scrolledTo);
    QFETCH(int, lineCount);
    QFETCH(QList<EditorMessage>, told);

    addTerm(m_db, u"term"_s, u"Class"_s, numbered(u"fact %1"_s, factCount));
    m_editing->OpenEditor();
    // Must come before Enter, since row 6 is another fact at each position of the bar. For 50
    // facts the maximum is 43, so the value is not cut down.
    m_screen.setFactScrollValue(shownFrom);
    m_editing->factBoxEnter(row);
    QCOMPARE(m_screen.focusedRow, focusedRow);
    QCOMPARE(m_screen.factScroll, scrolledTo);
    QCOMPARE(m_screen.told, told);
    QCOMPARE(m_db.TermTable[1].LineCount, lineCount);
    // The first row shows the fact one above the bar's value, as facts are numbered from 1: at 1
    // it is "fact 2", at 43 it is "fact 44".
    QCOMPARE(m_screen.facts[0], factCount > 0 ? u"fact %1"_s.arg(scrolledTo + 1) : QString());
}

void tst_EditorSession::rowsMovedDownTakeWhatIsTyped()
{
    addTerm(m_db, u"apple"_s, u"Fruit"_s, {u"red"_s, u"round"_s, u"sweet"_s, u"crisp"_s, u"pie"_s});
    m_editing->OpenEditor();
    m_screen.facts[5] = u"six"_s;
    m_editing->factBoxEnter(5);
    QCOMPARE(m_screen.focusedRow, 6);
    // Six facts and the slot just opened make seven, which still fit in the rows, so the bar stays
    // off.
    QVERIFY(!m_screen.factScrollOn);
    m_screen.facts[6] = u"seven"_s;
    m_editing->factBoxEnter(6);
    QVERIFY(m_screen.factScrollOn);
    // The second Enter opens an eighth slot, one more than there are rows. The bar comes on with a
    // maximum of 1 and moves there, and the focus can stay in row 6, which now shows the new empty
    // slot.
    QCOMPARE(m_screen.factScrollTop, 1);
    QCOMPARE(m_screen.factScroll, 1);
    QCOMPARE(m_screen.focusedRow, 6);
    QCOMPARE(m_editing->state().FactOffset, 1);
    // Six texts for seven rows: shownFacts leaves out the empty slot in row 6. "seven" has moved
    // up to row 5, so typing into row 6 again does not overwrite it.
    QCOMPARE(m_screen.shownFacts(), (QStringList{u"round"_s, u"sweet"_s, u"crisp"_s, u"pie"_s, u"six"_s, u"seven"_s}));
    m_screen.facts[6] = u"eight"_s;
    m_editing->factBoxEnter(6);
    QCOMPARE(m_screen.factScroll, 2);

    // Back at the top, the rows show what was typed below.
    m_screen.setFactScrollValue(0);
    QCOMPARE(m_screen.shownFacts(),
             (QStringList{u"red"_s, u"round"_s, u"sweet"_s, u"crisp"_s, u"pie"_s, u"six"_s, u"seven"_s}));
    // The last Enter left an empty slot behind "eight"; storing must drop it, so the line ends
    // with the eighth fact.
    m_editing->StoreEditorTerm();
    QCOMPARE(terms(m_db), QStringList{u"apple | Fruit | red | round | sweet | crisp | pie | six | seven | eight"_s});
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
    // Cut puts the fact into the buffer before removing it; delete leaves the buffer empty, where
    // entry(0) has an empty text.
    QCOMPARE(m_buffer.entry(0).Text, buffered);
    QVERIFY(!m_db.isSaved());

    // Without a fact box in focus nothing goes, and the box says what to do.
    m_screen.focusedRow = -1;
    if (cut)
        m_editing->CutFact();
    else
        m_editing->DeleteFact();
    // The list holds a single message, so the first call, with a fact in focus, said nothing.
    QCOMPARE(m_screen.told,
             QList<EditorMessage>{cut ? EditorMessages::selectFactToCut() : EditorMessages::selectFactToDelete()});
}

void tst_EditorSession::deleteFact_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("facts");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("focus");

    // ser has "to be" with I, "very common" without a code and "from Latin esse" with O. The codes
    // are compared along with the texts, because a fact that moves up has to take its subcategory
    // with it.
    QTest::addRow("the first fact") << 0 << QStringList{u"very common"_s, u"from Latin esse"_s, QString()}
                                    << QStringList{QString(), u"O"_s, QString()} << 0;
    QTest::addRow("a middle fact") << 1 << QStringList{u"to be"_s, u"from Latin esse"_s, QString()}
                                   << QStringList{u"I"_s, u"O"_s, QString()} << 1;
    QTest::addRow("the last fact: the focus moves up") << 2 << QStringList{u"to be"_s, u"very common"_s, QString()}
                                                       << QStringList{u"I"_s, QString(), QString()} << 1;
}

void tst_EditorSession::deleteFact()
{
    QFETCH(int, row);
    QFETCH(QStringList, facts);
    QFETCH(QStringList, codes);
    QFETCH(int, focus);

    openVerbs(u"ser"_s);
    m_screen.focusedRow = row;
    m_editing->DeleteFact();
    // The first three rows are compared as they stand, empty ones included, so a gap left in the
    // middle would be seen.
    QCOMPARE(QStringList(m_screen.facts.begin(), m_screen.facts.begin() + 3), facts);
    QCOMPARE(m_screen.shownCodes().mid(0, 3), codes);
    QCOMPARE(m_screen.focusedRow, focus);
    QCOMPARE(m_db.TermTable[1].LineCount, 3);
    // Deleting is no copy.
    QVERIFY(m_buffer.isEmpty());
    QVERIFY(!m_db.isSaved());
}

void tst_EditorSession::deleteWhileScrolledToTheEnd()
{
    openVerbs(u"comer"_s);
    QCOMPARE(m_screen.factScrollTop, 2);
    m_screen.setFactScrollValue(2);
    QCOMPARE(m_screen.facts[0], u"c3"_s);
    // The bar is at 2, so row 3 holds the sixth fact: rows 0 to 6 show c3 to c9.
    m_screen.focusedRow = 3;
    m_editing->DeleteFact();
    // c6 is gone: the rows shift one fact and the focus follows to c7.
    QCOMPARE(factsOf(m_db.TermTable[3]), (QStringList{u"c1"_s, u"c2"_s, u"c3"_s, u"c4"_s, u"c5"_s, u"c7"_s, u"c8"_s, u"c9"_s}));
    QCOMPARE(m_screen.factScrollTop, 1);
    QCOMPARE(m_screen.factScroll, 1);
    QCOMPARE(m_screen.shownFacts(), (QStringList{u"c2"_s, u"c3"_s, u"c4"_s, u"c5"_s, u"c7"_s, u"c8"_s, u"c9"_s}));
    // Eight facts leave a maximum of 1, so the rows now start at c2. c7 takes the place of the
    // deleted sixth fact, which is row 4 from there: the focus moves down one row to stay at the
    // same place in the term.
    QCOMPARE(m_screen.focusedRow, 4);
    QCOMPARE(m_screen.facts[4], u"c7"_s);
}

void tst_EditorSession::copyTakesTheFactAndItsCode()
{
    openVerbs(u"ser"_s);
    QCOMPARE(m_screen.shownCodes().mid(0, 3), (QStringList{u"I"_s, QString(), u"O"_s}));
    m_screen.focusedRow = 0;
    m_editing->CopyFact();
    // The buffer keeps the bare text and the code apart; the stored form ";I; to be" does not go
    // into it.
    QCOMPARE(m_buffer.entry(0), (FactBufferEntry{u"to be"_s, u"I"_s}));
    const int shown = m_screen.bufferShown;
    // An empty row copies nothing.
    m_screen.focusedRow = 4;
    m_editing->CopyFact();
    QCOMPARE(m_buffer.entry(1), FactBufferEntry());
    // The count was taken after the first copy, so an equal count shows that copying an empty row
    // did not refresh the buffer's view either.
    QCOMPARE(m_screen.bufferShown, shown);
    // Cut takes the code along and closes the gap.
    m_screen.focusedRow = 2;
    m_editing->CutFact();
    // The newest entry is at 0, so the cut fact now stands where "to be" stood.
    QCOMPARE(m_buffer.entry(0), (FactBufferEntry{u"from Latin esse"_s, u"O"_s}));
    QCOMPARE(factsOf(m_db.TermTable[1]), (QStringList{u";I; to be"_s, u"very common"_s}));
}

void tst_EditorSession::pasteMakesRoom()
{
    openFruit();
    m_screen.focusedRow = 0;
    m_editing->CopyFact();
    QCOMPARE(m_buffer.entry(0).Text, u"red"_s);
    m_screen.focusedRow = 1;
    m_editing->PasteFact(0);
    // The copy goes in before "round", the fact in the focused row, and the facts from there on
    // move down by one. Nothing is overwritten.
    QCOMPARE(m_screen.shownFacts(), (QStringList{u"red"_s, u"red"_s, u"round"_s, u"sweet"_s}));
    m_editing->StoreEditorTerm();
    QCOMPARE(factsOf(m_db.TermTable[2]), (QStringList{u"red"_s, u"red"_s, u"round"_s, u"sweet"_s}));
    m_editing->ClearBuffer();
    QVERIFY(m_buffer.isEmpty());
}

void tst_EditorSession::paste_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("emptyBuffer");
    QTest::addColumn<QStringList>("facts");
    QTest::addColumn<QStringList>("codes");

    // hablar: "to speak", "regular"; the buffer holds "to be" with Irregular.
    QTest::addRow("into an empty row: fills it, nothing moves")
        << 2 << false << QStringList{u"to speak"_s, u"regular"_s, u"to be"_s, QString()}
        << QStringList{QString(), QString(), u"I"_s, QString()};
    QTest::addRow("into a filled row: goes before it")
        << 1 << false << QStringList{u"to speak"_s, u"to be"_s, u"regular"_s, QString()}
        << QStringList{QString(), u"I"_s, QString(), QString()};
    // An empty entry is pasted like any other: it takes a slot before the filled row and pushes
    // the facts down, with no message.
    QTest::addRow("empty buffer, filled row: an empty fact before it")
        << 0 << true << QStringList{QString(), u"to speak"_s, u"regular"_s, QString()} << QStringList(4, QString());
    QTest::addRow("empty buffer, empty row: stays empty")
        << 2 << true << QStringList{u"to speak"_s, u"regular"_s, QString(), QString()} << QStringList(4, QString());
}

void tst_EditorSession::paste()
{
    QFETCH(int, row);
    QFETCH(bool, emptyBuffer);
    QFETCH(QStringList, facts);
    QFETCH(QStringList, codes);

    if (!emptyBuffer)
        m_buffer.add(u"to be"_s, u"I"_s);
    openVerbs(u"hablar"_s);
    const int lineCount = m_db.TermTable[2].LineCount;
    m_screen.focusedRow = row;
    m_editing->PasteFact(0);
    QCOMPARE(QStringList(m_screen.facts.begin(), m_screen.facts.begin() + 4), facts);
    QCOMPARE(m_screen.shownCodes().mid(0, 4), codes);
    QCOMPARE(m_screen.focusedRow, row);
    // The count goes from 3 to 4 in each of the four rows, even where the screen looks the same,
    // because the paste opens a slot for the fact it puts in.
    QCOMPARE(m_db.TermTable[2].LineCount, lineCount + 1);
    QVERIFY(m_screen.told.isEmpty());
    QVERIFY(!m_db.isSaved());
    // The entry stays in the buffer.
    QCOMPARE(m_buffer.isEmpty(), emptyBuffer);
}

void tst_EditorSession::pasteNeedsAClass()
{
    openFruit();
    m_buffer.add(u"green"_s, QString());
    // Only the box is emptied; the table still has Fruit for apple. The paste goes by what is on
    // the screen, refuses, and leaves the facts as they were.
    m_screen.className.clear();
    m_screen.focusedRow = 0;
    m_editing->PasteFact(0);
    QCOMPARE(m_screen.told, QList<EditorMessage>{EditorMessages::classMissing()});
    QCOMPARE(m_screen.shownFacts(), (QStringList{u"red"_s, u"round"_s, u"sweet"_s}));
}

void tst_EditorSession::insertNewFact_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("facts");

    // hablar: "to speak", "regular".
    QTest::addRow("in a filled row: an empty fact before it")
        << 1 << QStringList{u"to speak"_s, QString(), u"regular"_s, QString()};
    // The screen shows no difference here, but the term has gained a slot: the check on LineCount
    // expects 4 in both rows.
    QTest::addRow("in an empty row: nothing on screen") << 2 << QStringList{u"to speak"_s, u"regular"_s, QString(), QString()};
}

void tst_EditorSession::insertNewFact()
{
    QFETCH(int, row);
    QFETCH(QStringList, facts);

    openVerbs(u"hablar"_s);
    m_screen.focusedRow = row;
    m_editing->InsertNewFact();
    QCOMPARE(QStringList(m_screen.facts.begin(), m_screen.facts.begin() + 4), facts);
    QCOMPARE(m_screen.focusedRow, row);
    QCOMPARE(m_db.TermTable[2].LineCount, 4);
    // The new empty fact is filled like any other, and the gap closes when it is not.
    m_screen.facts[row] = u"new"_s;
    m_editing->StoreEditorTerm();
    // The first three of the expected rows with the empty one filled in: row 1 gives "to speak",
    // "new", "regular", and row 2 gives "to speak", "regular", "new".
    QStringList stored = facts.mid(0, 3);
    stored[row] = u"new"_s;
    QCOMPARE(factsOf(m_db.TermTable[2]), stored);
}

void tst_EditorSession::factCommandsOutsideAFactBox_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<EditorMessage>>("told");

    QTest::addRow("delete fact") << u"delete"_s
                                 << QList<EditorMessage>{box(u"You must first select a fact to Delete."_s,
                                                             u"Select fact..."_s, MessageIcon::Information)};
    QTest::addRow("cut fact") << u"cut"_s
                              << QList<EditorMessage>{box(u"You must first select a fact to cut."_s, u"Select fact..."_s,
                                                          MessageIcon::Information)};
    QTest::addRow("copy fact says nothing") << u"copy"_s << QList<EditorMessage>{};
    QTest::addRow("paste fact says nothing") << u"paste"_s << QList<EditorMessage>{};
    QTest::addRow("insert fact says nothing") << u"insert"_s << QList<EditorMessage>{};
}

void tst_EditorSession::factCommandsOutsideAFactBox()
{
    QFETCH(QString, command);
    QFETCH(QList<EditorMessage>, told);

    // The buffer holds one entry, so that paste has something it could put in. entry(1) must still
    // be empty afterwards, which shows that copy and cut added nothing.
    m_buffer.add(u"to be"_s, QString());
    openVerbs(u"ser"_s);
    const QStringList before = terms(m_db);
    const int lineCount = m_db.TermTable[1].LineCount;
    m_screen.focusedRow = -1;
    // The commands are picked by name, and a name that matches none of the branches runs
    // InsertNewFact, as "insert" does.
    if (command == u"delete"_s)
        m_editing->DeleteFact();
    else if (command == u"cut"_s)
        m_editing->CutFact();
    else if (command == u"copy"_s)
        m_editing->CopyFact();
    else if (command == u"paste"_s)
        m_editing->PasteFact(0);
    else
        m_editing->InsertNewFact();
    QCOMPARE(m_screen.told, told);
    QCOMPARE(terms(m_db), before);
    QCOMPARE(m_db.TermTable[1].LineCount, lineCount);
    QCOMPARE(m_screen.facts[0], u"to be"_s);
    QCOMPARE(m_buffer.entry(1), FactBufferEntry());
    QVERIFY(m_db.isSaved());
}

void tst_EditorSession::fullTermRefusesInsertAndPaste_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addRow("insert") << true;
    QTest::addRow("paste") << false;
}

void tst_EditorSession::fullTermRefusesInsertAndPaste()
{
    QFETCH(bool, insert);

    addTerm(m_db, u"full"_s, u"Class"_s, numbered(u"f%1"_s, 50));
    m_buffer.add(u"one more"_s, QString());
    m_editing->OpenEditor();
    // With 50 facts every store warns, and keeps them all.
    m_editing->StoreEditorTerm();
    const EditorMessage exceeded = box(u"WARNING--50 fact limit exceeded.\n\nSome facts may be lost."_s, QString(), MessageIcon::Information);
    QCOMPARE(m_screen.told, QList<EditorMessage>{exceeded});
    QCOMPARE(m_db.TermTable[1].factCount(), 50);
    // Fifty facts make 51 lines, and the store that gave the warning has not cut them.
    QCOMPARE(m_db.TermTable[1].LineCount, 51);

    m_screen.focusedRow = 0;
    if (insert)
        m_editing->InsertNewFact();
    else
        m_editing->PasteFact(0);
    // The store warning stands in the list once. As each store of this term gives it, insert and
    // paste must have refused before storing the term.
    QCOMPARE(m_screen.told, (QList<EditorMessage>{exceeded, box(u"Maximum number of facts reached."_s,
                                                                u"Limit reached..."_s, MessageIcon::Information)}));
    QCOMPARE(m_db.TermTable[1].LineCount, 51);
    QCOMPARE(m_screen.facts[0], u"f1"_s);
    QCOMPARE(factsOf(m_db.TermTable[1]), numbered(u"f%1"_s, 50));
}

void tst_EditorSession::description_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("refused");

    QTest::addRow("a new one") << u"Fruit and more"_s << u"Fruit and more"_s << false << false;
    // An empty answer counts as no answer: the description stays, and so does the saved flag.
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

    // Set before openFruit, which marks the database as saved, so that this line does not count as
    // a change.
    m_db.DatabaseDescription = u"No Description"_s;
    openFruit();
    QVERIFY(m_editing->descriptionMissing());
    // The refusal is returned and not sent through the screen's tell, so the caller has to show
    // it.
    const std::optional<EditorMessage> told = m_editing->enterDescription(answer);
    QCOMPARE(told.has_value(), refused);
    if (refused)
        QCOMPARE(*told, EditorMessages::lineBreakRefused(u"description"_s));
    QCOMPARE(m_db.DatabaseDescription, description);
    QCOMPARE(m_db.isSaved(), saved);
    // The text "No Description" itself counts as a missing description, so a database that holds
    // it is still asked about.
    QCOMPARE(m_editing->descriptionMissing(), description == u"No Description"_s);
}

void tst_EditorSession::closingDropsTheUnnamedNewTerm()
{
    openFruit();
    m_screen.facts[0] = u"crimson"_s;
    m_editing->CreateNewTerm();
    // Takes the unnamed term out of the table, from 4 back to 3. It does not end the editing:
    // endEditing below is a step of its own, which leaves room to cancel the close in between.
    m_editing->storeBeforeClosing();
    QCOMPARE(m_db.TermCount, 3);
    // The term on screen was stored when the new one was made.
    QCOMPARE(factsOf(m_db.TermTable[2]).first(), u"crimson"_s);
    m_editing->endEditing();
    QVERIFY(!m_editing->state().EditorActive);
}

void tst_EditorSession::cancelledCloseShowsAListedTermAgain_data()
{
    QTest::addColumn<int>("currentTerm");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QStringList>("facts");

    QTest::addRow("the first of the list") << 2 << u"apple"_s << QStringList{u"red"_s, u"round"_s, u"sweet"_s};
    // Mango is row 1 of the list, so this row fails if the editor just goes back to the first
    // term.
    QTest::addRow("the term the list stood on") << 3 << u"Mango"_s << QStringList{u"yellow"_s, u"tropical"_s};
}

void tst_EditorSession::cancelledCloseShowsAListedTermAgain()
{
    QFETCH(int, currentTerm);
    QFETCH(QString, term);
    QFETCH(QStringList, facts);

    openFruit(currentTerm);
    m_editing->CreateNewTerm();
    m_editing->storeBeforeClosing();
    // The counterpart of storeBeforeClosing when the close is cancelled. The unnamed term has gone
    // by now while the boxes still belong to it, so a listed term has to be shown again before the
    // user types.
    m_editing->leaveNewTermState();
    QCOMPARE(m_db.TermCount, 3);
    QVERIFY(!m_editing->state().NewTermPending);
    QCOMPARE(m_screen.rows, (QStringList{u"apple"_s, u"Mango"_s, u"zebra"_s}));
    QCOMPARE(m_screen.term, term);
    QCOMPARE(m_screen.shownFacts(), facts);
    QCOMPARE(m_db.TermTable[m_editing->state().EditorTermIndex].Term, term);
    QVERIFY(m_screen.termScrollEnabled);
    QCOMPARE(m_screen.termScrollMaximum, 2);
}

void tst_EditorSession::writingLeavesTheUnnamedNewTermOut()
{
    openFruit();
    m_editing->CreateNewTerm();
    // Starts at -1, a count no database has, so the test also fails if the function handed over is
    // never called.
    int written = -1;
    m_editing->writeDatabase([&] { written = m_db.TermCount; });
    QCOMPARE(written, 3);
    // The unnamed term is out of the count only while the function runs; afterwards it is back,
    // and the user can go on naming it.
    QCOMPARE(m_db.TermCount, 4);
}

void tst_EditorSession::changesCountOnlyWhileEditing()
{
    addTerm(m_db, u"only"_s, u"One"_s, {u"fact"_s});
    m_events.setSaved(true);
    // Called before the editor is opened, where it must leave the saved flag alone; the same call
    // after OpenEditor clears it.
    m_editing->markChanged();
    QVERIFY(m_db.isSaved());
    m_editing->OpenEditor();
    m_editing->markChanged();
    QVERIFY(!m_db.isSaved());
}

// Runs with a QCoreApplication and no GUI, which is enough because the screen is made of
// variables. The moc output is included below since the Q_OBJECT class is declared in this source
// file.
QTEST_GUILESS_MAIN(tst_EditorSession)
#include "tst_editorsession.moc"
