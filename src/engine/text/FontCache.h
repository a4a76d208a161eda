#pragma once
// The fonts that texts are measured and drawn in, opened with SDL_ttf at each pixel size on
// first use. The default font is WenQuanYi Micro Hei, which covers Chinese and Latin;
// $TRAILBLADE_FONT overrides it. Needs no window.

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/resources/Resources.h"
#include "engine/text/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Log;

class FontCache {
public:
    explicit FontCache(Log& log);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The default font's file; empty when none could be found.
    const std::string& defaultFile() const { return defaultFile_; }
    // `face` (none: the default font) at `pixelSize`; a face that does not open falls back to
    // the default font. Null when there is no font at all.
    TTF_Font* font(const Font* face, int pixelSize);
    // `text` (with colour tags when `rich`) at `pixelSize`, wrapped to `maxWidth` pixels when
    // that is above 0, in even lines when `balanced`. Nothing when there is no font.
    std::optional<TextLayout> layout(const std::string& text, bool rich, Color color, int pixelSize, int maxWidth,
                                     const Font* face = nullptr, bool balanced = false);

private:
    Log& log_;
    bool ready_ = false;
    std::string defaultFile_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;  // (file, face, pixel size)
};

}  // namespace eng
