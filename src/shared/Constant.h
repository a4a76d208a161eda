#pragma once
// The bridge to the host application: every call the game makes to the host goes through
// `Constant::instance`. In test mode, or off Android, it answers locally and a rewarded video
// counts as watched at once; off Android and out of test mode, a run's desktop host (the
// desktop edition) carries out what has something to do on a desktop. The run's test-mode
// switch, when set, overrides `isTest`.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace eng { class HostApi; }
class DesktopHost;

// The moments the host is told of, as the numbers `Constant::changeState` reports.
enum class HostState : int {
    Menu = 1,      // a menu is shown, or a level is left for the main menu
    Started = 2,   // a level is chosen or restarted
    Over = 3,      // a level is failed or completed, or the mini-game's result is shown
    Transfer = 4,  // the mini-game's transfer offer is shown
    Paused = 5,    // the game is paused, or goes to a selection screen
};

class Constant : public eng::Behaviour {
public:
    static eng::Ref<Constant> instance;

    bool isTest = true;
    int nStatus = 0;
    bool bAdProj = true;
    bool bReward = true;
    int nPlan = 0;
    std::string sChannel = "xiaomi";
    int nAge = 8;
    // The pending video's callback; every bridge of the run shares it (see PendingVideo.h).
    std::shared_ptr<eng::Event<>> rewardEvent;

    void awake() override;

    int getStatus();
    bool getAdProj();
    bool getReward();
    std::string getChannel();
    std::string getRuanZhu();
    int getAge();
    int getPlan();
    void exit();
    void moreGame();
    void clickYS();
    void clickKF();
    void showTip(const std::string& s);
    void wuchu();
    void changeState(int num);
    void changeState(HostState state) { changeState(static_cast<int>(state)); }
    void openVideo(std::function<void()> call);
    void openNativeIcon() {}
    void closeNativeIcon() {}

    // The host activity handle: the engine's host API, or none off Android.
    eng::HostApi* getAndroidJo();
    void androidJni(const std::string& name);

    // The desktop edition's host when this bridge answers off Android out of test mode; null
    // on a phone, in test mode and in a run without one.
    DesktopHost* desktopHost() const;

private:
    bool onAndroid() const;
};
