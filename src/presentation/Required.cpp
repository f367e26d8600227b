/*
 * Prints the missing widget's name to stderr, then aborts the process.
 */
#include "presentation/Required.h"

#include <cstdio>
#include <cstdlib>

namespace game {

void MissingWidget(const char* name) {
    std::fprintf(stderr, "scene: %s is not wired\n", name);
    std::abort();
}

}  // namespace game
