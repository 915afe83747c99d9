/*
 * Carries edits between the editor's boxes and the term table. A list row is turned into a table
 * position, and showing that term first stores what the boxes hold, then loads its facts into the
 * slots and from there into the rows. Name and class are stored under EditorTermIndex but facts
 * under FactOwner; during a switch these name different terms, so the order of steps matters.
 * StoreOnSwitch set to false shows a term without that store. The boxes are stored back only
 * between the end of OpenEditor and endEditing, while EditorActive is set.
 */
#include "core/editor/editorsession.h"

#include "core/database/databaseevents.h"
#include "core/database/dtbrules.h"
#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "core/editor/editorguards.h"
#include "core/editor/editormessages.h"
#include "core/editor/editorscreen.h"
#include "core/editor/factbuffer.h"

#include <QScopedValueRollback>

#include <algorithm>

EditorSession::EditorSession(TermDatabase &database, DatabaseEvents &events, Session &session,
                             FactBuffer &factBuffer, EditorScreen &screen)
    : m_database(database)
    , m_events(events)
    , m_session(session)
    , m_buffer(factBuffer)
    , m_screen(screen)
{
}

bool EditorSession::holdsPosition(int position) const
{
    // Positions count from 1, so 0 means no term. The upper bound is the size of the table itself,
    // which makes indexing valid after this test.
    return position >= 1 && position < int(m_database.TermTable.size());
}

// ---- Opening and showing terms

std::optional<EditorMessage> EditorSession::openProblem() const
{
    if (m_session.quizMode() != QuizMode::Review)
        return EditorMessages::quizRunning();
    return std::nullopt;
}

void EditorSession::OpenEditor()
{
    // The class list holds the classes of the table in order of first appearance, as the class
    // lists are rebuilt whenever a database is loaded and when the editor closes.
    showClassList();
    if (m_database.TermCount <= 0) {
        prepareEmptyDatabase();
    } else {
        // An offset without a value says that no fact rows are shown yet, so StoreFactBoxes cannot
        // copy leftover boxes into the fresh slots.
        m_state.FactOffset.reset();
        m_state.FactSlots.clear();
        m_screen.setTermScrollRange(m_database.TermCount - 1, true);
        m_screen.showSubcategoryLists();
        rebuildTermList();

        const int current = m_session.CurrentTerm;
        // Opens on the term the session was showing. CurrentTerm is a table position, so its row
        // is looked up by name; a position out of range or a name not found (-1) falls back to row
        // 0.
        const int shown = current >= 1 && current <= m_database.TermCount
                              ? std::max(0, m_termList.rowOfName(m_database.TermTable[current].Term))
                              : 0;
        selectTermListItem(shown, true);
        m_state.EditorListIndex = shown;
        m_state.EditorTermIndex = termPositionOf(shown);
        m_state.NewTermPending = false;
        m_screen.setTermScrollValue(shown);
    }
    // Set last: until here the selection and scroll calls above neither store the boxes nor count
    // as scroll steps.
    m_state.EditorActive = true;
    m_screen.focusTermBox();
}

void EditorSession::prepareEmptyDatabase()
{
    m_state.NewTermPending = true;
    m_state.FactSlots.clear();
    m_termList.clear();
    m_screen.showTermRows({});
    m_screen.setTermText(QString());
    m_screen.showClassList({});
    m_screen.setClassText(QString());
    // With TermCount at 0 the appended unnamed term takes position 1, which is why the index and
    // the owner are set to 1. The table now has one term more than the list until CommitTermName
    // adds its row.
    m_database.appendTerm(TermRecord());
    m_state.EditorTermIndex = 1;
    m_state.FactOwner = 1;
    m_state.EditorListIndex = 0;
    m_screen.setTermScrollRange(0, false);
    // Without subcategories (a new database) each subcategory box holds only "[none]" and is
    // off; a database whose last term was deleted keeps its subcategories for the next term.
    m_screen.showSubcategoryLists();
    m_screen.clearFactRows();
    m_state.FactOffset = 0;
    m_screen.setUpFactScrollBar(0);
}

