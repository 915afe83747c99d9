/*
 * Turns the next term of a quiz into a finished statement question with its five choices and the
 * right one. NextStatementQuestion moves to a new term and rebuilds its pool when needed;
 * BuildStatementQuestion then draws a type, which settles how many true and false statements are
 * wanted and which answer set applies. FactsLeft ties the two together: each question takes its
 * true statements off it, and it helps decide whether the term is asked again. The answers are
 * worked out last, from the shuffled statements actually obtained.
 */
#include "core/quiz/statementquestion.h"

#include "core/quiz/statementgenerator.h"
#include "core/quiz/statementpool.h"

#include "core/platform/random.h"

namespace {

enum class AnswerSet { None, All, Both, LetterTrue, LetterFalse };

constexpr qint16 NegativeType = 12;
constexpr qint16 AllTrueType = 11;
constexpr qint16 NoneTrueType = 100;

// d runs from 0 to 20, so distribution 20 rules out the negative type and 10 gives it 10 times in
// 21, provided four facts are left. Otherwise later tests override earlier ones: types 9 and 10
// fall back to 5 with fewer than two facts, and the last draw can replace any of these with type
// 100.
qint16 drawQuestionType(int factsLeft, int distribution, Random &random)
{
    const int d = random.below(21);
    if (factsLeft >= 4 && d > distribution)
        return NegativeType;
    qint16 type = qint16(random.below(10) + 1);
    if (random.next() < 0.1 && factsLeft >= 4)
        type = AllTrueType;
    if (type > 10 && factsLeft < 4)
        type = 5;
    if (type > 8 && factsLeft < 2)
        type = 5;
    if (random.next() < 0.04)
        type = NoneTrueType;
    return type;
}

int trueStatementCount(qint16 type)
{
    if (type >= 1 && type <= 8)
        return 1;
    if (type == 9 || type == 10)
        return 2;
    if (type == AllTrueType || type == NegativeType)
        return 4;
    return 0;
}

// Together with trueStatementCount this asks for five statements for types 5 to 8 and 12, and four
// for the others.
int falseStatementCount(qint16 type)
{
    if (type >= 1 && type <= 4)
        return 3;
    if (type >= 5 && type <= 8)
        return 4;
    if (type == 9 || type == 10)
        return 2;
    if (type == AllTrueType)
        return 0;
    if (type == NegativeType)
        return 1;
    return 4;
}

QChar letter(int k)
{
    return QLatin1Char(char('A' + qMin(k, 4)));
}

// Statement k (1 to 4) exists and is true, or false.
bool statementIs(const Statements &statements, int k, bool isTrue)
{
    return k <= statements.size() && statements[k - 1].IsTrue == isTrue;
}

// The 5 points at the fifth choice: either statement E is the match, or nothing matches and the
// caption there is NONE.
int firstOfOneToFour(const Statements &statements, bool isTrue)
{
    for (int k = 1; k <= 4; ++k) {
        if (statementIs(statements, k, isTrue))
            return k;
    }
    return 5;
}

void setAnswers(StatementQuestion &question, AnswerSet set, Random &random)
{
    const Statements &statements = question.statements;
    for (int k = 0; k < 4; ++k)
        question.choices[k] = QStringLiteral("  %1 only").arg(letter(k));
    const QString none = QStringLiteral("  NONE of the above");

    switch (set) {
    case AnswerSet::None:
        question.choices[4] = none;
        question.CorrectChoice = firstOfOneToFour(statements, true);
        break;
    case AnswerSet::All:
        // "All" of a single statement would be that statement's own answer, or a wrong one.
        question.choices[4] = statements.size() >= 2 ? QStringLiteral("  ALL of the above") : none;
        // Two true statements are proof enough, since this set comes with one true statement
        // (types 1 to 4) or with true ones alone (type 11).
        question.CorrectChoice = statementIs(statements, 1, true) && statementIs(statements, 2, true)
            ? 5
            : firstOfOneToFour(statements, true);
        break;
    case AnswerSet::LetterTrue:
    case AnswerSet::LetterFalse:
        question.choices[4] = statements.size() >= 5 ? QStringLiteral("  E only") : none;
        question.CorrectChoice = firstOfOneToFour(statements, set == AnswerSet::LetterTrue);
        break;
    case AnswerSet::Both: {
        QList<int> trueOnes;
        for (int k = 1; k <= 4; ++k) {
            if (statementIs(statements, k, true))
                trueOnes.append(k);
        }
        question.CorrectChoice = trueOnes.isEmpty() ? 5 : trueOnes.last();
        if (trueOnes.size() == 2) {
            question.CorrectChoice = 5;
            question.choices[4] = QStringLiteral("  BOTH %1 and %2").arg(letter(trueOnes[0] - 1), letter(trueOnes[1] - 1));
        } else {
            const int x = random.below(3);
            // The second letter must come after the first: x = 1 and a draw of 0.6 give int(3.2) =
            // 3, so "BOTH B and D". At most one statement is true here, which makes the pair a
            // wrong answer.
            const int y = qBound(x + 1, int(1 + x + random.next() * (3 - x)), 3);
            if (y < statements.size()) {
                question.choices[4] = QStringLiteral("  BOTH %1 and %2").arg(letter(x), letter(y));
            } else {
                // A pair that names a letter not printed would give the answer away.
                question.choices[4] = none;
                question.CorrectChoice = firstOfOneToFour(statements, true);
            }
        }
        break;
    }
    }
}

}

