/*
 * Rethrows the exception being handled to sort it by type, prints its message to stderr and
 * returns the matching exit status.
 */
#include "Failure.h"

#include <cstdio>
#include <exception>

#include "platform/reflect/JsonDocument.h"

namespace rl::app {

int reportFailure() {
    try {
        // With no exception in flight, this bare throw would call std::terminate.
        throw;
    } catch (const rl::ContentError& e) {
        std::fprintf(stderr, "ridgeline: content error: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ridgeline: %s\n", e.what());
        return 3;
    }
}

} // namespace rl::app
