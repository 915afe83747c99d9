#pragma once

// Where the search of "&Find..." and "Find &Next" stands, kept from one search to the next.
struct FindState
{
    static constexpr int NothingFound = 0;
    static constexpr int FoundInName = 1;
    static constexpr int FoundInDefinition = 2;

    // 0: nothing found in the current term yet; 1: the last hit was in the term name; 2: the
    // last hit was in the searched definition text.
    int FindPhase = NothingFound;
    // 1-based position in the searched text of the current term where its next search starts.
    int FindOffset = 1;
    // 1-based position in the definition box's text where the next highlight search starts.
    int HighlightOffset = 1;

    // A new search, and every term examined without success, starts from here.
    void reset() { *this = FindState(); }

    bool operator==(const FindState &) const = default;
};
