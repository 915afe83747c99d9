/*
 * Stores a new quiz mode before signalling it, so a directly connected slot already reads the new
 * value.
 */
#include "core/database/session.h"

void Session::setQuizMode(QuizMode mode)
{
    if (mode == m_quizMode)
        return;
    m_quizMode = mode;
    emit quizModeChanged(mode);
}
