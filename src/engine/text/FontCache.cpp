/*
 * Opens SDL_ttf fonts on demand and wraps text with them. layout gets a handle from font and hands
 * the line-cutting functions a callback that measures with that same handle, so wrapping follows
 * the face that was really opened. The handles stay in fonts_ until the destructor closes them, so
 * a pointer from font must not be closed by its caller or outlive the cache.
 */
#include "engine/text/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/log/Log.h"

namespace eng {

namespace {

// A non-empty environment variable wins without a check that its file exists, so a wrong path
// shows up only when font tries to open it.
std::string findFont() {
    if (const char* env = std::getenv("TRAILBLADE_FONT"); env && *env) return env;
    for (const char* f : {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return {};
}

}  // namespace

FontCache::FontCache(Log& log) : log_(log) {
    // TTF_Init counts its callers, so each cache pairs its own init and quit.
    if (TTF_Init() != 0) {
        log_.error(std::string("Text cannot be drawn: ") + TTF_GetError());
        return;
    }
    defaultFile_ = findFont();
    if (defaultFile_.empty()) log_.error("Text cannot be drawn: no font (install fonts-wqy-microhei or set TRAILBLADE_FONT)");
    // Set even without a default font: a face with its own file can still be opened, and the
    // destructor has a TTF_Init to balance.
    ready_ = true;
}

FontCache::~FontCache() {
    // A face that failed to open shares the default font's handle: close each handle once.
    std::set<TTF_Font*> open;
    for (auto& [key, f] : fonts_)
        if (f) open.insert(f);
    for (TTF_Font* f : open) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
}

TTF_Font* FontCache::font(const Font* face, int pixelSize) {
    if (!ready_) return nullptr;
    const std::string file = face ? face->file.string() : defaultFile_;
    if (file.empty()) return nullptr;
    const auto key = std::make_tuple(file, face ? face->index : 0, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(file.c_str(), pixelSize, std::get<1>(key));
    if (!f) log_.error("Font could not be opened: " + file + " (" + TTF_GetError() + ")");
    // A font that does not open leaves the text in the default font rather than blank.
    if (!f && face) f = font(nullptr, pixelSize);
    // A null result is stored too, so a font that fails is logged and tried once per key, not at
    // each call.
    fonts_[key] = f;
    return f;
}

std::optional<TextLayout> FontCache::layout(const std::string& text, bool rich, Color color, int pixelSize, int maxWidth,
                                            const Font* face, bool balanced) {
    // Clamped before the lookup, so sizes 0 and 1 share one cache entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    TTF_Font* f = font(face, pixelSize);
    if (!f) return std::nullopt;
    const MeasureText measure = [f](const std::string& s) {
        int w = 0;
        TTF_SizeUTF8(f, s.c_str(), &w, nullptr);
        return w;
    };
    const auto runs = parseRichText(text, color, rich);
    return balanced ? layoutBalanced(runs, maxWidth, TTF_FontLineSkip(f), measure)
                    : layoutText(runs, maxWidth, TTF_FontLineSkip(f), measure);
}

}  // namespace eng
