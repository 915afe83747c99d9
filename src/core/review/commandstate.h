#pragma once

#include <bitset>

// What the program is doing, as far as its commands care.
enum class ProgramState {
    // No database is open: only the commands that open or make one.
    NoDatabase,
    // A database is reviewed: every command.
    Review,
    // A quiz runs: nothing that would leave it but "E&xit" and "&End Quiz".
    Quiz,
    // A test file is being written: as in a quiz, and nothing ends it half-way.
    TestFile,
};

// The commands of the review window's menus whose availability follows the program's state.
enum class Command {
    LoadDatabase,
    NewDatabase,
    SaveDatabase,
    SaveDatabaseAs,
    Import,
    Export,
    StudyFile,
    TestFile,
    RecentFiles,
    Exit,
    EditDatabase,
    Find,
    FindNext,
    DrillTerms,
    MissedTerms,
    FillInQuiz,
    SelectTermQuiz,
    SelectDefinitionQuiz,
    EndQuiz,
    // "Review &Due Terms" and "&Statistics...", shown while the program keeps a study history.
    DueReview,
    Statistics,
    // "Show Term &Class" and "&Space Between Definitions".
    DefinitionLayout,
    // "&Label Subcategories", "&Upper Case Subcategory Labels" and the filter items of the
    // Subcategories menu; whether they are shown at all follows the database.
    SubcategoryItems,
};

// Which commands can be chosen: the program's state, and two things that state alone does not
// say. The missed-terms review is offered after a quiz with a miss; a quiz that shows part of
// each definition, or statements, locks the items that shape the definition box.
class CommandState
{
public:
    static constexpr int CommandCount = int(Command::SubcategoryItems) + 1;

    CommandState() = default;
    CommandState(ProgramState state, bool missedTermsOffered, bool displayItemsLocked);

    ProgramState state() const { return m_state; }
    bool isEnabled(Command command) const { return m_enabled.test(std::size_t(command)); }

    bool operator==(const CommandState &) const = default;

private:
    void set(Command command, bool enabled) { m_enabled.set(std::size_t(command), enabled); }

    ProgramState m_state = ProgramState::NoDatabase;
    std::bitset<CommandCount> m_enabled;
};
