#pragma once
// A GL texture made from an SDL surface; rows are stored top first, so v = 0 is the top.

struct SDL_Surface;

namespace eng {

struct GlTexture {
    unsigned id = 0;
    int width = 0, height = 0;
};

// Converts to RGBA and uploads; the surface stays the caller's.
GlTexture uploadSurface(SDL_Surface* surface);
void destroyTexture(GlTexture& texture);

// Frees the entries of a texture cache (a map to {texture, lastUsed}) that no frame has used
// for more than `keepFrames` frames.
template <class Map>
void evictUnusedTextures(Map& entries, unsigned long frame, unsigned long keepFrames) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (frame - it->second.lastUsed > keepFrames) {
            destroyTexture(it->second.texture);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