void EditorSession::showClassList()
{
    QStringList classes;
    for (int t = 1; t <= m_database.TermCount; ++t) {
        const QString &className = m_database.TermTable[t].Class;
        // The comparison minds case, so "River" and "river" are two entries; terms without a class
        // add none.
        if (!className.isEmpty() && !classes.contains(className))
            classes.append(className);
    }
    m_screen.showClassList(classes);
}

int EditorSession::termPositionOf(int listIndex) const
{
    // A row the list does not hold leaves the current term in place, so callers get a usable
    // position even while an unnamed term has no row.
    if (!m_termList.holdsRow(listIndex))
        return m_state.EditorTermIndex;
    return m_termList.positionAt(listIndex);
}

int EditorSession::insertTermListItem(const QString &name, int position)
{
    // The list model picks the row and the screen must insert at that same row, or later rows
    // would stand for the wrong terms.
    const int row = m_termList.insert(name, position);
    m_screen.insertTermRow(row, name);
    return row;
}

void EditorSession::removeTermListItem(int listIndex)
{
    m_termList.removeRow(listIndex);
    m_screen.removeTermRow(listIndex);
}

void EditorSession::rebuildTermList()
{
    m_termList.rebuild(m_database);
    m_screen.showTermRows(m_termList.names());
}

void EditorSession::selectTermListItem(int listIndex, bool force)
{
    if (!m_termList.holdsRow(listIndex))
        return;
    // Choosing the row already selected only puts its name back into the term box; the facts are
    // neither stored nor loaded again. `force` skips this shortcut.
    if (!force && m_screen.selectedTermRow() == listIndex) {
        m_screen.setTermText(m_termList.nameAt(listIndex));
        return;
    }
    m_screen.selectTermRow(listIndex);
    // The text must be set before termListChosen, which does nothing while the term box is empty.
    m_screen.setTermText(m_termList.nameAt(listIndex));
    termListChosen(listIndex);
}

void EditorSession::termListChosen(int listIndex)
{
    if (m_screen.termText().isEmpty() || !m_termList.holdsRow(listIndex))
        return;
    m_state.EditorListIndex = listIndex;
    m_state.EditorTermIndex = termPositionOf(listIndex);
    m_screen.setTermScrollValue(listIndex);
    ShowEditorTerm();
}

void EditorSession::termScrollMoved(int value)
{
    const int count = m_database.TermCount;
    if (!m_state.EditorActive || count <= 0)
        return;
    // The bar wraps: past the last term is the first, before the first the last.
    int listIndex = value;
    // With 5 terms the value 5 becomes row 0 and -1 becomes row 4.
    if (listIndex > count - 1)
        listIndex = 0;
    else if (listIndex < 0)
        listIndex = count - 1;
    m_state.EditorListIndex = listIndex;
    // While an unnamed term is pending the list is shorter than TermCount, so its last scroll
    // value has no row and shows nothing.
    if (listIndex < m_termList.count()) {
        selectTermListItem(listIndex);
        m_state.EditorTermIndex = termPositionOf(listIndex);
    }
}

void EditorSession::ShowEditorTerm()
{
    // A term without a name is not shown. CommitTermName relies on this when it selects the row of
    // a new term.
    const int t = m_state.EditorTermIndex;
    if (!holdsPosition(t) || m_database.TermTable[t].Term.isEmpty())
        return;
    const int selected = m_screen.selectedTermRow();
    const int classOwner = selected >= 0 ? termPositionOf(selected) : t;
    // The class box must change before LoadTermFacts: the store in there writes the box to
    // EditorTermIndex, already the new term, and would otherwise give it the previous term's
    // class.
    m_screen.setClassText(m_database.TermTable[classOwner].Class);
    LoadTermFacts(t);
    ShowFacts(0);
    // Moved on last, because the store inside LoadTermFacts still has to write the old facts to
    // the old owner.
    m_state.FactOwner = t;
}

void EditorSession::LoadTermFacts(int position)
{
    // Has to come before the load, which replaces the slots. Reloading the same term therefore
    // shows the facts as just stored.
    if (m_state.StoreOnSwitch)
        StoreEditorTerm();
    if (position < 0 || position >= int(m_database.TermTable.size()))
        return;
    const TermRecord &term = m_database.TermTable[position];
    m_state.FactSlots.load(term);
    m_screen.setUpFactScrollBar(term.factCount());
}

