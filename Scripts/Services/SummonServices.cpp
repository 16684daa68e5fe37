/*
 * Forwards each query to one replaceable process-wide callback, caching no id.
 */
#include "Scripts/Services/SummonServices.h"

namespace {
SummonServices::CurSummonedId& source() {
    // Constructed on first call, so even static initializers can install.
    static SummonServices::CurSummonedId s;
    return s;
}
}  // namespace

int SummonServices::curSummonedId() { return source() ? source()() : 0; }

void SummonServices::install(CurSummonedId s) { source() = std::move(s); }
