#pragma once
// The desktop edition's toasts and dialogs over every screen: it takes what the desktop host
// has to say, shows each toast for a few seconds of real time (the game may be frozen
// meanwhile), one after another (the same words twice in a row show once, for longer), and a
// dialog until the player closes it. Lives for the whole
// run; without a desktop host it stays hidden.

#include <deque>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class DesktopHost;

class DesktopNotices : public eng::Behaviour {
public:
    // Set in the scene.
    eng::Ref<eng::GameObject> toast;
    eng::Ref<eng::Text> toastText;
    eng::Ref<eng::GameObject> dialog;
    eng::Ref<eng::Text> dialogTitle;
    eng::Ref<eng::Text> dialogMessage;
    // Real seconds each toast stays up.
    float toastSeconds = 2.5f;

    void awake() override;
    void update() override;
    // Bound to the dialog's button.
    void CloseDialog();

private:
    // Out of the frame's way, as most frames bring no notice.
    [[gnu::cold, gnu::noinline]] void takeNotices(DesktopHost& host);
    [[gnu::cold, gnu::noinline]] void showNextToast();
    void queueToast(std::string message);

    std::deque<std::string> waiting_;
    float toastLeft_ = 0;
};