QString statementLetterLabel(int k)
{
    return QStringLiteral(" %1.  ").arg(letter(qMax(k, 0)));
}

StatementQuestion BuildStatementQuestion(QuizState &state, const TermDatabase &db, const StatementOptions &options,
                                         Random &random)
{
    StatementQuestion question;
    question.QuestionType = drawQuestionType(state.FactsLeft, options.distribution, random);
    // Without facts a drawn type 3 needs one, 0 < 1, and becomes 100. Checking before the
    // subtraction below keeps FactsLeft from going negative.
    if (state.FactsLeft < trueStatementCount(question.QuestionType))
        question.QuestionType = NoneTrueType;
    const qint16 type = question.QuestionType;
    const int trueCount = trueStatementCount(type);

    const QString &term = db.TermTable[state.QuizTerm].Term;
    question.questionLine = (type == NegativeType ? QStringLiteral("What is FALSE concerning ")
                                                  : QStringLiteral("Which is/are DEFINITELY TRUE concerning "))
        + term + QLatin1Char('?');

    state.FactsLeft -= trueCount;
    StatementGenerator generator(db, state, options, random);
    for (int i = 0; i < trueCount; ++i) {
        const QString text = state.StatementPool.value(2 + i);
        if (!text.isEmpty())
            generator.addTrueStatement(text);
    }
    // Usable facts start at position 2, so removing the used ones moves the rest down to where the
    // next question about this term reads.
    if (options.exhaustive && state.StatementPool.size() > 2)
        state.StatementPool.remove(2, qMin<qsizetype>(trueCount, state.StatementPool.size() - 2));
    // The true statements must already be in, because a fact among them is refused as a false one.
    // setAnswers goes by position and so has to follow the shuffle.
    generator.AddFalseStatements(falseStatementCount(type));
    generator.ShuffleStatements();

    question.statements = generator.statements();
    question.notEnoughUniqueDefinitions = generator.notEnoughUniqueDefinitions();
    question.fewStatements = question.statements.size() <= 3;

    AnswerSet set = AnswerSet::None;
    if (type >= 1 && type <= 4) {
        const int r = random.below(10) + 1;
        set = r == 1 ? AnswerSet::All : r <= 4 ? AnswerSet::None : AnswerSet::Both;
    } else if (type >= 5 && type <= 8) {
        set = AnswerSet::LetterTrue;
    } else if (type == 9 || type == 10) {
        set = AnswerSet::Both;
    } else if (type == AllTrueType) {
        set = AnswerSet::All;
    } else if (type == NegativeType) {
        set = AnswerSet::LetterFalse;
    }
    setAnswers(question, set, random);
    return question;
}

StatementQuestion NextStatementQuestion(QuizState &state, const TermDatabase &db, const StatementOptions &options,
                                        Random &random)
{
    // With the exhaustive option, a type 11 question on six facts leaves two, so the same term
    // comes again.
    if (state.FactsLeft <= 0 || !options.exhaustive) {
        if (state.OrderPosition >= state.QuizOrder.size())
            state.OrderPosition = 0;
        ++state.OrderPosition;
        state.QuizTerm = state.QuizOrder.value(state.OrderPosition - 1);
        if (options.exhaustive)
            --state.RemainingCount;
        // Reads the new QuizTerm and sets the FactsLeft that the type draw depends on.
        BuildStatementPool(state, db, options, random);
    }
    ++state.QuestionNumber;
    return BuildStatementQuestion(state, db, options, random);
}
