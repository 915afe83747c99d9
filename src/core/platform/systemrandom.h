#pragma once

#include "core/platform/random.h"

#include <cstdint>
#include <random>

class SystemRandom : public Random
{
public:
    // Seeded from the clock.
    SystemRandom();
    // Seeded with `seed`: the same numbers every run, until reseed().
    explicit SystemRandom(std::uint32_t seed);
    double next() override;
    void reseed() override;

private:
    std::mt19937 m_engine;
};
