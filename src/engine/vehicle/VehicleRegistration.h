#pragma once
namespace eng {
// Registers VehicleController and TouchControls with the type registry.
void registerVehicleClasses();
}  // namespace eng
