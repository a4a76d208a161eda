/*
 * Turns an SDL surface into a GL texture and deletes it again. An id of 0 stands for no texture,
 * which is what a null surface or a failed conversion returns.
 */
#include "engine/render/GlTexture.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace eng {

GlTexture uploadSurface(SDL_Surface* surface) {
    GlTexture t;
    if (!surface) return t;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return t;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Row length is counted in pixels, hence pitch / 4; it skips any padding. It is context state,
    // so it is reset below.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    t.width = rgba->w;
    t.height = rgba->h;
    SDL_FreeSurface(rgba);
    return t;
}

void destroyTexture(GlTexture& t) {
    if (t.id) glDeleteTextures(1, &t.id);
    t = {};
}

}  // namespace eng
