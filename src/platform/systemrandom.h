/*
 * Random numbers from a Mersenne Twister engine held by the object.
 */
#pragma once

#include "random.h"

#include <random>

class SystemRandom : public Random
{
public:
    SystemRandom();
    double next() override;
    void reseed() override;

private:
    std::mt19937 m_engine;
};