void EditorSession::ShowFacts(int offset)
{
    m_screen.showFactRows(m_state.FactSlots, offset);
    m_state.FactOffset = offset;
}

void EditorSession::StoreFactBoxes()
{
    // Tests whether an offset exists, not whether it is zero: offset 0 is the normal state at the
    // top of the facts.
    if (!m_state.EditorActive || !m_state.FactOffset)
        return;
    m_screen.storeFactRows(m_state.FactSlots, *m_state.FactOffset);
}

// ---- Storing and committing

void EditorSession::StoreEditorTerm()
{
    if (!m_state.EditorActive)
        return;
    StoreFactBoxes();
    const int t = m_state.EditorTermIndex;
    if (holdsPosition(t)) {
        const TermRecord &term = m_database.TermTable[t];
        // A copy, since `term` refers to the table record that the calls below change.
        const TermRecord before = term;
        // A blank name would be written as the blank line that ends a term: the term keeps the
        // name it has (an unnamed new term stays unnamed).
        const QString name = m_screen.termText();
        if (!EditorGuards::termNameProblem(name))
            m_database.setTermName(t, name);
        const QString className = m_screen.classText();
        // The slots describe this term only if it owns them; during a switch they hold another
        // term's facts, so the table's count is used.
        const bool hasFacts = t == m_state.FactOwner ? m_state.FactSlots.hasFacts() : term.factCount() > 0;
        if (std::optional<EditorMessage> problem = EditorGuards::classProblem(className, hasFacts)) {
            // A refused class is replaced in the box by the stored one, so that box and table
            // agree again.
            m_screen.setClassText(term.Class);
            m_screen.tell(*problem);
        } else {
            m_database.setTermClass(t, className);
        }
        // Sent on each store, even when name and class are unchanged, and before the facts below
        // are stored; a receiver compares the two records.
        emit termRenamed(before, m_database.TermTable[t]);
    }
    const int owner = m_state.FactOwner;
    if (!holdsPosition(owner))
        return;
    // The facts may belong to another term than the name and class above. Those that fit are
    // stored first, and the warning follows.
    const FactStoreResult stored = m_state.FactSlots.store(m_database.TermTable[owner].LineCount);
    m_database.setTermFacts(owner, stored.facts);
    if (stored.limitExceeded)
        m_screen.tell(EditorMessages::factLimitExceeded());
}

void EditorSession::CommitTermName()
{
    const QString name = m_screen.termText();
    if (m_state.NewTermPending) {
        m_state.NewTermPending = false;
        // The pending term was appended last, so its position is TermCount.
        const int position = m_database.TermCount;
        const int listIndex = insertTermListItem(name, position);
        m_state.EditorListIndex = listIndex;
        // Shows nothing: the term has no name in the table yet.
        selectTermListItem(listIndex, true);
        // Must follow the selection: with the name already in the table, selecting the row would
        // store and reload the term.
        m_database.setTermName(position, name);
        m_screen.setTermScrollValue(listIndex);
        m_screen.setTermScrollEnabled(true);
        return;
    }
    const int selected = m_screen.selectedTermRow() >= 0 ? m_screen.selectedTermRow() : m_state.EditorListIndex;
    // Looked up before the row is removed, as the row is what leads to the position. The name is
    // then inserted anew, since its row may differ from the old one.
    const int position = m_termList.holdsRow(selected) ? termPositionOf(selected) : m_state.EditorTermIndex;
    if (m_termList.holdsRow(selected))
        removeTermListItem(selected);
    const int listIndex = insertTermListItem(name, position);
    m_state.EditorListIndex = listIndex;
    // value() gives an empty record for a position outside the table, where indexing would be
    // invalid.
    const TermRecord before = m_database.TermTable.value(position);
    m_database.setTermName(position, name);
    emit termRenamed(before, m_database.TermTable.value(position));
    // Stores and shows the term again.
    selectTermListItem(listIndex, true);
}

