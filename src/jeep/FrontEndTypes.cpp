/*
 * Adds the menu, selection, checkpoint and water classes to the shared type registry, each with
 * the fields and operations that can then be reached by name. Names are written as strings beside
 * the member pointers, so the compiler does not notice when the two differ. Twin classes of the
 * two modes share one template helper, called once per class with its name.
 */
#include "jeep/FrontEndTypes.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "jeep/CheckpointManager.h"
#include "jeep/KVRT_LevelSelectionManager.h"
#include "jeep/KVRT_WaterDetector.h"
#include "jeep/checkpointcount.h"
#include "jeep/KVRT_MainMenuManager.h"
#include "jeep/KVRT_VehicleSelector.h"

namespace {
// Works for both level selection classes because it takes the members from T itself; a member
// missing in either one stops the build.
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
// No namespace goes to add, since the checkpoint classes are declared outside N904. The members
// belong to CheckpointManagerBase, so a member added there has to be listed once here to show up
// for both modes.
template <class T>
void addCheckpointManager(const char* name) {
    eng::types()
        .add<T>(name)
        .field("playerTransform", &T::playerTransform)
        .field("checkpoints", &T::checkpoints)
        .field("currentCheckpointIndex", &T::currentCheckpointIndex)
        .field("gameoverpanel", &T::gameoverpanel)
        .field("resumepanel", &T::resumepanel)
        .op("Respawn", &T::Respawn)
        .op("nextpoint", &T::nextpoint)
        .op("canelresume", &T::canelresume);
}
}  // namespace

// The using directive lets unqualified N904 names and global ones such as CheckpointManager mix in
// the list.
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

    // index is a computed property: it reads selected() through a function and has no member
    // pointer behind it.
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

    addCheckpointManager<CheckpointManager>("CheckpointManager");
    addCheckpointManager<CheckpointManager2>("CheckpointManager2");
    t.add<checkpointcount>("checkpointcount").field("checkpointManager", &checkpointcount::checkpointManager);
    t.add<checkpointcount2>("checkpointcount2").field("checkpointManager2", &checkpointcount2::checkpointManager2);
    t.add<KVRT_WaterDetector>("KVRT_WaterDetector", "N904").field("levelFailPanel", &KVRT_WaterDetector::levelFailPanel);
}
