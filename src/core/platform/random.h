#pragma once

// The source of every random draw: uniform numbers in [0, 1).
class Random
{
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    // Seeds the generator anew from the clock (at start-up and when a quiz starts).
    virtual void reseed() = 0;

    // floor(next() * n): 0 to n - 1.
    int below(int n) { return int(next() * n); }
};
