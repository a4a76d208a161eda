#pragma once
// The route of a jeep level: its stops in order, each a trigger the stop script watches and a
// beacon seen from across the level, driven by the level's stop handler.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics3d/Collider.h"
#include "jeep/KVRT_ArrowDirection.h"
#include "jeep/KVRT_CheckPointsSpawner.h"
#include "scenes/JeepEffects.h"
#include "scenes/JeepLevelLayout.h"
#include "scenes/JeepVehicle.h"
#include "scenes/ObjectBuilders.h"

namespace scenes {

// A stop's trigger, under the route.
eng::GameObject& addJeepStop(eng::GameObject& route, int number, eng::Vec3 at);
// The stop as a beacon: a glowing ring on the ground, a column of light and a turning gem
// above it; the last stop in green.
void addJeepStopBeacon(eng::GameObject& stop, bool last);

// Builds the route under `level`, starting the vehicle at `spawn`; its stop scripts are added
// to `stops` in order.
template <class Route, class Destination>
Route& buildJeepRoute(eng::GameObject& level, const JeepLevelLayout& layout, const JeepVehicle& vehicle,
                      eng::GameObject& spawn, const std::vector<eng::Ref<N904::KVRT_ArrowDirection>>& arrows,
                      std::vector<Destination*>& stops) {
    eng::GameObject& routeObject = make("Route", &level);
    eng::GameObject& flash = addJeepFlashEmitter(level);
    routeObject.addComponent<N904::KVRT_CheckPointsSpawner>();
    auto& route = routeObject.addComponent<Route>();
    route.CurrentVehicleSpawnPosition = &spawn;
    route.currentVehicle = vehicle.body;
    route.arrowDirectionScript = arrows;
    route.vehicleCamera = vehicle.camera;
    route.ObjectiveString = {layout.objective};
    for (std::size_t s = 0; s < layout.stops.size(); ++s) {
        const bool last = s + 1 == layout.stops.size();
        eng::GameObject& stop = addJeepStop(routeObject, static_cast<int>(s) + 1, layout.stops[s]);
        // Before the stop's script, which hides the stop as soon as it is reached.
        addJeepStopFlash(stop, flash);
        auto& destination = stop.addComponent<Destination>();
        destination.isFinalPoint = last;
        destination.ParentObject = &routeObject;
        destination.currentVehicle = vehicle.body;
        destination.cameraObject = vehicle.camera;
        stops.push_back(&destination);
        addJeepStopBeacon(stop, last);
        route.SequenceViseStops.emplace_back(&stop);
    }
    return route;
}

}  // namespace scenes
