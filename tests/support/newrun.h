#pragma once

#include "core/database/session.h"

// Puts a session kept by a test fixture back where a new run of the program starts it.
inline void startNewRun(Session &session)
{
    session.CurrentTerm = 1;
    session.setQuizMode(QuizMode::Review);
    session.LastFilePath.clear();
}
