#pragma once
// A level's speed-boost button: after a rewarded video the player's vehicle gets lighter.
// Mode 1 also offers the bonus vehicle from the level. One implementation for both modes.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng { class Rigidbody; }

struct GetSpeedMode1 {
    static constexpr const char* vehicleName = "05_Jeep";
    static constexpr bool offersBonusVehicle = true;
};
struct GetSpeedMode2 {
    static constexpr const char* vehicleName = "04_Hammer";
    static constexpr bool offersBonusVehicle = false;
};

// Mass after one boost: 350 lighter down to 1000, then 650.
float boostedMass(float mass);

template <class Mode>
class GetSpeedBase : public eng::Behaviour {
public:
    eng::Ref<eng::Rigidbody> rb;
    // The get-the-bonus-vehicle button (mode 1 only).
    eng::Ref<eng::GameObject> getcarbutton;

    void start() override;
    void updatecar();
    void GetSpeeds();
    void GetCar();
};

class GetSpeed : public GetSpeedBase<GetSpeedMode1> {};
class GetSpeed2 : public GetSpeedBase<GetSpeedMode2> {};
