#pragma once

#include "core/database/termdatabase.h"

#include <QList>
#include <QSet>
#include <QString>

class Random;

// The wrong choices of one select-term question. A term is used once it is a choice; a
// candidate is unsuitable when it is used, when its name occurs in the asked term's class and
// facts (so it would give the answer away), or when its name equals, case ignored, the name of
// a choice already made (two choices must never read alike). With same-class answers the
// asked term's class mates are drawn first.
class WrongTermDraw
{
public:
    WrongTermDraw(const TermDatabase &db, int quizTerm, bool sameClassAnswers);

    // DrawWrongTerm: the TermTable position of the next wrong choice, marked used, or 0 when
    // one full pass over the terms found none suitable.
    int DrawWrongTerm(Random &random);

    int sameClassCount() const { return int(m_sameClassList.size()); }

private:
    int drawFromAllTerms(Random &random);
    bool isUsed(int position) const;
    void use(int position);

    const TermDatabase &m_db;
    bool m_sameClassAnswers;
    // The asked term's Class, Fact1, Fact2 and FactTail joined, as is and upper-cased.
    QString m_quizTermText;
    QString m_upperQuizTermText;
    QList<bool> m_usedTermMarks;
    QSet<QString> m_usedUpperNames;
    QList<int> m_sameClassList;
    int m_sameClassUsed = 0;
};