void EditorSession::termBoxEnter()
{
    if (std::optional<EditorMessage> problem = EditorGuards::termNameProblem(m_screen.termText())) {
        m_screen.tell(*problem);
        m_screen.focusTermBox();
        return;
    }
    CommitTermName();
    markChanged();
    m_screen.focusClassBox();
}

void EditorSession::termBoxLeft()
{
    if (!m_state.NewTermPending) {
        // Leaving the box does not rename: text typed without Enter is replaced by the name in the
        // list.
        selectTermListItem(m_state.EditorListIndex);
        return;
    }
    // No box here, unlike on Enter, so the user can leave a new term that has no name yet.
    if (EditorGuards::termNameProblem(m_screen.termText()))
        return;
    CommitTermName();
    markChanged();
    m_screen.focusClassBox();
}

void EditorSession::classBoxEnter()
{
    const QString className = m_screen.classText();
    if (DtbRules::readsAsBlank(className)) {
        m_screen.tell(EditorMessages::classEntryMissing());
        return;
    }
    // A known class is selected and stored at once.
    const int row = m_screen.classRowOf(className);
    if (row >= 0) {
        m_screen.selectClassRow(row);
        StoreEditorTerm();
    } else {
        // Stored when the focus leaves the class box.
        m_screen.addClassRow(className);
    }
    markChanged();
    m_screen.focusFactRow(0);
}

void EditorSession::showTermAgainFromTable()
{
    // The table is newer than the boxes here; a store would write the old boxes over it. The flag
    // returns to its former value when the scope ends.
    const QScopedValueRollback noStore(m_state.StoreOnSwitch, false);
    const int t = m_state.EditorTermIndex;
    if (holdsPosition(t) && m_database.TermTable[t].Term.isEmpty()) {
        // An unnamed new term is not shown by ShowEditorTerm; its facts were stored before, so
        // they come back with the subcategories as they now stand.
        LoadTermFacts(t);
        ShowFacts(0);
        m_state.FactOwner = t;
    } else {
        ShowEditorTerm();
    }
}

// ---- Term commands

bool EditorSession::termCommandMayGoOn()
{
    // The checks run in the order in which the user can mend them, name, then class, then room,
    // and the first failure shows its box and ends the command.
    if (DtbRules::readsAsBlank(m_screen.termText())) {
        m_screen.tell(EditorMessages::nameCurrentTermFirst());
        m_screen.focusTermBox();
        return false;
    }
    if (DtbRules::readsAsBlank(m_screen.classText())) {
        m_screen.tell(EditorMessages::classMissing());
        m_screen.leaveRefusedClassBox();
        return false;
    }
    // The table has room for one term beyond TermLimit only while it is being built.
    if (std::optional<EditorMessage> full = EditorGuards::newTermProblem(m_database)) {
        m_screen.tell(*full);
        return false;
    }
    return true;
}

void EditorSession::CreateNewTerm()
{
    if (!termCommandMayGoOn())
        return;
    // Commit and store must run while the boxes still hold the old term; after the clearing below
    // its edits would be gone.
    CommitTermName();
    StoreEditorTerm();
    m_state.FactSlots.clear();
    m_state.NewTermPending = true;
    m_screen.setTermText(QString());
    m_screen.setClassText(QString());
    if (!tableEditDone(m_database.appendTerm(TermRecord())))
        return;
    const int position = m_database.TermCount;
    m_state.EditorTermIndex = position;
    m_state.FactOwner = position;
    // The bar stays off until the new term is named, since it has no list row to scroll to;
    // CommitTermName turns it on again.
    m_screen.setTermScrollRange(position - 1, false);
    m_screen.clearFactRows();
    m_state.FactOffset = 0;
    m_screen.setUpFactScrollBar(0);
    markChanged();
    // Last, so that the box losing the focus stores what the new term now shows.
    m_screen.focusTermBox();
}

