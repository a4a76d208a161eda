#pragma once
// Tells the player, once per cause, that progress cannot be saved and why: a full disk, a save
// file held by another program or read-only, or none that could be opened. It watches the
// preference store, lives for the whole run and shows its notice above every screen for a few
// seconds of real time (the game may be frozen meanwhile).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/prefs/Prefs.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class SaveNotice : public eng::Behaviour {
public:
    // The notice panel and its text, set in the scene.
    eng::Ref<eng::GameObject> notice;
    eng::Ref<eng::Text> noticeText;
    // Real seconds the notice stays up.
    float shownSeconds = 8.0f;

    void awake() override;
    void update() override;

private:
    void show(eng::SaveFault fault);

    eng::SaveFault shownFault_ = eng::SaveFault::None;
    float secondsLeft_ = 0;
};
