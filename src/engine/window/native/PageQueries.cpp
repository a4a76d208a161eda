/*
 * Accepts a page query and drops it; no answer is stored.
 */
#include "engine/window/PageQueries.h"

namespace eng {

void addPageQuery(const std::string&, PageAnswer) {}

}  // namespace eng
