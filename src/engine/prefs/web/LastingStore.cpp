#include "engine/prefs/LastingStore.h"

#include <emscripten.h>

#include "engine/prefs/PersistingPrefs.h"

namespace eng {

std::unique_ptr<Prefs> lastingStore(std::unique_ptr<Prefs> fileStore) {
    // The page's Module.trailbladePersist copies the files to IndexedDB in the background; a
    // program without one (the scenario runner under Node) writes real files already.
    return std::make_unique<PersistingPrefs>(std::move(fileStore), [] {
        EM_ASM({
            if (Module.trailbladePersist) Module.trailbladePersist();
        });
    });
}

}  // namespace eng
