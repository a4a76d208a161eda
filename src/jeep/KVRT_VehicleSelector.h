#pragma once
// The vehicle selection screen: the chosen vehicle is the game mode (0 mode 1, 1 mode 2).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng { class Button; }

namespace N904 {

class KVRT_VehicleSelector : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> vehicleList;
    eng::Ref<eng::GameObject> loadingScreen;
    // Made non-interactable for vehicles 3 and above.
    eng::Ref<eng::Button> disableButton;

    void awake() override;
    void start() override;

    void ToggleLeft();
    void ToggleRight();
    void ConfirmSelectButton();
    void GotoMainMenu();

    int selected() const { return index; }

private:
    void step(int delta);
    void showSelected(bool on);

    int index = 0;
};

}  // namespace N904
