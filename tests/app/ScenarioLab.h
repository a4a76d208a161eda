/*
 * Gives tests one call that runs scenario text in a fresh, known world. runLab registers the probe
 * class, resets its static counter, adds Lab to the engine's scenes through the prepare hook and
 * returns the exit code with the captured output. A script that opens Lab gets the objects of
 * buildLab and reaches ScenarioProbe through its registered fields and operations. The names in
 * registerProbe and buildLab are the ones the scripts spell, so renaming one breaks the scripts
 * that use it.
 */
#pragma once
// A small world for the scenario runner's tests, built from engine parts and one test
// behaviour, so that the runner is checked apart from the game's own classes.
//
// Scene "Lab":
//   Ghost (inactive; Text "boo")
//   Menu/Title (Text "Jeep Trail"), Menu/Play (Button: counts clicks), Menu/Locked (Button,
//   not interactable), Menu/Hold (Button: press and release), Menu/Panel (inactive)/Hidden
//   (Button, Image)
//   Left/Twin and Right/Twin
//   Marker at (1, 2, 3), turned 90 degrees about Y
//   Crate at (0, 10, 0): a Rigidbody without gravity, moving at (5, 0, 0) and spinning
//   Probe (ScenarioProbe: target = Marker, stops = [Menu, Marker])
//   Speaker (AudioSource playing "Horn")

#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Boot.h"
#include "GameRegistration.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/host/HostLink.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenario/ScenarioRunner.h"

// Offers one member of each kind the runner has to read, write or call: numbers, flags, text, an
// optional, a vector, object references, a list, and both instance and static operations.
class ScenarioProbe : public eng::Behaviour {
public:
    // Belongs to the process and not to a scene, so a value set by one scenario would leak into
    // the next without the reset in runLab.
    static inline int shared = 0;

    int clicks = 0;
    int updates = 0;
    float speed = 1.5f;
    bool holding = false;
    bool spaceHeld = false;
    std::string label = "old";
    std::optional<std::string> nick;
    eng::Vec3 offset;
    eng::Ref<eng::GameObject> target;
    std::vector<eng::Ref<eng::GameObject>> stops;

    void update() override {
        // Counts frames, which lets a test check how many frames a time verb really ran.
        ++updates;
        spaceHeld = eng::input().getKey(eng::Key::Space);
    }

    // Returns the new total, not the amount added: from 0, add(2) gives 2 and add(3) then gives 5.
    int add(int n) { return clicks += n; }
    void setLabel(const std::string& s) { label = s; }
    std::string askHost(const std::string& method) {
        return eng::toString(eng::host().call(method, {}, eng::HostResult::String));
    }
    void fail() { throw std::runtime_error("probe failed on purpose"); }
    static int twice(int n) { return 2 * n; }
};

// The exit code starts at -1, a value no test expects, so an unset result cannot look like a pass.
struct ScenarioResult {
    int exitCode = -1;
    std::string output;
};

