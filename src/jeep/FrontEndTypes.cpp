#include "jeep/FrontEndTypes.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "jeep/KVRT_LevelSelectionManager.h"
#include "jeep/KVRT_MainMenuManager.h"
#include "jeep/KVRT_VehicleSelector.h"

namespace {
template <class T>
void addLevelSelection(const char* name) {
    eng::types()
        .add<T>(name, "N904")
        .field("lockImages", &T::lockImages)
        .field("levelSlidesButtons", &T::levelSlidesButtons)
        .field("loadingScreen", &T::loadingScreen)
        .field("totalUnlockedLevel", &T::totalUnlockedLevel)
        .op("LevelClicked", &T::LevelClicked)
        .op("Home", &T::Home);
}
}  // namespace

void registerFrontEndTypes() {
    using namespace N904;
    eng::TypeRegistry& t = eng::types();
    t.add<KVRT_MainMenuManager>("KVRT_MainMenuManager", "N904")
        .field("mainMenuPanel", &KVRT_MainMenuManager::mainMenuPanel)
        .field("Lockbutton", &KVRT_MainMenuManager::Lockbutton)
        .field("R57button", &KVRT_MainMenuManager::R57button)
        .op("LevelSelection", &KVRT_MainMenuManager::LevelSelection)
        .op("MoreApps", &KVRT_MainMenuManager::MoreApps)
        .op("RateUs", &KVRT_MainMenuManager::RateUs)
        .op("openinstall", &KVRT_MainMenuManager::openinstall)
        .op("moregames", &KVRT_MainMenuManager::moregames)
        .op("LoadR57", &KVRT_MainMenuManager::LoadR57)
        .op("unlockR57", &KVRT_MainMenuManager::unlockR57);

    t.add<KVRT_VehicleSelector>("KVRT_VehicleSelector", "N904")
        .field("vehicleList", &KVRT_VehicleSelector::vehicleList)
        .field("loadingScreen", &KVRT_VehicleSelector::loadingScreen)
        .field("disableButton", &KVRT_VehicleSelector::disableButton)
        .property("index", [](const KVRT_VehicleSelector& v) { return v.selected(); })
        .op("ToggleLeft", &KVRT_VehicleSelector::ToggleLeft)
        .op("ToggleRight", &KVRT_VehicleSelector::ToggleRight)
        .op("ConfirmSelectButton", &KVRT_VehicleSelector::ConfirmSelectButton)
        .op("GotoMainMenu", &KVRT_VehicleSelector::GotoMainMenu);

    addLevelSelection<KVRT_LevelSelectionManagerJeep1>("KVRT_LevelSelectionManagerJeep1");
    addLevelSelection<KVRT_LevelSelectionManagerJeep2>("KVRT_LevelSelectionManagerJeep2");
}
