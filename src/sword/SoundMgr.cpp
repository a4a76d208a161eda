/*
 * Plays music and effects through static calls that reach the scene's one manager by Instance,
 * which awake claims. Each call looks up its clip first, and a missing manager, clip or source
 * ends it with an error line.
 */
#include "sword/SoundMgr.h"

#include <string>

#include "engine/core/Engine.h"
#include "shared/SingleInstance.h"

namespace R57 {

namespace {

SoundMgr* live(const char* call) {
    if (SoundMgr* s = SoundMgr::Instance.get()) return s;
    eng::log().error(std::string("SoundMgr: no sound manager in the scene for ") + call);
    return nullptr;
}

}  // namespace

void SoundMgr::awake() { claimSingleInstance(Instance, *this); }

eng::ClipRef SoundMgr::Get_Clip(Clips clip) {
    SoundMgr* s = live("Get_Clip");
    if (!s) return nullptr;
    const int i = static_cast<int>(clip);
    // The range tests come first so the entry is read only at a valid index: with 4 clips, 0 to 3
    // are read, while -1 and 4 are refused.
    if (i < 0 || i >= static_cast<int>(s->clips.size()) || !s->clips[static_cast<std::size_t>(i)]) {
        eng::log().error("SoundMgr: no clip for Clips value " + std::to_string(i));
        return nullptr;
    }
    return s->clips[static_cast<std::size_t>(i)];
}

void SoundMgr::Play_Bgm(Clips clip) {
    // Checked ahead of Get_Clip, so the error names this call.
    SoundMgr* s = live("Play_Bgm");
    if (!s) return;
    eng::ClipRef c = Get_Clip(clip);
    if (!c) return;
    if (!s->source_Bgm) {
        eng::log().error("SoundMgr: source_Bgm is not set");
        return;
    }
    s->source_Bgm->clip = c;
    s->source_Bgm->play();
}

void SoundMgr::Play_OneShot(Clips clip) {
    SoundMgr* s = live("Play_OneShot");
    if (!s) return;
    eng::ClipRef c = Get_Clip(clip);
    if (!c) return;
    if (!s->source_Sfx) {
        eng::log().error("SoundMgr: source_Sfx is not set");
        return;
    }
    s->source_Sfx->playOneShot(c, 1.0f);
}

}  // namespace R57
