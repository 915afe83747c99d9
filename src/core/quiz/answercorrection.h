#pragma once

#include "core/quiz/answermarks.h"

#include <QList>
#include <QString>

// What the fill-in quiz shows under the answer box for a judged answer: the line, as its lead
// ("Accepted: accents differ.  ", "Incorrect!!  "), the term and its tail (the term typed
// instead); the term's marks against the typed text, none when it is too long to mark; and
// all of it in words for a screen reader.
struct AnswerCorrection
{
    QString lead;
    QString term;
    QString tail;
    QList<AnswerMark> marks;
    QString spoken;

    QString line() const { return lead + term + tail; }
};
