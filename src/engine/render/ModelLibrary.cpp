/*
 * Maps a model path to its mesh, reading the file at the first request and answering later ones
 * from the map, failures included. The path as written is the key, so the same file asked for with
 * and without its extension is read and held twice.
 */
#include "engine/render/ModelLibrary.h"

#include "engine/log/Log.h"
#include "engine/render/ModelFile.h"
#include "engine/resources/Resources.h"

namespace eng {

const MeshGeometry* ModelLibrary::geometry(const std::string& path) {
    if (auto it = models_.find(path); it != models_.end()) return it->second.get();
    // Makes the null entry before anything can fail, so a later request finds it above and neither
    // reads nor logs again.
    std::unique_ptr<MeshGeometry>& slot = models_[path];
    static const char* const kExtensions[] = {".obj", nullptr};
    const auto file = resources_.resolve(path, kExtensions);
    if (!file) {
        log_.error("Model \"" + path + "\": no such file under assets/");
        return nullptr;
    }
    std::string error;
    ModelFileReport report;
    if (auto g = loadModelFile(*file, error, &report)) slot = std::make_unique<MeshGeometry>(std::move(*g));
    else log_.error("Model \"" + path + "\" cannot be read: " + error);
    if (!report.materialFault.empty()) log_.error("Model \"" + path + "\": " + report.materialFault);
    for (const std::string& warning : report.warnings) log_.warning("Model \"" + path + "\": " + warning);
    return slot.get();
}

}  // namespace eng
