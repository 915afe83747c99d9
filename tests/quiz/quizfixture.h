#pragma once

#include "core/database/termdatabase.h"
#include "core/platform/random.h"
#include "support/termfixtures.h"

#include <QList>
#include <QStringList>

#include <cstdint>
#include <random>

// Small databases and random sources for the quiz tests.
namespace QuizFixture {

inline TermRecord term(const QString &name, const QString &cls, const QStringList &facts = {})
{
    return TermFixtures::record(name, cls, facts);
}

inline TermDatabase database(const QList<TermRecord> &terms, const QList<SubcategoryRecord> &subcategories = {})
{
    TermDatabase db;
    for (const TermRecord &term : terms)
        TermFixtures::addTerm(db, term);
    db.SubcategoryTable = subcategories;
    db.HasSubcategories = !subcategories.isEmpty();
    return db;
}

// A number whose floor(value * n) is k.
inline double pick(int k, int n)
{
    return (k + 0.5) / n;
}

// The same long sequence of uniform numbers on every run, for checks over many draws.
class SequenceRandom : public Random
{
public:
    explicit SequenceRandom(std::uint32_t seed) : m_engine(seed) {}
    double next() override { return double(m_engine() >> 8) / double(1 << 24); }
    void reseed() override {}

private:
    std::mt19937 m_engine;
};

}
