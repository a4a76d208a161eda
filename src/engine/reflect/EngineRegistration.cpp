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
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalStack.h"
#include "engine/vehicle/VehicleRegistration.h"

namespace eng {

void registerEngineClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry& t = types();
    t.add<RectTransform>("RectTransform")
        .field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
    t.add<Canvas>("Canvas")
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("sortingOrder", &Canvas::sortingOrder);
    t.add<Text>("Text")
        .field("text", &Text::text)
        .field("color", &Text::color)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("richText", &Text::richText)
        .field("worldSpace", &Text::worldSpace)
        .field("font", &Text::font);
    t.add<Image>("Image")
        .field("sprite", &Image::sprite)
        .field("overrideSprite", &Image::overrideSprite)
        .field("color", &Image::color)
        .field("cornerRadius", &Image::cornerRadius)
        .field("raycastTarget", &Image::raycastTarget);
    t.add<Button>("Button")
        .field("interactable", &Button::interactable)
        .field("onClick", &Button::onClick)
        .field("onPress", &Button::onPress)
        .field("onRelease", &Button::onRelease)
        .field("normalColor", &Button::normalColor)
        .field("pressedColor", &Button::pressedColor)
        .field("disabledColor", &Button::disabledColor)
        .op("click", &Button::click);
    t.add<Slider>("Slider")
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("value", &Slider::value)
        .field("interactable", &Slider::interactable)
        .op("setValue", &Slider::setValue);
    t.add<VerticalStack>("VerticalStack").field("top", &VerticalStack::top).field("spacing", &VerticalStack::spacing);
    t.add<Animator>("Animator")
        .field("updateMode", &Animator::updateMode)
        .property(
            "runtimeAnimatorController",
            [](const Animator& a) { return a.controller() ? a.controller()->path : std::string(); },
            [](Animator& a, const std::string& path) {
                a.setController(path.empty() ? nullptr : loadAnimationController(resources(), path, log()));
                if (!path.empty() && !a.controller()) log().error("Animator: no animation controller " + path);
            })
        .property("currentState", [](const Animator& a) { return a.currentState(); })
        .property("enabled", [](const Animator& a) { return a.enabled(); })
        .op("setBool", &Animator::setBool)
        .op("getBool", &Animator::getBool);
    t.add<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .op("play", &AudioSource::play)
        .op("stop", &AudioSource::stop)
        .op("isPlaying", &AudioSource::isPlaying);
    registerPhysicsClasses();
    registerPhysics2DClasses();
    registerVehicleClasses();
    registerRenderClasses();
}

}  // namespace eng
