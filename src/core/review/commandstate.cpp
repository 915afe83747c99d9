#include "core/review/commandstate.h"

namespace {

// The commands that need a database and are left alone by nothing else.
constexpr Command ReviewCommands[] = {
    Command::SaveDatabase, Command::SaveDatabaseAs, Command::Export,         Command::StudyFile,
    Command::TestFile,     Command::EditDatabase,   Command::Find,           Command::FindNext,
    Command::DrillTerms,   Command::FillInQuiz,     Command::SelectTermQuiz, Command::SelectDefinitionQuiz,
    Command::DueReview,    Command::Statistics,
};

// The commands that open or make a database, offered also while none is open.
constexpr Command OpeningCommands[] = {
    Command::LoadDatabase,
    Command::NewDatabase,
    Command::Import,
    Command::RecentFiles,
};

}

CommandState::CommandState(ProgramState state, bool missedTermsOffered, bool displayItemsLocked)
    : m_state(state)
{
    const bool noDatabase = state == ProgramState::NoDatabase;
    const bool review = state == ProgramState::Review;
    for (Command command : ReviewCommands)
        set(command, review);
    for (Command command : OpeningCommands)
        set(command, noDatabase || review);
    set(Command::Exit, true);
    set(Command::MissedTerms, review && missedTermsOffered);
    set(Command::EndQuiz, state == ProgramState::Quiz);
    set(Command::DefinitionLayout, !noDatabase && !displayItemsLocked);
    set(Command::SubcategoryItems, !displayItemsLocked);
}
