#pragma once
// Texts drawn into textures with SDL_ttf: UTF-8 with colour runs, wrapped at word gaps (and
// between any two Chinese characters) to a width, lines aligned left, centre or right. The
// font is WenQuanYi Micro Hei, which covers Chinese and Latin; $TRAILBLADE_FONT overrides it.

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/render/GlTexture.h"
#include "engine/render/TextureAtlas.h"
#include "engine/ui/Text.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Log;

class TextRaster {
public:
    explicit TextRaster(Log& log);
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    // The font file in use; empty when none could be found.
    const std::string& fontFile() const { return fontFile_; }

    // `text` in `color` (its alpha is left to the drawing) at `pixelSize`, wrapped to
    // `maxWidth` pixels when that is above 0, in `font` (none: the default font). Null when
    // there is no font or nothing to draw.
    const TextureRegion* get(const std::string& text, bool rich, Color color, int pixelSize, int maxWidth, TextAlign align,
                         const Font* font = nullptr);
    void endFrame();
    // Packs the texts drawn from now on into `atlas` where they fit (null: none).
    void useAtlas(TextureAtlas* atlas) { atlas_ = atlas; }

private:
    struct Entry {
        GlTexture texture;  // none when the text is in the atlas
        std::optional<TextureAtlas::Slot> slot;
        TextureRegion region;
        unsigned long lastUsed = 0;
    };
    using Key = std::tuple<std::string, bool, unsigned, int, int, int, std::string>;

    TTF_Font* font(const Font* face, int pixelSize);

    Log& log_;
    TextureAtlas* atlas_ = nullptr;
    bool ready_ = false;
    std::string fontFile_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;  // (file, face, pixel size)
    std::map<Key, Entry> textures_;
    unsigned long frame_ = 0;
};

}  // namespace eng
