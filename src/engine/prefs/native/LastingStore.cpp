/*
 * Hands the file store back unchanged, with no wrapper around it.
 */
#include "engine/prefs/LastingStore.h"

namespace eng {

std::unique_ptr<Prefs> lastingStore(std::unique_ptr<Prefs> fileStore) { return fileStore; }

}  // namespace eng
