#include "engine/render/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/RichText.h"

namespace eng {

namespace {

constexpr unsigned long kKeepFrames = 180;

std::string findFont() {
    if (const char* env = std::getenv("TRAILBLADE_FONT"); env && *env) return env;
    for (const char* f : {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return {};
}

unsigned pack(Color c) {
    auto b = [](float v) { return unsigned(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
}

// Length of the UTF-8 sequence that starts with `lead`.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// Characters that may break a line on either side: CJK ideographs, kana, fullwidth forms and
// their punctuation, all of which start with a lead byte of 0xE3..0xEF.
bool breaksAnywhere(const std::string& s, std::size_t at) {
    const auto lead = static_cast<unsigned char>(s[at]);
    return sequenceLength(lead) >= 3 && lead >= 0xE3 && lead <= 0xEF;
}

struct Token {
    std::string text;
    Color color;
    bool newline = false;
    bool space = false;
    int width = 0;
};

std::vector<Token> tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> out;
    for (const TextRun& run : runs) {
        const std::string& s = run.text;
        std::size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                out.push_back({"", run.color, true});
                ++i;
            } else if (s[i] == ' ' || s[i] == '\t') {
                out.push_back({" ", run.color, false, true});
                ++i;
            } else if (breaksAnywhere(s, i)) {
                const std::size_t n = sequenceLength(static_cast<unsigned char>(s[i]));
                out.push_back({s.substr(i, n), run.color});
                i += n;
            } else {
                std::size_t j = i;
                while (j < s.size() && s[j] != '\n' && s[j] != ' ' && s[j] != '\t' && !breaksAnywhere(s, j))
                    j += sequenceLength(static_cast<unsigned char>(s[j]));
                out.push_back({s.substr(i, j - i), run.color});
                i = j;
            }
        }
    }
    return out;
}

SDL_Color sdlColor(Color c) {
    auto b = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

TextRaster::TextRaster(Log& log) : log_(log) {
    // TTF_Init counts its callers, so each raster pairs its own init and quit.
    if (TTF_Init() != 0) {
        log_.error(std::string("Text cannot be drawn: ") + TTF_GetError());
        return;
    }
    fontFile_ = findFont();
    if (fontFile_.empty()) log_.error("Text cannot be drawn: no font (install fonts-wqy-microhei or set TRAILBLADE_FONT)");
    ready_ = true;
}

TextRaster::~TextRaster() {
    for (auto& [key, e] : textures_) destroyTexture(e.texture);
    // A font that failed to open shares the default font's handle: close each handle once.
    std::set<TTF_Font*> open;
    for (auto& [key, f] : fonts_)
        if (f) open.insert(f);
    for (TTF_Font* f : open) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
}

TTF_Font* TextRaster::font(const Font* face, int pixelSize) {
    if (!ready_) return nullptr;
    const std::string file = face ? face->file.string() : fontFile_;
    if (file.empty()) return nullptr;
    const auto key = std::make_tuple(file, face ? face->index : 0, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(file.c_str(), pixelSize, std::get<1>(key));
    if (!f) log_.error("Font could not be opened: " + file + " (" + TTF_GetError() + ")");
    // A font that does not open leaves the text in the default font rather than blank.
    if (!f && face) f = font(nullptr, pixelSize);
    fonts_[key] = f;
    return f;
}

const TextureRegion* TextRaster::get(const std::string& text, bool rich, Color color, int pixelSize, int maxWidth,
                                 TextAlign align, const Font* face) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    pixelSize = std::min(pixelSize, 512);
    color.a = 1;
    const int column = int(align) % 3;  // 0 left, 1 centre, 2 right
    const Key key{text, rich, pack(color), pixelSize, maxWidth, column, face ? face->path : std::string()};
    if (auto it = textures_.find(key); it != textures_.end()) {
        Entry& e = it->second;
        const TextureRegion* inAtlas = e.slot && atlas_ ? atlas_->find(*e.slot) : nullptr;
        if (!e.slot || inAtlas) {
            e.lastUsed = frame_;
            return e.region.id ? &e.region : nullptr;
        }
        textures_.erase(it);  // its atlas page was emptied: drawn again below
    }
    TTF_Font* f = font(face, pixelSize);
    if (!f) return nullptr;

    std::vector<Token> tokens = tokenize(parseRichText(text, color, rich));
    for (Token& t : tokens)
        if (!t.newline) TTF_SizeUTF8(f, t.text.c_str(), &t.width, nullptr);

    // Greedy lines; spaces at the end of a line take no room.
    std::vector<std::vector<const Token*>> lines(1);
    int lineWidth = 0;
    for (const Token& t : tokens) {
        if (t.newline) {
            lines.emplace_back();
            lineWidth = 0;
            continue;
        }
        if (maxWidth > 0 && !t.space && lineWidth > 0 && lineWidth + t.width > maxWidth) {
            while (!lines.back().empty() && lines.back().back()->space) lines.back().pop_back();
            lines.emplace_back();
            lineWidth = 0;
        }
        if (t.space && lines.back().empty() && lineWidth == 0 && &lines.back() != &lines.front()) continue;
        lines.back().push_back(&t);
        lineWidth += t.width;
    }
    std::vector<int> widths;
    int width = 1;
    for (auto& line : lines) {
        while (!line.empty() && line.back()->space) line.pop_back();
        int w = 0;
        for (const Token* t : line) w += t->width;
        widths.push_back(w);
        width = std::max(width, w);
    }
    const int skip = TTF_FontLineSkip(f);
    const int height = std::max(1, skip * int(lines.size()));

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) return nullptr;
    SDL_FillRect(target, nullptr, 0);
    for (std::size_t li = 0; li < lines.size(); ++li) {
        int x = column == 0 ? 0 : column == 1 ? (width - widths[li]) / 2 : width - widths[li];
        const auto& line = lines[li];
        for (std::size_t i = 0; i < line.size();) {
            // Consecutive tokens of one colour render together, so kerning holds within a run.
            std::string piece;
            std::size_t j = i;
            while (j < line.size() && line[j]->color == line[i]->color) piece += line[j++]->text;
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, piece.c_str(), sdlColor(line[i]->color))) {
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_Rect dst{x, int(li) * skip, s->w, s->h};
                SDL_BlitSurface(s, nullptr, target, &dst);
                x += s->w;
                SDL_FreeSurface(s);
            }
            i = j;
        }
    }
    Entry e;
    e.lastUsed = frame_;
    if (atlas_) e.slot = atlas_->place(target);
    if (e.slot) {
        e.region = e.slot->region;
    } else {
        e.texture = uploadSurface(target);
        e.region = {e.texture.id, e.texture.width, e.texture.height, 0, 0, 1, 1};
    }
    SDL_FreeSurface(target);
    auto it = textures_.emplace(key, e).first;
    return it->second.region.id ? &it->second.region : nullptr;
}

void TextRaster::endFrame() {
    ++frame_;
    evictUnusedTextures(textures_, frame_, kKeepFrames);
}

}  // namespace eng
