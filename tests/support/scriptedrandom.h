#pragma once

#include "core/platform/random.h"

#include <QList>

// Returns the numbers the test gave, in order; when they run out, 0.0 and a note in exhausted().
class ScriptedRandom : public Random
{
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(QList<double> values) : m_values(std::move(values)) {}

    void push(double value) { m_values.append(value); }
    double next() override
    {
        if (m_values.isEmpty()) {
            m_exhausted = true;
            return 0.0;
        }
        return m_values.takeFirst();
    }
    void reseed() override { ++m_reseeds; }

    bool exhausted() const { return m_exhausted; }
    int reseeds() const { return m_reseeds; }
    qsizetype remaining() const { return m_values.size(); }

private:
    QList<double> m_values;
    bool m_exhausted = false;
    int m_reseeds = 0;
};
