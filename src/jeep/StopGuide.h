#pragma once
// What the HUD tells of the current stop: its distance from the vehicle, and, while the stop is
// out of the chase camera's view, a pointer at the screen's edge on the side where it lies.

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

namespace N904 {

class StopGuide : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> target;   // placed on the current stop by the route
    eng::Ref<eng::GameObject> vehicle;
    eng::Ref<eng::Camera> camera;
    eng::Ref<eng::Text> distanceText;   // whole metres, then the unit in the player's language
    std::string unitKey = "level.distance.unit";
    eng::Ref<eng::GameObject> edgePointer;  // a UI image anchored where it should appear
    // The pointer's pictures: this path with _0 … _7 appended, pointing right and then every
    // eighth of a turn anticlockwise.
    std::string pointerSprite = "sprites/icons/stop_pointer";
    float edgeInset = 0.07f;  // of the screen, between the pointer's centre and the edge
    float markerHeight = 2.0f;  // metres above the stop's foot where a player looks for it

    void start() override;
    void update() override;

    // Where the pointer goes for a stop seen at viewport point `p` (x, y 0..1, z depth): none
    // (x below 0) while the stop is in view, else a point on the inset edge and the eighth of a
    // turn it points in.
    struct Pointer {
        float x = -1, y = -1;
        int direction = 0;
    };
    static Pointer pointerFor(eng::Vec3 p, float inset);

private:
    // The eight pictures of `pointerSprite`, read before play so that turning the pointer
    // reads no file.
    void loadPointerSprites();
    int shownDirection_ = -1;
    std::string loadedPointerSprite_;
    std::array<eng::SpriteRef, 8> pointerSprites_;
};

}  // namespace N904
