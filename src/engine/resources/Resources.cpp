/*
 * Turns asset names into files below one root directory, returning text directly and describing
 * clips, sprites and fonts in shared records. Every loader passes its name through resolve(),
 * which refuses names leading outside the root and then tries a list of extensions. Successful
 * records are cached under the name as requested, so later calls return the same object; a failure
 * is not cached and is looked up and logged again. Sprites and clips only record where their file
 * is, leaving the pixels and samples to whoever uses them.
 */
#include "engine/resources/Resources.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/reflect/Value.h"
#include "engine/reflect/ValueExcerpt.h"
#include "engine/resources/JsonFile.h"

namespace eng {

namespace fs = std::filesystem;

// Links in the root are resolved once here, because resolve() compares real paths with it and
// skips link checks on its own parts.
Resources::Resources(fs::path root, Log& log) : root_(fs::weakly_canonical(root)), log_(log) {}

// Judges the text of the name alone; links are dealt with in resolve(). Even "a/../b", which would
// stay inside, is refused, while a name such as "a..b" passes.
static bool isSafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    // C file functions stop at a NUL, so the file opened could differ from the name that was
    // checked.
    if (path.find('\0') != std::string::npos) return false;
    for (const auto& part : fs::path(path))
        if (part == ".." || part.has_root_name()) return false;
    return true;
}

std::optional<fs::path> Resources::resolve(const std::string& path, const char* const* extensions) const {
    if (!isSafeRelative(path)) {
        log_.error("Resource path refused (outside assets/): " + shortened(path));
        return std::nullopt;
    }
    auto inside = [&](const std::string& relative) -> std::optional<fs::path> {
        std::error_code ec;
        // root_ is canonical, so only the parts below it can be links. Without one among them
        // (the usual case) the file is where the path says, found part by part with one look
        // each; with one, the whole path is resolved to see where it leads.
        fs::path candidate = root_;
        bool linked = false;
        fs::file_status status;
        for (const auto& part : fs::path(relative)) {
            candidate /= part;
            // symlink_status looks at the link itself; a plain status call would follow it and
            // hide that it is one.
            status = fs::symlink_status(candidate, ec);
            if (ec || !fs::exists(status)) return std::nullopt;
            if (fs::is_symlink(status)) {
                linked = true;
                break;
            }
        }
        if (!linked) {
            // The status left over from the loop belongs to the last part, so a directory is
            // turned down here without another look at the disk.
            if (!fs::is_regular_file(status)) return std::nullopt;
            return candidate.lexically_normal();
        }
        candidate = root_ / relative;
        if (!fs::is_regular_file(candidate, ec)) return std::nullopt;
        const fs::path real = fs::weakly_canonical(candidate, ec);
        if (ec) return std::nullopt;
        // A symbolic link must not lead out of assets/ either.
        const auto rel = real.lexically_relative(root_);
        // With the root at /game/assets, a link to /game/other.png gives "../other.png" and is
        // refused. A link to another file inside the root is accepted and returned as its real
        // path.
        if (rel.empty() || *rel.begin() == "..") return std::nullopt;
        return real;
    };
    // The exact name comes first, then each extension in list order. Extensions are appended, not
    // swapped: "hero.v2" is tried as "hero.v2.svg". The list must end in nullptr.
    if (auto found = inside(path)) return found;
    if (extensions)
        for (const char* const* e = extensions; *e; ++e)
            if (auto found = inside(path + *e)) return found;
    return std::nullopt;
}

std::optional<std::string> Resources::loadText(const std::string& path) const {
    static const char* const kText[] = {".txt", ".json", ".cfg", nullptr};
    auto file = resolve(path, kText);
    if (!file) return std::nullopt;
    // Read whole in one go: scene and level files are read while the player waits.
    std::string text;
    if (std::FILE* in = std::fopen(file->c_str(), "rb")) {
        char chunk[1 << 14];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) text.append(chunk, n);
        std::fclose(in);
    }
    return text;
}

