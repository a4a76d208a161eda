/*
 * Holds the fixed table of looks and finds them by name. A level's look name goes through
 * jeepLookNamed(), and the level builder takes the sun, sky and haze for its light from the row it
 * gets back. jeepLookNames() walks the same table, so a new row can be found and appears in
 * messages without further changes.
 */
#include "scenes/JeepLook.h"

namespace scenes {

namespace {

using eng::Color;

// The values are matched to JeepLook's fields by position alone, so a field added or moved there
// must be added or moved in every row. After the name come seven ground colours and the sky, the
// two haze distances, the sun's colour, intensity, sky light and pitch, wall and coping, three
// hill colours, two crown colours and the tree share. Swapping two neighbouring colours or numbers
// still compiles.
const JeepLook kLooks[] = {
    // Green meadows under a summer sky.
    {"meadow", {0.36f, 0.6f, 0.25f, 1}, {0.6f, 0.7f, 0.32f, 1}, {0.58f, 0.47f, 0.31f, 1}, {0.55f, 0.53f, 0.5f, 1},
     {0.74f, 0.55f, 0.33f, 1}, {0.66f, 0.48f, 0.29f, 1}, {0.86f, 0.77f, 0.55f, 1}, {0.62f, 0.80f, 0.95f, 1}, 70, 330,
     {1.0f, 0.95f, 0.86f, 1}, 1.05f, 0.42f, 50, {0.66f, 0.52f, 0.36f, 1}, {0.82f, 0.74f, 0.6f, 1},
     {{0.36f, 0.55f, 0.3f, 1}, {0.42f, 0.6f, 0.34f, 1}, {0.33f, 0.5f, 0.36f, 1}},
     {{0.18f, 0.42f, 0.22f, 1}, {0.22f, 0.48f, 0.2f, 1}}, 1.0f},
    // Fresh spring grass, blossom on the trees, a bright clear sky.
    {"spring", {0.42f, 0.72f, 0.3f, 1}, {0.62f, 0.82f, 0.4f, 1}, {0.6f, 0.5f, 0.34f, 1}, {0.6f, 0.58f, 0.56f, 1},
     {0.78f, 0.62f, 0.42f, 1}, {0.7f, 0.54f, 0.36f, 1}, {0.9f, 0.84f, 0.62f, 1}, {0.55f, 0.78f, 1.0f, 1}, 90, 380,
     {1.0f, 1.0f, 0.95f, 1}, 1.1f, 0.45f, 55, {0.78f, 0.76f, 0.7f, 1}, {0.92f, 0.9f, 0.86f, 1},
     {{0.45f, 0.68f, 0.38f, 1}, {0.5f, 0.74f, 0.42f, 1}, {0.4f, 0.62f, 0.4f, 1}},
     {{0.95f, 0.62f, 0.75f, 1}, {0.98f, 0.85f, 0.9f, 1}}, 0.8f},
    // An autumn wood: russet grass, orange and red crowns, a soft hazy light.
    {"autumn", {0.55f, 0.5f, 0.22f, 1}, {0.72f, 0.56f, 0.26f, 1}, {0.55f, 0.4f, 0.26f, 1}, {0.5f, 0.47f, 0.44f, 1},
     {0.52f, 0.38f, 0.24f, 1}, {0.45f, 0.32f, 0.2f, 1}, {0.8f, 0.7f, 0.5f, 1}, {0.8f, 0.78f, 0.7f, 1}, 50, 260,
     {1.0f, 0.85f, 0.65f, 1}, 1.0f, 0.4f, 35, {0.5f, 0.42f, 0.36f, 1}, {0.68f, 0.6f, 0.5f, 1},
     {{0.62f, 0.45f, 0.22f, 1}, {0.7f, 0.52f, 0.24f, 1}, {0.55f, 0.4f, 0.25f, 1}},
     {{0.85f, 0.4f, 0.12f, 1}, {0.75f, 0.22f, 0.12f, 1}}, 1.0f},
    // Sand and scrub under a white-hot sky; hardly a tree.
    {"desert", {0.82f, 0.68f, 0.44f, 1}, {0.92f, 0.8f, 0.56f, 1}, {0.78f, 0.55f, 0.35f, 1}, {0.7f, 0.45f, 0.32f, 1},
     {0.66f, 0.46f, 0.3f, 1}, {0.58f, 0.4f, 0.26f, 1}, {0.95f, 0.9f, 0.72f, 1}, {0.88f, 0.86f, 0.78f, 1}, 80, 360,
     {1.0f, 0.96f, 0.84f, 1}, 1.2f, 0.5f, 65, {0.78f, 0.56f, 0.38f, 1}, {0.9f, 0.76f, 0.56f, 1},
     {{0.85f, 0.62f, 0.4f, 1}, {0.78f, 0.52f, 0.34f, 1}, {0.9f, 0.72f, 0.5f, 1}},
     {{0.45f, 0.55f, 0.3f, 1}, {0.5f, 0.6f, 0.32f, 1}}, 0.15f},
    // Heather and grey stone on the high moor, under low cloud.
    {"highland", {0.42f, 0.46f, 0.3f, 1}, {0.52f, 0.4f, 0.46f, 1}, {0.45f, 0.4f, 0.36f, 1}, {0.5f, 0.5f, 0.52f, 1},
     {0.55f, 0.47f, 0.38f, 1}, {0.47f, 0.4f, 0.33f, 1}, {0.7f, 0.66f, 0.56f, 1}, {0.62f, 0.66f, 0.72f, 1}, 40, 220,
     {0.9f, 0.92f, 0.98f, 1}, 0.9f, 0.5f, 40, {0.46f, 0.46f, 0.48f, 1}, {0.62f, 0.62f, 0.64f, 1},
     {{0.36f, 0.38f, 0.4f, 1}, {0.42f, 0.44f, 0.46f, 1}, {0.4f, 0.36f, 0.42f, 1}},
     {{0.16f, 0.3f, 0.22f, 1}, {0.2f, 0.34f, 0.26f, 1}}, 0.4f},
    // Snowfields with dark pines, a pale winter sky.
    {"snow", {0.9f, 0.92f, 0.96f, 1}, {0.97f, 0.98f, 1.0f, 1}, {0.7f, 0.72f, 0.78f, 1}, {0.5f, 0.52f, 0.58f, 1},
     {0.55f, 0.5f, 0.46f, 1}, {0.48f, 0.43f, 0.4f, 1}, {0.8f, 0.82f, 0.88f, 1}, {0.74f, 0.82f, 0.9f, 1}, 60, 300,
     {0.95f, 0.97f, 1.0f, 1}, 0.95f, 0.55f, 30, {0.5f, 0.52f, 0.56f, 1}, {0.92f, 0.94f, 0.98f, 1},
     {{0.85f, 0.88f, 0.94f, 1}, {0.78f, 0.82f, 0.9f, 1}, {0.9f, 0.92f, 0.96f, 1}},
     {{0.1f, 0.28f, 0.22f, 1}, {0.14f, 0.32f, 0.26f, 1}}, 1.0f},
    // Late in the day: long warm light, a golden-pink sky, dusky green.
    {"evening", {0.3f, 0.45f, 0.24f, 1}, {0.52f, 0.55f, 0.28f, 1}, {0.55f, 0.4f, 0.28f, 1}, {0.5f, 0.44f, 0.42f, 1},
     {0.7f, 0.48f, 0.3f, 1}, {0.6f, 0.4f, 0.26f, 1}, {0.88f, 0.7f, 0.5f, 1}, {0.98f, 0.7f, 0.5f, 1}, 50, 280,
     {1.0f, 0.72f, 0.45f, 1}, 1.1f, 0.38f, 16, {0.56f, 0.4f, 0.32f, 1}, {0.78f, 0.6f, 0.46f, 1},
     {{0.4f, 0.36f, 0.4f, 1}, {0.46f, 0.38f, 0.42f, 1}, {0.36f, 0.32f, 0.38f, 1}},
     {{0.16f, 0.32f, 0.2f, 1}, {0.22f, 0.36f, 0.18f, 1}}, 0.8f},
};

}  // namespace

// The pointer leads into the static table, so it stays valid for the whole run and must not be
// deleted.
const JeepLook* jeepLookNamed(const std::string& name) {
    // Compares the text exactly, case included: "Snow" does not find "snow". If two rows shared a
    // name, the first would win.
    for (const JeepLook& look : kLooks)
        if (name == look.name) return &look;
    // Callers have to test for this; the level builder leaves the scene's light and camera as they
    // are when no look is found.
    return nullptr;
}

std::string jeepLookNames() {
    std::string names;
    // The separator goes before each name except the first, giving "meadow, spring, autumn" and so
    // on in table order, with no comma at the end.
    for (const JeepLook& look : kLooks) names += (names.empty() ? "" : ", ") + std::string(look.name);
    return names;
}

}  // namespace scenes