void EditorSession::CopyToNewTerm()
{
    if (!termCommandMayGoOn())
        return;
    CommitTermName();
    StoreEditorTerm();
    if (!tableEditDone(m_database.copyTerm(m_state.EditorTermIndex)))
        return;
    m_state.FactSlots.clear();
    const int position = m_database.TermCount;
    {
        // The slots were just cleared while FactOwner is still the source term, so a store here
        // would wipe its facts.
        const QScopedValueRollback noStore(m_state.StoreOnSwitch, false);
        ShowEditorTerm();
    }
    m_state.NewTermPending = true;
    // Only the name is emptied: class and facts stay in the boxes as the start of the copy, and
    // the indexes below direct later stores to it.
    m_screen.setTermText(QString());
    m_state.EditorTermIndex = position;
    m_state.FactOwner = position;
    m_screen.setTermScrollRange(position - 1, false);
    m_screen.setUpFactScrollBar(m_database.TermTable[position].factCount());
    markChanged();
    m_screen.focusTermBox();
}

bool EditorSession::deleteAsks(bool confirmOnDelete) const
{
    // The unnamed new term is recognised by an empty term box on the last position, and goes
    // without a question.
    const bool unnamedNewTerm = m_screen.termText().isEmpty() && m_state.EditorTermIndex == m_database.TermCount;
    return confirmOnDelete && !unnamedNewTerm;
}

void EditorSession::DeleteTerm()
{
    if (m_database.removeTerm(m_state.EditorTermIndex) != TableEdit::Done)
        return;
    m_state.NewTermPending = false;
    markChanged();

    if (m_database.TermCount == 0) {
        // Nothing is left to show or store into: the editor starts over as on a new database,
        // and closing it drops the unnamed term again.
        prepareEmptyDatabase();
        m_screen.focusTermBox();
        return;
    }
    m_screen.setTermScrollEnabled(true);
    rebuildTermList();
    // After deleting the last of 5 terms, row 4 becomes row 3; otherwise the row number stays and
    // shows the term that moved up.
    m_state.EditorListIndex = std::min(m_state.EditorListIndex, m_termList.count() - 1);
    {
        // The boxes and slots still hold the deleted term, and a store would write them into
        // whichever term is shown next.
        const QScopedValueRollback noStore(m_state.StoreOnSwitch, false);
        selectTermListItem(std::max(0, m_state.EditorListIndex), true);
    }
    m_screen.setTermScrollRange(m_termList.count() - 1, true);
}

// ---- Fact commands and the fact buffer

bool EditorSession::factRowIsEmpty(int row) const
{
    return DtbRules::readsAsBlank(m_screen.factRowText(row));
}

void EditorSession::factBoxEnter(int row)
{
    if (factRowIsEmpty(row)) {
        m_screen.tell(EditorMessages::factMissingBeforeAnother());
        return;
    }
    const int t = m_state.EditorTermIndex;
    if (!holdsPosition(t))
        return;
    const int rows = m_state.VisibleFactRows;
    // With 5 visible rows, rows 0 and 1 take this way, rows 2 and 3 the next one, and row 4, the
    // last, goes on to the scroll bar.
    if (row <= 1) {
        // At the limit the slot stays shut and says nothing: the store warns.
        m_database.openFactSlot(t);
        m_screen.focusFactRow(row + 1);
        return;
    }
    if (rows > row + 1) {
        m_database.openFactSlotPastLimit(t);
        m_screen.focusFactRow(row + 1);
        return;
    }
    // The last visible row: the rows move one fact down, and the focus stays.
    if (m_screen.factScrollValue() < m_screen.factScrollMaximum()) {
        m_screen.setFactScrollValue(m_screen.factScrollValue() + 1);
        return;
    }
    // The highest value the bar may reach: with a limit of 50 and 5 rows it is 45, where the rows
    // show the last 5 slots.
    if (m_screen.factScrollMaximum() == FactSlots::FactLimit - rows) {
        m_screen.tell(EditorMessages::factRowsAtLimit());
        return;
    }
    m_database.openFactSlotPastLimit(t);
    // One more step is added and the bar moves onto it, which brings the new empty slot into the
    // last row under the focus.
    m_screen.setFactScrollMaximum(m_screen.factScrollMaximum() + 1);
    m_screen.setFactScrollEnabled(true);
    m_screen.setFactScrollValue(m_screen.factScrollMaximum());
}

