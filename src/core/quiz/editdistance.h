#pragma once

#include <string_view>

namespace EditDistance {

// The Damerau-Levenshtein distance of `a` and `b` in code points, in its restricted form
// (optimal string alignment): an insertion, a deletion, a substitution or the swap of two
// adjacent code points counts one, and no code point is edited twice. Only distances up to
// `limit` (0 or more) are measured; a greater one is returned as limit + 1. Takes time in
// proportion to |a| times (2 limit + 1), whatever the lengths.
int restrictedDamerau(std::u32string_view a, std::u32string_view b, int limit);

}
