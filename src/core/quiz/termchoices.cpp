/*
 * Builds the five choices of a select-term question and checks typed fill-in answers. The right
 * position is drawn first and the wrong terms fill the other places, with captions, terms and
 * CorrectChoice kept in step through the later swaps.
 */
#include "core/quiz/termchoices.h"

#include "core/quiz/wrongtermdraw.h"

#include "core/platform/random.h"

QString QuizTermText(const TermRecord &term)
{
    return term.Class + term.Fact1 + term.Fact2 + term.FactTail;
}

TermChoices BuildTermChoices(const TermDatabase &db, int quizTerm, bool sameClassAnswers, Random &random)
{
    WrongTermDraw draw(db, quizTerm, sameClassAnswers);
    TermChoices choices;
    choices.CorrectChoice = random.below(5) + 1;
    for (int choice = 1; choice <= 5; ++choice) {
        const int term = choice == choices.CorrectChoice ? quizTerm : draw.DrawWrongTerm(random);
        choices.terms[choice - 1] = term;
        // Term 0 marks a place no term could fill; its caption stays empty.
        if (term != 0)
            choices.captions[choice - 1] = db.TermTable[term].Term;
    }

    if (sameClassAnswers && draw.sameClassCount() < 5) {
        for (int slot = 5; slot >= 3; --slot) {
            const int other = random.below(5) + 1;
            if (other == slot)
                continue;
            std::swap(choices.captions[slot - 1], choices.captions[other - 1]);
            std::swap(choices.terms[slot - 1], choices.terms[other - 1]);
            // The right answer may sit at either end of the swap: with CorrectChoice 2, slot 5 and
            // other 2, it moves to 5.
            if (choices.CorrectChoice == slot)
                choices.CorrectChoice = other;
            else if (choices.CorrectChoice == other)
                choices.CorrectChoice = slot;
        }
    }
    return choices;
}

bool isRightFillInAnswer(const QString &typed, const QString &term)
{
    // Only blanks are trimmed, and input of nothing but blanks ends as an empty text.
    qsizetype first = 0;
    qsizetype last = typed.size();
    while (first < last && typed[first] == QLatin1Char(' '))
        ++first;
    while (last > first && typed[last - 1] == QLatin1Char(' '))
        --last;
    return QStringView(typed).sliced(first, last - first).toString().toUpper() == term.toUpper();
}
