#pragma once
// What a jeep level looks like beyond its shape: the colours of its ground, its sky and haze,
// the sun, the walls round it and the hills and trees beyond them. A level file names one of
// these by its "look" (docs/levels.md); each is a kind of country, so that levels read as
// different places.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace scenes {

struct JeepLook {
    const char* name;
    // Ground, from the hollows up: lush and dry cover, bare earth on slopes, rock on the steepest.
    eng::Color lush, dry, bare, rock;
    eng::Color track, wornTrack;  // the dirt track and its darker patches
    eng::Color shore;             // round water
    eng::Color sky;               // the camera's background, and the haze it fades into
    float hazeStart, hazeEnd;     // metres
    eng::Color sun;
    float sunIntensity, skyLight;
    float sunPitch;               // degrees below the horizon the light comes down from
    eng::Color wall, coping;
    eng::Color farHills[3];
    eng::Color crowns[2];         // the trees' crowns; their trunks keep the colour of wood
    float treeShare;              // 0 no trees beyond the walls, 1 a tree every few metres
};

// The look of that name, or none.
const JeepLook* jeepLookNamed(const std::string& name);
// Every look's name, for messages.
std::string jeepLookNames();

}  // namespace scenes
