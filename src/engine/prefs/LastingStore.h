#pragma once
// The player's file store made to last on this platform. A native file system keeps what the
// store writes, so the store is used as it is. A web page's files live in memory: after each
// change the page copies them to the browser's storage (IndexedDB), where they are found again
// after a reload.

#include <memory>

#include "engine/prefs/Prefs.h"

namespace eng {

std::unique_ptr<Prefs> lastingStore(std::unique_ptr<Prefs> fileStore);

}  // namespace eng
