#pragma once

#include <cstddef>
#include <functional>

// Runs a piece of work split into parts side by side, on threads kept for it (no more than eight)
// and the calling thread, which takes the first part; returns when every part is done. The parts
// are not to wait for one another. An exception a part throws (std::bad_alloc) comes out of
// run() once every part is done.
namespace ParallelParts {

// How many parts work of `items` is worth splitting into: one for every `perPart` items, no more
// than the machine's processors (and eight), at least one.
size_t partsFor(size_t items, size_t perPart);

void run(size_t parts, const std::function<void(size_t part)> &work);

}