namespace lab {

inline void registerProbe() {
    // Types are registered once for the whole process, while runLab calls this before each run.
    static bool done = false;
    if (done) return;
    done = true;
    registerGameClasses();
    // The strings are the names scripts use. doubleSpeed has a getter and no setter, which is what
    // makes setting it fail as read-only.
    eng::types()
        .add<ScenarioProbe>("ScenarioProbe")
        .field("clicks", &ScenarioProbe::clicks)
        .field("updates", &ScenarioProbe::updates)
        .field("speed", &ScenarioProbe::speed)
        .field("holding", &ScenarioProbe::holding)
        .field("spaceHeld", &ScenarioProbe::spaceHeld)
        .field("label", &ScenarioProbe::label)
        .field("nick", &ScenarioProbe::nick)
        .field("offset", &ScenarioProbe::offset)
        .field("target", &ScenarioProbe::target)
        .field("stops", &ScenarioProbe::stops)
        .staticField("shared", &ScenarioProbe::shared)
        .property("doubleSpeed", [](const ScenarioProbe& p) { return p.speed * 2; })
        .op("add", &ScenarioProbe::add)
        .op("setLabel", &ScenarioProbe::setLabel)
        .op("askHost", &ScenarioProbe::askHost)
        .op("fail", &ScenarioProbe::fail)
        .staticOp("twice", &ScenarioProbe::twice);
}

inline void buildLab() {
    using eng::createObject;
    // Created first on purpose: its inactive Text precedes Title's in creation order, so a lookup
    // of the first live Text has to pass over it.
    eng::GameObject& ghost = createObject("Ghost");
    ghost.addComponent<eng::Text>().text = "boo";
    ghost.setActive(false);
    eng::GameObject& menu = createObject("Menu");
    createObject("Title", &menu).addComponent<eng::Text>().text = "Jeep Trail";

    eng::GameObject& play = createObject("Play", &menu);
    eng::Button& playButton = play.addComponent<eng::Button>();
    eng::GameObject& locked = createObject("Locked", &menu);
    locked.addComponent<eng::Button>().interactable = false;
    eng::Button& hold = createObject("Hold", &menu).addComponent<eng::Button>();
    eng::GameObject& panel = createObject("Panel", &menu);
    eng::GameObject& hidden = createObject("Hidden", &panel);
    hidden.addComponent<eng::Button>();
    hidden.addComponent<eng::Image>();
    // Hidden itself stays switched on and is inactive through its parent alone, a state the runner
    // reports apart from an object that is switched off.
    panel.setActive(false);

    // Two objects with one bare name: "Twin" is ambiguous, while Left/Twin and Right/Twin are not.
    createObject("Twin", &createObject("Left"));
    createObject("Twin", &createObject("Right"));

    eng::GameObject& marker = createObject("Marker");
    marker.transform().setPosition({1, 2, 3});
    marker.transform().setEulerAngles({0, 90, 0});

    eng::GameObject& crate = createObject("Crate");
    crate.transform().setPosition({0, 10, 0});
    eng::Rigidbody& body = crate.addComponent<eng::Rigidbody>();
    // Without gravity the crate moves by its own velocity alone, so drift after a teleport means
    // that velocity was kept.
    body.setUseGravity(false);
    body.setVelocity({5, 0, 0});
    body.setAngularVelocity({0, 3, 0});

    eng::GameObject& probeObject = createObject("Probe");
    ScenarioProbe& probe = probeObject.addComponent<ScenarioProbe>();
    probe.target = &marker;
    probe.stops = {&menu, &marker};
    // The listeners live on the buttons and may outlast the probe, so they hold a Ref and test it.
    eng::Ref<ScenarioProbe> ref(&probe);
    playButton.onClick.addListener([ref] { if (ref) ref->add(1); });
    hold.onPress.addListener([ref] { if (ref) ref->holding = true; });
    hold.onRelease.addListener([ref] { if (ref) ref->holding = false; });

    auto horn = std::make_shared<eng::AudioClip>();
    horn->name = "Horn";
    horn->path = "Sounds/Horn";
    horn->length = 60;
    eng::AudioSource& speaker = createObject("Speaker").addComponent<eng::AudioSource>();
    speaker.clip = horn;
    speaker.playOnAwake = true;
}

}  // namespace lab

// Runs `text` as the file "lab.scn", with the Lab scene available to `open`.
inline ScenarioResult runLab(const std::string& text, scenario::ScenarioOptions options = {}) {
    lab::registerProbe();
    // Resets the static field, which building the scene anew does not touch.
    ScenarioProbe::shared = 0;
    auto outer = options.prepare;
    // Lab is added before the test's own hook runs, so that hook sees it in the scene table. The
    // hook is copied out first because this assignment replaces it; options is a copy, so the
    // caller's stays as it was.
    options.prepare = [outer](eng::Engine& engine) {
        engine.scenes().add("Lab", lab::buildLab);
        if (outer) outer(engine);
    };
    std::ostringstream out;
    ScenarioResult r;
    r.exitCode = scenario::runScenario(text, "lab.scn", options, out);
    r.output = out.str();
    return r;
}