void EditorSession::makeRoomAt(int row)
{
    const int lastRow = m_state.VisibleFactRows - 1;
    // The bar is needed once the last visible row is filled, because moving the facts down pushes
    // that one out of sight.
    if (!m_screen.factScrollEnabled() && !factRowIsEmpty(lastRow)) {
        m_screen.setFactScrollEnabled(true);
        m_screen.setFactScrollMaximum(1);
    } else if (m_screen.factScrollEnabled()) {
        m_screen.setFactScrollMaximum(m_screen.factScrollMaximum() + 1);
    }
    // The slots must have the typed text before they are shifted, or ShowFacts below would bring
    // back older text.
    StoreFactBoxes();
    const int offset = m_state.FactOffset.value_or(0);
    // A row counts from the first fact shown: offset 3 and row 2 make room at slot 5.
    m_state.FactSlots.makeRoom(offset + row, m_database.TermTable[m_state.EditorTermIndex].LineCount);
    m_screen.clearFactRow(row);
    ShowFacts(offset);
}

void EditorSession::InsertNewFact()
{
    const int row = m_screen.focusedFactRow();
    // The row is tested first, so without a focused row no slot is opened.
    if (row < 0 || !tableEditDone(m_database.openFactSlot(m_state.EditorTermIndex)))
        return;
    if (factRowIsEmpty(row))
        return;
    makeRoomAt(row);
    markChanged();
}

void EditorSession::PasteFact(int entry)
{
    const int row = m_screen.focusedFactRow();
    if (row < 0 || entry < 0 || entry >= FactBuffer::EntryCount)
        return;
    const FactBufferEntry pasted = m_buffer.entry(entry);
    // A fact makes a class obligatory, so a paste with text is refused while the class is blank; a
    // blank entry passes.
    if (!DtbRules::readsAsBlank(pasted.Text) && DtbRules::readsAsBlank(m_screen.classText())) {
        m_screen.tell(EditorMessages::classMissing());
        return;
    }
    if (!tableEditDone(m_database.openFactSlot(m_state.EditorTermIndex)))
        return;
    // A filled row is moved down to keep its fact; an empty one takes the pasted fact directly.
    if (!factRowIsEmpty(row))
        makeRoomAt(row);
    m_screen.pasteIntoFactRow(row, pasted.Text, pasted.Code);
    markChanged();
}

void EditorSession::CopyFact()
{
    const int row = m_screen.focusedFactRow();
    if (row < 0 || factRowIsEmpty(row))
        return;
    AddToFactBuffer(m_screen.factRowText(row), m_screen.factRowCode(row));
}

void EditorSession::CutFact()
{
    removeFact(true);
}

void EditorSession::DeleteFact()
{
    removeFact(false);
}

void EditorSession::removeFact(bool cut)
{
    // The fact rows are set up here: the scroll bar's moves are not steps of the user.
    const QScopedValueRollback quiet(m_state.ScrollEventsLive, false);
    const int row = m_screen.focusedFactRow();
    if (row < 0) {
        m_screen.tell(cut ? EditorMessages::selectFactToCut() : EditorMessages::selectFactToDelete());
        return;
    }
    // Read before the reload, which sets the bar back to its top.
    const int shownFrom = m_screen.factScrollValue();
    if (cut && !factRowIsEmpty(row))
        AddToFactBuffer(m_screen.factRowText(row), m_screen.factRowCode(row));
    m_screen.clearFactText(row);
    markChanged();

    // The store closes the gap the emptied box leaves; the reload sets the fact scroll bar up
    // for the facts that are left.
    {
        // The store is needed here: it is what removes the emptied fact from the table before the
        // slots are loaded again.
        const QScopedValueRollback store(m_state.StoreOnSwitch, true);
        ShowEditorTerm();
    }
    int focusRow = row;
    if (m_screen.factScrollEnabled()) {
        const int maximum = m_screen.factScrollMaximum();
        int from = shownFrom;
        // If row 2 was emptied at offset 4 and the maximum falls to 3, the rows start one fact
        // earlier, so the following fact is now in row 3 and the focus goes there.
        if (shownFrom >= maximum) {
            from = maximum;
            // The rows shift one fact: the fact that followed the deleted one is a row lower.
            if (shownFrom > maximum && row < m_state.VisibleFactRows - 1)
                focusRow = row + 1;
        }
        m_screen.setFactScrollValue(from);
        ShowFacts(from);
    }
    // The last fact was removed and none moved up into its row, so the focus goes to the row
    // above; row 0 keeps it.
    if (factRowIsEmpty(row) && row > 0)
        focusRow = row - 1;
    if (focusRow != row)
        m_screen.focusFactRow(focusRow);
}

