#pragma once

#include <QList>
#include <QString>

// One lettered statement of a statement question.
struct StatementRecord
{
    QString Text;
    // A fact of the asked term; false for a fact taken from another term.
    bool IsTrue = false;

    bool operator==(const StatementRecord &) const = default;
};

// The statements of one question in letter order (A, B, C, ...); every Text is filled.
using Statements = QList<StatementRecord>;
