/*
 * Keeps one shared SingleGameParts value, replaced by install and handed out read-only by current.
 */
#include "Scripts/Game/SingleGameParts.h"

namespace {
SingleGameParts& store() {
    static SingleGameParts parts;
    return parts;
}
}  // namespace

void SingleGameParts::install(SingleGameParts parts) { store() = std::move(parts); }

const SingleGameParts& SingleGameParts::current() { return store(); }
