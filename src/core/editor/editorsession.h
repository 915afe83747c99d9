#pragma once

#include "core/database/termrecord.h"
#include "core/editor/editormessage.h"
#include "core/editor/editorstate.h"
#include "core/editor/termlist.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class EditorScreen;
class FactBuffer;
class TermDatabase;
class DatabaseEvents;
class Session;
enum class TableEdit;

// One use of the editor, from opening to closing: which term is on screen and where the fact
// rows stand, storing what the boxes hold into the table, committing a typed name to the term
// list, the term commands and the steps of closing. It edits the open database in place and
// tells its screen what to show; the questions (confirm a delete, the description, saving)
// are the window's, which goes on with the step the answer chose.
class EditorSession : public QObject
{
    Q_OBJECT

public:
    // `factBuffer` belongs to the program: it outlives the editor and every change of database.
    // An edit leaves the database unsaved through `events`.
    EditorSession(TermDatabase &database, DatabaseEvents &events, Session &session, FactBuffer &factBuffer,
                  EditorScreen &screen);

    EditorState &state() { return m_state; }
    const EditorState &state() const { return m_state; }
    const TermList &termList() const { return m_termList; }

    // The editor opens from the review only: during a quiz it says why not.
    std::optional<EditorMessage> openProblem() const;
    // Shows the open database's term the review shows, or prepares an empty database for its
    // first term; from here on the editor stores what it shows.
    void OpenEditor();

    // The term list and the term scroll bar.
    int termPositionOf(int listIndex) const;
    // Selecting the item already selected only restores the box text, unless forced.
    void selectTermListItem(int listIndex, bool force = false);
    void termListChosen(int listIndex);
    void termScrollMoved(int value);

    void ShowEditorTerm();
    // Loading another term's facts first stores the term on screen, while StoreOnSwitch.
    void LoadTermFacts(int position);
    void ShowFacts(int offset);
    void StoreFactBoxes();
    // Stores name, class and facts of the term on screen into the table.
    void StoreEditorTerm();
    // The name typed into the term box becomes the term's: a new term joins the list, a
    // renamed one moves to its place in it.
    void CommitTermName();
    // Enter in the term box: a name the file could not carry is refused and the term box keeps
    // the focus; any other is committed, and the class box takes the focus.
    void termBoxEnter();
    // The focus left the term box: a name typed over a listed term and not confirmed with Enter
    // is discarded, while a new term takes the name typed.
    void termBoxLeft();
    // Enter in the class box: a class of the list is chosen and stored, a new one joins the
    // list; the first fact row takes the focus.
    void classBoxEnter();
    // After the subcategories changed: the term on screen from the table, not stored first.
    void showTermAgainFromTable();

    // "Create New Term" and "Copy to New Term" need a named term with a class on screen and
    // room in the table.
    bool termCommandMayGoOn();
    void CreateNewTerm();
    void CopyToNewTerm();
    // "&Delete Term" asks first, when "Confirm on &Delete" says so, unless the term on screen
    // is an unnamed new one.
    bool deleteAsks(bool confirmOnDelete) const;
    void DeleteTerm();

    // Fact commands; each acts on the fact row that has the focus.
    // Enter in a fact box: the next row, or the rows move one fact down at the last one.
    void factBoxEnter(int row);
    void InsertNewFact();
    // Buffer entry 0 for "&Paste Fact", entry n for buffer item n of the fact menu.
    void PasteFact(int entry);
    void CopyFact();
    void CutFact();
    void DeleteFact();
    // An empty text changes nothing in the buffer.
    void AddToFactBuffer(const QString &text, const QString &code);
    void ClearBuffer();

    // The answer to the description box; a refused one says why.
    std::optional<EditorMessage> enterDescription(const QString &answer);
    // Writes the database, leaving out an unnamed new term at its end, which the file could
    // not carry.
    void writeDatabase(const std::function<void()> &write);

    // Closing: the term on screen is stored unless its name is blank, and an unnamed new term
    // at the end is dropped.
    void storeBeforeClosing();
    // The database has terms and still "No Description".
    bool descriptionMissing() const;
    // The save question was cancelled: when the unnamed new term was dropped, a term of the
    // list shows again.
    void leaveNewTermState();
    // The editor closes: nothing is stored any more.
    void endEditing();

    // A change while the editor is open leaves the database unsaved.
    void markChanged();
    // Tells why a change of the term table was refused; true when it was made.
    bool tableEditDone(TableEdit edit);

signals:
    // A term got another name or class; before and after as the table held them.
    void termRenamed(const TermRecord &before, const TermRecord &after);

private:
    void prepareEmptyDatabase();
    void showClassList();
    int insertTermListItem(const QString &name, int position);
    void removeTermListItem(int listIndex);
    void rebuildTermList();
    bool holdsPosition(int position) const;
    bool factRowIsEmpty(int row) const;
    void makeRoomAt(int row);
    void removeFact(bool cut);

    TermDatabase &m_database;
    DatabaseEvents &m_events;
    Session &m_session;
    FactBuffer &m_buffer;
    EditorScreen &m_screen;
    EditorState m_state;
    TermList m_termList;
};