// Length of a RIFF/WAVE file from its header; 0 when it is not one.
static float wavLength(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char riff[12];
    if (!in.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return 0;
    unsigned byteRate = 0;
    // Walks the chunks until "data" is found; running out of file first gives 0.
    for (;;) {
        char id[4];
        unsigned char sizeBytes[4];
        if (!in.read(id, 4) || !in.read(reinterpret_cast<char*>(sizeBytes), 4)) return 0;
        // RIFF sizes are little-endian, so they are put together byte by byte, whatever the
        // machine's own order.
        const unsigned size = sizeBytes[0] | sizeBytes[1] << 8 | sizeBytes[2] << 16 | unsigned(sizeBytes[3]) << 24;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
            byteRate = fmt[8] | fmt[9] << 8 | fmt[10] << 16 | unsigned(fmt[11]) << 24;
            // The format chunk may be longer than the 16 bytes used here; the rest is skipped to
            // reach the next chunk.
            in.seekg(size - 16, std::ios::cur);
        } else if (std::memcmp(id, "data", 4) == 0) {
            // 352800 bytes at 176400 bytes a second last 2 seconds. Without an earlier "fmt "
            // chunk the rate is still 0 and the length is unknown.
            return byteRate ? float(size) / float(byteRate) : 0;
        } else {
            // RIFF pads chunks to an even length, so one of 5 bytes takes up 6.
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
}

ClipRef Resources::loadClip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    static const char* const kAudio[] = {".wav", ".ogg", ".mp3", nullptr};
    auto file = resolve(path, kAudio);
    if (!file) {
        log_.error("Audio clip not found: " + shortened(path));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->file = *file;
    clip->name = file->stem().string();
    clip->length = wavLength(*file);
    // Ogg and MP3 files, and WAV files whose length cannot be told, count as one second, so a
    // clip's length is always above zero.
    if (clip->length <= 0) clip->length = 1.0f;
    clips_[path] = clip;
    return clip;
}

SpriteRef Resources::loadSprite(const std::string& path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    // When both exist, an SVG is preferred to a PNG for a name given without its extension.
    static const char* const kImages[] = {".svg", ".png", nullptr};
    auto file = resolve(path, kImages);
    if (!file) {
        log_.error("Sprite not found: " + shortened(path));
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->path = path;
    sprite->file = *file;
    sprite->name = file->stem().string();
    sprites_[path] = sprite;
    return sprite;
}

FontRef Resources::loadFont(const std::string& path) {
    if (auto it = fonts_.find(path); it != fonts_.end()) return it->second;
    static const char* const kFont[] = {".json", nullptr};
    auto file = resolve(path, kFont);
    if (!file) {
        log_.error("Font not found: " + shortened(path));
        return nullptr;
    }
    auto font = std::make_shared<Font>();
    font->path = path;
    font->name = file->stem().string();
    // Bad JSON, a missing "files" list and an entry of the wrong type all throw, and end as one
    // log line and a null font.
    try {
        std::ifstream in(*file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const Value doc = parseJson(text.str(), path);
        font->index = doc.value("index", 0);
        // The list is in order of preference: the first file present is taken. These paths are
        // used as written, not looked up below root_.
        for (const Value& f : doc.at("files")) {
            std::error_code ec;
            if (fs::is_regular_file(f.get<std::string>(), ec)) {
                font->file = f.get<std::string>();
                break;
            }
        }
    } catch (const std::exception& e) {
        log_.error("Font " + path + " cannot be read: " + e.what());
        return nullptr;
    }
    if (font->file.empty()) {
        log_.error("Font " + path + ": none of its font files is installed");
        return nullptr;
    }
    fonts_[path] = font;
    return font;
}

// A non-empty environment variable wins, then an assets directory near the executable, then the
// path built into the program.
fs::path defaultAssetDir() {
    if (const char* env = std::getenv("TRAILBLADE_ASSETS"); env && *env) return env;
    std::error_code ec;
    // This link is specific to Linux; where it cannot be read, the search is skipped.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // From /opt/game/bin/run this tries /opt/game/bin, /opt/game and /opt, stopping at the root,
    // which is its own parent. Asking for "scenes" inside avoids picking up an unrelated assets
    // directory.
    if (!ec)
        for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.parent_path(); dir = dir.parent_path())
            if (fs::is_directory(dir / "assets" / "scenes", ec)) return dir / "assets";
    return TRAILBLADE_ASSET_DIR;
}

}  // namespace eng
