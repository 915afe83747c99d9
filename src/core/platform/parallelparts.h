#pragma once

#include <cstddef>
#include <functional>

// Runs a piece of work split into parts on threads of their own, the calling thread taking the
// first part, and returns when every part is done. An exception a part throws (std::bad_alloc)
// comes out of run() once every thread has ended.
namespace ParallelParts {

// How many parts work of `items` is worth splitting into: one for every `perPart` items, no more
// than the machine's processors (and eight), at least one.
size_t partsFor(size_t items, size_t perPart);

void run(size_t parts, const std::function<void(size_t part)> &work);

}
