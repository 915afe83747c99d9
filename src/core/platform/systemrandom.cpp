#include "core/platform/systemrandom.h"

#include <QDateTime>

SystemRandom::SystemRandom()
{
    reseed();
}

SystemRandom::SystemRandom(std::uint32_t seed)
    : m_engine(seed)
{
}

double SystemRandom::next()
{
    // generate_canonical can round up to 1.0 with some libraries; keep the range half-open.
    double value = std::generate_canonical<double, 32>(m_engine);
    return value < 1.0 ? value : 0.0;
}

void SystemRandom::reseed()
{
    m_engine.seed(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()));
}
