#pragma once
// Resources by path under assets/, never outside it. Paths are written without extension
// where that is unambiguous ("My/lang", "Sounds/LevelFail"), or with one.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace eng {

class Log;

struct AudioClip {
    std::string name;   // file name without extension: the clip's resource name
    std::string path;   // as requested
    std::filesystem::path file;
    float length = 0;   // seconds; read from the file, 1 s when unknown
};

struct Sprite {
    std::string name;
    std::string path;
    std::filesystem::path file;
    float width = 100, height = 100;  // natural size in pixels
};

// A font for texts. The resource under assets/ is a small JSON file naming font files of the
// system in order of preference ({"files": ["/usr/share/fonts/...ttc", ...], "index": 0});
// the first that exists is used.
struct Font {
    std::string name;
    std::string path;
    std::filesystem::path file;
    int index = 0;  // face within a collection (.ttc)
};

using ClipRef = std::shared_ptr<const AudioClip>;
using SpriteRef = std::shared_ptr<const Sprite>;
using FontRef = std::shared_ptr<const Font>;

class Resources {
public:
    Resources(std::filesystem::path root, Log& log);

    const std::filesystem::path& root() const { return root_; }

    // The file for `path`, or none when it does not exist or would lie outside assets/.
    std::optional<std::filesystem::path> resolve(const std::string& path, const char* const* extensions = nullptr) const;
    std::optional<std::string> loadText(const std::string& path) const;
    ClipRef loadClip(const std::string& path);
    SpriteRef loadSprite(const std::string& path);
    // None, with an error line, when the resource is missing or names no font file present.
    FontRef loadFont(const std::string& path);

private:
    std::filesystem::path root_;
    Log& log_;
    std::map<std::string, ClipRef> clips_;
    std::map<std::string, SpriteRef> sprites_;
    std::map<std::string, FontRef> fonts_;
};

// The assets/ folder: $TRAILBLADE_ASSETS, else assets/ beside the executable's tree, else the
// source tree's.
std::filesystem::path defaultAssetDir();

}  // namespace eng
