#pragma once

#include <QtGlobal>

struct TermRecord;

// A short digest of a term's facts, carried by each answer, so a term renamed outside the
// program (same class, same facts, new name) can be matched to the history of its old name.
// 0 stands for none.
namespace FactsFingerprint {

quint64 of(const TermRecord &record);

}
