#include "core/quiz/editdistance.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace EditDistance {

int restrictedDamerau(std::u32string_view a, std::u32string_view b, int limit)
{
    const long n = long(a.size());
    const long m = long(b.size());
    const int beyond = limit + 1;
    if (std::abs(n - m) > limit)
        return beyond;
    if (m == 0 || n == 0)
        return int(std::max(n, m));

    // Three rows of the table, of which only the cells within `limit` of the diagonal are
    // computed; every other cell holds `beyond`.
    const std::size_t width = std::size_t(m + 1);
    // On the stack for the lengths of terms, on the heap beyond.
    constexpr std::size_t StackWidth = 130;
    std::array<int, 3 * StackWidth> stackRows;
    std::vector<int> heapRows;
    int *rows = stackRows.data();
    if (width <= StackWidth) {
        std::fill_n(rows, 3 * width, beyond);
    } else {
        heapRows.assign(3 * width, beyond);
        rows = heapRows.data();
    }
    int *beforePrevious = rows;
    int *previous = beforePrevious + width;
    int *current = previous + width;
    for (long j = 0; j <= std::min<long>(m, limit); ++j)
        previous[j] = int(j);

    for (long i = 1; i <= n; ++i) {
        const long first = std::max<long>(1, i - limit);
        const long last = std::min<long>(m, i + limit);
        current[first - 1] = i <= limit ? int(i) : beyond;
        int rowBest = current[first - 1];
        for (long j = first; j <= last; ++j) {
            const int substitution = previous[j - 1] + (a[std::size_t(i - 1)] == b[std::size_t(j - 1)] ? 0 : 1);
            int cell = std::min({substitution, previous[j] + 1, current[j - 1] + 1});
            if (i > 1 && j > 1 && a[std::size_t(i - 1)] == b[std::size_t(j - 2)]
                && a[std::size_t(i - 2)] == b[std::size_t(j - 1)])
                cell = std::min(cell, beforePrevious[j - 2] + 1);
            current[j] = std::min(cell, beyond);
            rowBest = std::min(rowBest, current[j]);
        }
        // The cells just outside the band are set, so no row reads what an older row left.
        if (last < m)
            current[last + 1] = beyond;
        if (rowBest >= beyond)
            return beyond;
        int *const reused = beforePrevious;
        beforePrevious = previous;
        previous = current;
        current = reused;
    }
    return std::min(previous[m], beyond);
}

}
