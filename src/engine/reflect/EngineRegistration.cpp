/*
 * Fills the registry that types() returns with the engine's UI, animation and audio classes, then
 * has the physics, vehicle and render modules add theirs. Each class is one chained statement: add
 * opens the entry, and the field, property and op calls after it attach members to that entry. The
 * work is done once per process, and later calls return at once.
 */
#include "engine/reflect/EngineRegistration.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2DRegistration.h"
#include "engine/physics3d/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalStack.h"
#include "engine/vehicle/VehicleRegistration.h"

namespace eng {

void registerEngineClasses() {
    // A plain bool with no lock, so the first call has to finish before another thread may call
    // this.
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call made from within one of the registrations below would
    // return instead of adding the types twice.
    done = true;
    TypeRegistry& t = types();
    t.add(REFLECTED_TYPE(RectTransform))
        .field(REFLECTED(RectTransform, anchorMin))
        .field(REFLECTED(RectTransform, anchorMax))
        .field(REFLECTED(RectTransform, pivot))
        .field(REFLECTED(RectTransform, anchoredPosition))
        .field(REFLECTED(RectTransform, sizeDelta));
    t.add(REFLECTED_TYPE(Canvas))
        .field(REFLECTED(Canvas, referenceResolution))
        .field(REFLECTED(Canvas, matchWidthOrHeight))
        .field(REFLECTED(Canvas, sortingOrder))
        .field(REFLECTED(Canvas, worldAnchored));
    t.add(REFLECTED_TYPE(Text))
        .field(REFLECTED(Text, text))
        .field(REFLECTED(Text, color))
        .field(REFLECTED(Text, fontSize))
        .field(REFLECTED(Text, alignment))
        .field(REFLECTED(Text, richText))
        .field(REFLECTED(Text, worldSpace))
        .field(REFLECTED(Text, font));
    // The settings are fields, while fit is registered as an op, as are the other members in this
    // function that are called rather than stored.
    t.add(REFLECTED_TYPE(TextBox))
        .field(REFLECTED(TextBox, text))
        .field(REFLECTED(TextBox, padding))
        .field(REFLECTED(TextBox, minSize))
        .field(REFLECTED(TextBox, maxWidth))
        .field(REFLECTED(TextBox, maxHeight))
        .field(REFLECTED(TextBox, shrinkToFit))
        .field(REFLECTED(TextBox, minFontSize))
        .op(REFLECTED(TextBox, fit));
    t.add(REFLECTED_TYPE(Image))
        .field(REFLECTED(Image, sprite))
        .field(REFLECTED(Image, overrideSprite))
        .field(REFLECTED(Image, color))
        .field(REFLECTED(Image, cornerRadius))
        .field(REFLECTED(Image, raycastTarget));
    // The three event members are registered as fields in the same way as the colours; only click
    // is an op.
    t.add(REFLECTED_TYPE(Button))
        .field(REFLECTED(Button, interactable))
        .field(REFLECTED(Button, onClick))
        .field(REFLECTED(Button, onPress))
        .field(REFLECTED(Button, onRelease))
        .field(REFLECTED(Button, normalColor))
        .field(REFLECTED(Button, pressedColor))
        .field(REFLECTED(Button, disabledColor))
        .op(REFLECTED(Button, click));
    // The value appears twice on purpose of access: as the field itself and through the setValue
    // op.
    t.add(REFLECTED_TYPE(Slider))
        .field(REFLECTED(Slider, minValue))
        .field(REFLECTED(Slider, maxValue))
        .field(REFLECTED(Slider, value))
        .field(REFLECTED(Slider, interactable))
        .op(REFLECTED(Slider, setValue));
    t.add(REFLECTED_TYPE(VerticalStack)).field(REFLECTED(VerticalStack, top)).field(REFLECTED(VerticalStack, spacing));
    // The controller, current state and enabled flag are read through methods, so they are
    // properties with lambdas instead of fields. The controller has a getter and a setter and is
    // exchanged as its path, with an empty string for none; the other two are given a getter only.
    t.add(REFLECTED_TYPE(Animator))
        .field(REFLECTED(Animator, updateMode))
        .property(
            "runtimeAnimatorController",
            [](const Animator& a) { return a.controller() ? a.controller()->path : std::string(); },
            [](Animator& a, const std::string& path) {
                // An empty path clears the controller without trying to load anything. That
                // matches the getter, so writing back an empty string that was read leaves the
                // animator without a controller.
                a.setController(path.empty() ? nullptr : loadAnimationController(resources(), path, log()));
                // Checked after the assignment, so a path that gave no controller is logged, while
                // a deliberate clear stays silent.
                if (!path.empty() && !a.controller()) log().error("Animator: no animation controller " + path);
            })
        .property("currentState", [](const Animator& a) { return a.currentState(); })
        .property("enabled", [](const Animator& a) { return a.enabled(); })
        .op(REFLECTED(Animator, setBool))
        .op(REFLECTED(Animator, getBool));
    t.add(REFLECTED_TYPE(AudioSource))
        .field(REFLECTED(AudioSource, clip))
        .field(REFLECTED(AudioSource, volume))
        .field(REFLECTED(AudioSource, loop))
        .field(REFLECTED(AudioSource, playOnAwake))
        .op(REFLECTED(AudioSource, play))
        .op(REFLECTED(AudioSource, stop))
        .op(REFLECTED(AudioSource, isPlaying));
    // These run under the same guard as the types above, so this function calls each of them once.
    registerPhysicsClasses();
    registerPhysics2DClasses();
    registerVehicleClasses();
    registerRenderClasses();
}

}  // namespace eng
