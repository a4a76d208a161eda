#pragma once
// One button of the front page. Its kind says when the host's channel and answers let it
// show (decided once, when its scene starts), and for some kinds what a click does. The
// desktop edition shows the buttons that have something to do on a desktop.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng { class Button; }

class ButtonMgr : public eng::Behaviour {
public:
    // Values as scenes store them; 1 is not assigned.
    enum class BTN { REWARD = 0, MOREGAME = 2, YINSI = 3, KEFU = 4, EXIT = 5, AGE = 6, LANG = 7, INSTALL = 8, NATIVEICON = 9 };

    // Age-rating badges: this prefix and the host's age in decimal ("My/Textrues/12").
    static constexpr const char* kAgeBadgePrefix = "My/Textrues/";

    BTN name = BTN::REWARD;
    // The button on this object, taken when the object is created; may be absent.
    eng::Ref<eng::Button> btn;

    void awake() override;
    void start() override;

    // Bound to the REWARD button: a rewarded video that grants nothing.
    void clickReward();
    // Bound to the LANG button: "zh" becomes "en", anything else "zh".
    void changeLang();

private:
    bool shown();
    bool shownOnDesktop() const;
    void onClick();
    void showAgeBadge();
};
