#pragma once
// A few large GL textures ("pages") that small images are packed into, row by row (a shelf
// packer), so that UI quads of different images can share one texture and one draw call.
// Each image keeps a one-pixel border copied from its edge, so linear filtering at its rim
// reads what a texture of its own clamped at the edge would. When every page is full, the
// page least recently drawn (not in the current frame) is emptied and filled again; images
// that were in it are placed anew when next drawn.

#include <optional>
#include <vector>

struct SDL_Surface;

namespace eng {

// Where an image lies in a texture: u across, v down (v0 the image's top row, v1 its bottom).
struct TextureRegion {
    unsigned id = 0;
    int width = 0, height = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class TextureAtlas {
public:
    // A placed image; `generation` tells whether its page has been emptied since.
    struct Slot {
        int page = -1;
        unsigned long generation = 0;
        TextureRegion region;
    };

    TextureAtlas(int pageSize = 2048, int maxPages = 2, int maxImageWidth = 1024, int maxImageHeight = 512);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Copies an RGBA image (`pitch` bytes a row, top row first) into a page; none when it is
    // too large or no page has room that is not drawn in this frame.
    std::optional<Slot> place(const unsigned char* rgba, int width, int height, int pitch);
    // The same for an SDL surface of any format.
    std::optional<Slot> place(SDL_Surface* surface);
    // The slot's region while its page still holds it (and marks the page drawn this frame).
    const TextureRegion* find(const Slot& slot);
    void endFrame() { ++frame_; }
    int pages() const { return int(pages_.size()); }

private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        unsigned id = 0;
        std::vector<Shelf> shelves;
        int top = 0;  // first row below the last shelf
        unsigned long generation = 0, lastUsed = 0;
    };

    std::optional<std::pair<int, int>> fit(Page& page, int w, int h);
    void clear(Page& page);

    int pageSize_, maxPages_, maxWidth_, maxHeight_;
    std::vector<Page> pages_;
    unsigned long frame_ = 1;
};

}  // namespace eng
