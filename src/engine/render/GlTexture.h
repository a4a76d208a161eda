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

}  // namespace eng
