#pragma once
// Something drawn in 3D: a lit primitive or model scaled by the object's transform, or a height
// grid.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

enum class Primitive { Box = 0, Sphere = 1, Cylinder = 2, Plane = 3, Capsule = 4, Cone = 5, HeightGrid = 6, Model = 7, Blob = 8 };

class MeshRenderer : public Behaviour {
public:
    Primitive primitive = Primitive::Box;
    Color color = Color::white();
    // Shape in the object's own space, before its scale: a unit box/sphere/cylinder by default.
    Vec3 center;
    Vec3 size{1, 1, 1};
    // Glows without light (beacons, arrows) instead of being lit.
    bool unlit = false;
    bool castShadow = true;
    // Water and glass.
    float opacity = 1.0f;
    // When 0 or more: this mesh is that wheel of the VehicleController above it, drawn where
    // the vehicle puts the wheel (suspension, steering, spin) and turned by its own local
    // rotation, instead of at its own placement.
    int vehicleWheel = -1;
    // Scenery that stays where it is: drawn merged with the other static meshes, see-through
    // ones (blobs, or opacity below 1) with the other see-through ones, lit. Height grids,
    // wheels and see-through unlit meshes are drawn on their own.
    bool isStatic = false;

    // Model: the model file under assets/ ("models/jeep_body"), in its own colours times `color`,
    // scaled by `size` and moved by `center`.
    std::string model;

    // HeightGrid: `columns` x `rows` heights, `cellSize` apart, centred on the object.
    //
    // A grid's mesh, and a static mesh's merged copy, are made when first drawn; code that
    // changes the fields above later calls reshape() (a scene or scenario setting them does
    // that itself). Moving the object needs no call.
    int columns = 0;
    int rows = 0;
    float cellSize = 1.0f;
    std::vector<float> heights;
    // HeightGrid, optional: a colour per height (same order), times `color`.
    std::vector<Color> colors;
    // HeightGrid, optional, when `colors` is empty: works the colours out when the grid is
    // first drawn, for colours that cost to make (a grid never shown, or headless, needs none).
    std::function<std::vector<Color>()> paintColors;

    void reshape() { shapeVersion_ = nextShapeVersion(); }
    // Differs between any two shapes of any two meshes, so a drawn mesh can be matched to it.
    unsigned long shapeVersion() const { return shapeVersion_; }

private:
    static unsigned long nextShapeVersion() {
        static unsigned long last = 0;
        return ++last;
    }
    unsigned long shapeVersion_ = nextShapeVersion();
};

}  // namespace eng
