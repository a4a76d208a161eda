/*
 * Finds the level's vehicle by the name its mode supplies, and ties two rewarded videos to it: one
 * changes the body's mass, the other stores the bonus unlock. The body reference is looked up at
 * start and again before each speed request, and the grant works on whatever it then holds.
 */
#include "rewards/GetSpeed.h"

#include "engine/core/Engine.h"
#include "engine/physics3d/Rigidbody.h"
#include "shared/Constant.h"
#include "shared/LangKeys.h"
#include "shared/LocalizationManager.h"
#include "shared/PrefKeys.h"

// 1400 goes to 1050, then 700, then 650, where it stays.
float boostedMass(float mass) { return mass >= 1000.0f ? mass - 350.0f : 650.0f; }

template <class Mode>
void GetSpeedBase<Mode>::start() {
    updatecar();
    if constexpr (Mode::offersBonusVehicle)
        eng::setActive(getcarbutton.get(), eng::prefs().getInt(PrefKeys::unlockcar, 0) != 1);
}

template <class Mode>
void GetSpeedBase<Mode>::updatecar() {
    eng::GameObject* vehicle = eng::world().find(Mode::vehicleName);
    if (!vehicle) {
        eng::log().info("No player object found.");
        return;
    }
    eng::Rigidbody* body = vehicle->getComponent<eng::Rigidbody>();
    rb = eng::Ref<eng::Rigidbody>(body);
    eng::log().info(body ? "1" : "2");
}

template <class Mode>
void GetSpeedBase<Mode>::GetSpeeds() {
    updatecar();
    // The grant may arrive after the level was left: it then changes no mass.
    Constant::instance->openVideo([self = eng::Ref<GetSpeedBase>(this)] {
        if (eng::Rigidbody* body = self ? self->rb.get() : nullptr) body->setMass(boostedMass(body->mass()));
        Constant::instance->showTip(localizedText(LangKeys::tipSpeed));
    });
}

template <class Mode>
void GetSpeedBase<Mode>::GetCar() {
    if constexpr (Mode::offersBonusVehicle) {
        Constant::instance->openVideo([self = eng::Ref<GetSpeedBase>(this)] {
            // Stored before the component is checked, so the unlock is kept even when the button
            // has gone.
            eng::prefs().setInt(PrefKeys::unlockcar, 1);
            if (self) eng::setActive(self->getcarbutton.get(), false);
        });
    }
}

// The template bodies live in this source file, so both modes are instantiated here for other
// files to link against.
template class GetSpeedBase<GetSpeedMode1>;
template class GetSpeedBase<GetSpeedMode2>;
