#pragma once

#include "core/database/subcategoryrecord.h"
#include "core/database/termrecord.h"
#include "core/database/textencoding.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What a change of the term table did. Anything but Done left the database as it was; the
// caller tells the user why.
enum class TableEdit {
    Done,
    // TermLimit terms exist already.
    TermLimitReached,
    // The term has room for FactLimit facts already.
    FactLimitReached,
    // No term, or no place for one, at that position.
    OutOfRange,
};

// The open database: its tables, as read from or written to a .dtb file, and the state flags
// that say which file it is and whether it has unsaved changes. What the screen shows of it
// (the term, the quiz mode) is the Session's. The terms are changed through the operations
// below, which keep TermCount, the limits and the empty places after the last term right.
class TermDatabase
{
public:
    static constexpr int TermLimit = 1000;
    static constexpr int SubcategoryLimit = 10;
    // Facts per term the editor allows.
    static constexpr int FactLimit = 50;
    // Room for positions 0 to TermLimit + 1: position 0 is never a term, and the editor builds
    // a new term one place beyond the last.
    static constexpr int TermTableSize = TermLimit + 2;

    TermDatabase();

    // Empties the tables and the counts; the state flags stay.
    void clearTables();
    // Takes over the tables, description and encoding of a freshly read database; the state
    // flags (path, saved, loaded, ...) stay, since the caller decides what a load changes, but
    // no file holds unread terms of the new content.
    void adoptContent(TermDatabase &&fresh);
    // What "&Create New Database" makes of the database: no terms, no subcategories, "No
    // Description", the default encoding, no file, neither loaded nor saved.
    void resetToNewDatabase();

    int SubcategoryCount() const { return int(SubcategoryTable.size()); }
    bool hasRoomForTerm() const { return TermCount < TermLimit; }

    // The term goes to position TermCount + 1 and is counted.
    TableEdit appendTerm(const TermRecord &term);
    // Positions 1 to TermCount + 1; the terms from `position` on move one place up.
    TableEdit insertTerm(int position, const TermRecord &term);
    // Positions 1 to TermCount; the later terms move one place down and the place of the old
    // last term is emptied.
    TableEdit removeTerm(int position);
    // Appends the class and facts of the term at `position` (1 to TermCount) as a new last term
    // with no name yet and no quiz mark.
    TableEdit copyTerm(int position);

    // The fields of the term at `position`, 1 to TermLimit + 1: the editor fills in a new term
    // it builds one place beyond the last. False, and nothing set, at any other position.
    bool setTermName(int position, const QString &name);
    bool setTermClass(int position, const QString &className);
    // The facts in order, with the LineCount they make; the facts must hold no backslash.
    bool setTermFacts(int position, const QStringList &facts);

    // While a term is in the editor its LineCount counts the fact slots the editor reads at the
    // next store: the slots of its facts and one more. Opening a slot raises it by one, and is
    // refused once it is above FactLimit (the slots hold room for FactLimit facts). Positions as
    // for setTermName.
    TableEdit openFactSlot(int position);
    // The same without the limit: Enter in a fact row below the first two opens a slot
    // whatever the count, the store keeps to the limit.
    bool openFactSlotPastLimit(int position);

    // Runs `action` with the last term left out of TermCount and counts it again afterwards: a
    // write leaves out the editor's unnamed new term, which the file could not carry.
    void withLastTermLeftOut(const std::function<void()> &action);

    // Content: what the file holds.
    QList<TermRecord> TermTable;
    int TermCount = 0;
    QList<SubcategoryRecord> SubcategoryTable;
    bool HasSubcategories = false;
    QString DatabaseDescription;
    TextEncoding Encoding = TextEncoding::Windows1252;

    // State flags.
    QString DatabasePath;
    QString DatabaseFileName;
    // DatabaseSaved: the database is as its file holds it. DatabaseLoaded: it is open for
    // review. Both change through DatabaseEvents, which tells the screens.
    bool isSaved() const { return m_saved; }
    bool isLoaded() const { return m_loaded; }
    // The file a read stopped in at the term limit, and how many term records of it the read
    // left unread: a write over that file loses them, so it is made only when the user chooses
    // it. Empty and 0 when no file would lose terms.
    QString UnreadTermsPath;
    int UnreadTermCount = 0;

private:
    friend class DatabaseEvents;

    bool isTermPosition(int position) const { return position >= 1 && position <= TermCount; }
    // A term or the place beyond the last where the editor builds one.
    bool isTablePosition(int position) const { return position >= 1 && position < TermTable.size(); }

    bool m_saved = false;
    bool m_loaded = false;
};
