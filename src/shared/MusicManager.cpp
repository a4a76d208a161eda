/*
 * setMusic only writes the preference; update reads it back every frame and applies it, so the two
 * share no other state.
 */
#include "shared/MusicManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "shared/PrefKeys.h"

void MusicManager::awake() {
    // update reads a missing key as 0, so without this a first run would be silent.
    if (!eng::prefs().hasKey(PrefKeys::music)) eng::prefs().setInt(PrefKeys::music, 1);
}

void MusicManager::update() {
    const int music = eng::prefs().getInt(PrefKeys::music, 0);
    if (music != 0 && music != 1) return;
    const bool on = music == 1;
    eng::audio().setVolume(on ? 1.0f : 0.0f);
    eng::setActive(music_on.get(), on);
    eng::setActive(music_off.get(), !on);
}

void MusicManager::setMusic(int num) { eng::prefs().setInt(PrefKeys::music, num); }