void EditorSession::AddToFactBuffer(const QString &text, const QString &code)
{
    // Empty text adds no entry, but the menu is refreshed either way.
    if (!text.isEmpty())
        m_buffer.add(text, code);
    m_screen.showFactBuffer();
}

void EditorSession::ClearBuffer()
{
    m_buffer.clear();
    m_screen.showFactBuffer();
}

// ---- Description, writing and closing

std::optional<EditorMessage> EditorSession::enterDescription(const QString &answer)
{
    // An empty answer leaves the description as it was, and so does the same text again, without
    // marking a change.
    if (answer.isEmpty())
        return std::nullopt;
    if (DtbRules::holdsLineBreak(answer))
        return EditorMessages::lineBreakRefused(QStringLiteral("description"));
    if (answer == m_database.DatabaseDescription)
        return std::nullopt;
    m_database.DatabaseDescription = answer;
    // A new description is a change like any other: the close question offers to save it.
    m_events.setSaved(false);
    return std::nullopt;
}

void EditorSession::writeDatabase(const std::function<void()> &write)
{
    const int all = m_database.TermCount;
    // A last term without a name would be written as a blank line, so it is left out while `write`
    // runs.
    const bool unnamedAtEnd = all > 0 && DtbRules::readsAsBlank(m_database.TermTable[all].Term);
    if (unnamedAtEnd)
        m_database.withLastTermLeftOut(write);
    else
        write();
}

void EditorSession::storeBeforeClosing()
{
    // With a blank name nothing is stored, and an unnamed last term is then dropped. This has to
    // run before endEditing, after which StoreEditorTerm does nothing.
    if (!DtbRules::readsAsBlank(m_screen.termText()))
        StoreEditorTerm();
    const int last = m_database.TermCount;
    if (last > 0 && m_database.TermTable[last].Term.isEmpty())
        m_database.removeTerm(last);
}

bool EditorSession::descriptionMissing() const
{
    return m_database.TermCount > 0 && m_database.DatabaseDescription == QStringLiteral("No Description");
}

void EditorSession::leaveNewTermState()
{
    // Only when the unnamed new term was dropped: the editor shows a term of the list again.
    if (!DtbRules::readsAsBlank(m_screen.termText()))
        return;
    m_state.NewTermPending = false;
    // The boxes still belong to the dropped term and must not be stored into the one now selected.
    const QScopedValueRollback noStore(m_state.StoreOnSwitch, false);
    rebuildTermList();
    // The list must hold at least one row, because clamp needs an upper bound that is not below 0.
    m_state.EditorListIndex = std::clamp(m_state.EditorListIndex, 0, m_termList.count() - 1);
    selectTermListItem(m_state.EditorListIndex, true);
    m_screen.setTermScrollRange(m_termList.count() - 1, true);
}

void EditorSession::endEditing()
{
    m_state.EditorActive = false;
}

void EditorSession::markChanged()
{
    // Setting up the screen while the editor opens is no change by the user.
    if (m_state.EditorActive)
        m_events.setSaved(false);
}

bool EditorSession::tableEditDone(TableEdit edit)
{
    // Explains a refused table edit to the user and reports whether the command may go on; a
    // refusal other than these two limits stops it without a box.
    if (edit == TableEdit::TermLimitReached)
        m_screen.tell(EditorMessages::termLimitReached());
    else if (edit == TableEdit::FactLimitReached)
        m_screen.tell(EditorMessages::maximumFactsReached());
    return edit == TableEdit::Done;
}
