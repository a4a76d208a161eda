#pragma once
// A driver who has never seen the level: unlike the drive bot it knows no route and reads
// nothing but the screen: where the current stop stands in the chase camera's view, which way
// the arrow points when the stop is out of view, the distance and the clock on the HUD, and
// how fast the scenery goes by. It sees each of these a quarter of a second late, presses the
// keys for a tenth of a second at the least, never skips a stretch and never watches a video.
// Used by the test and benchmark that read the levels' difficulty curve.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "jeep/KVRT_GameplayJeep.h"
#include "jeep/KVRT_StopHandlerScript.h"

struct JeepNewcomerResult {
    bool finished = false;
    float timeLeft = 0;  // share of the level's limit left on the clock at the end
    int cameraInsideFrames = 0;
    float gameSeconds = 0;
    bool inWater = false;  // the level ended in the water, not at the clock
};

class JeepNewcomerBot {
public:
    static constexpr double kReaction = 0.25;  // seconds between seeing and acting
    static constexpr double kShortestPress = 0.1;

    // `frame` runs one engine frame of `dt` real seconds.
    // `firstLook` delays the first decision by that many seconds, so that runs of the same level
    // meet it at other moments.
    template <class Mode, class FrameFn>
    static JeepNewcomerResult play(eng::Engine& engine, int level, double dt, FrameFn frame, double firstLook = 0) {
        JeepNewcomerResult result;
        eng::World& world = engine.world();
        auto* controller = world.findObjectOfType<N904::KVRT_GameplayJeep<Mode>>();
        auto find = [&](const std::string& path) -> eng::GameObject* { return world.findByPath(path, true); };
        auto textAt = [&](const std::string& path) -> eng::Text* {
            eng::GameObject* o = find(path);
            return o ? o->getComponent<eng::Text>() : nullptr;
        };
        auto click = [&](const std::string& path) {
            eng::GameObject* o = find(path);
            auto* b = o && o->activeInHierarchy() ? o->getComponent<eng::Button>() : nullptr;
            return b && b->click();
        };
        // Reads the tutorial through, page by page, then takes the objective.
        for (int guard = 0; guard < 20 && click("Canvas/TutorialDialogue/NextButton"); ++guard) frame(dt);
        click("Canvas/ObjectiveDialogue/OkButton");
        frame(dt);

        eng::GameObject* route = find("Levels/Level" + std::to_string(level + 1) + "/Route");
        auto* stops = route ? route->getComponent<N904::KVRT_StopHandlerScript<Mode>>() : nullptr;
        auto* camera = world.findObjectOfType<eng::Camera>();
        eng::GameObject* marker = find("ArrowTarget");
        eng::GameObject* arrow = stops && stops->currentVehicle ? find(stops->currentVehicle->name() + "/Arrow") : nullptr;
        eng::Text* distanceText = textAt("Canvas/HUD/StopDistance");
        if (!controller || !stops || !camera || !marker || !arrow) return result;
        const float limit = controller->currentLevelTime;

        Keys keys(engine.input());
        std::deque<Sight> seen;
        std::optional<eng::Vec3> lastEye;
        const double start = engine.time().time();
        double nextDecision = start + firstLook, reverseUntil = -1, detourUntil = -1, lastHeadway = start;
        int bestDistance = 1 << 30;
        bool reverseRight = false, tapOn = false;
        eng::Text* timerText = textAt("Canvas/HUD/TimerText");
        const long maxFrames = static_cast<long>((limit + 10) / dt);
        for (long f = 0; f < maxFrames; ++f) {
            if (stops->LevelCompletePanel && stops->LevelCompletePanel->activeInHierarchy()) {
                result.finished = true;
                break;
            }
            if (controller->Levelfail && controller->Levelfail->activeInHierarchy()) {
                result.inWater = controller->currentLevelTime >= 0;
                break;
            }
            const double now = engine.time().time();

            // What the screen shows this frame.
            Sight s;
            s.at = now;
            const eng::Vec3 p = camera->viewportPoint(marker->transform().position() + eng::Vec3{0, 2, 0}, kAspect);
            s.stopInView = p.z > 0 && p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1;
            s.stopAcross = static_cast<float>((p.x - 0.5) * 2);
            s.arrowAngle = flatAngle(camera->transform().forward(), arrow->transform().forward());
            s.distance = distanceText ? std::atoi(distanceText->text.c_str()) : 0;
            s.clockSeconds = timerText ? clockOf(timerText->text) : 0;
            const eng::Vec3 eye = camera->transform().position();
            s.speed = lastEye && dt > 0 ? (eye - *lastEye).length() / static_cast<float>(dt) : 0;
            lastEye = eye;
            seen.push_back(s);
            if (camera->insideScenery()) ++result.cameraInsideFrames;

            // What was seen a reaction time ago decides the keys.
            while (seen.size() > 1 && seen[1].at <= now - kReaction) seen.pop_front();
            const Sight& view = seen.front();
            if (view.at <= now - kReaction && now >= nextDecision) {
                nextDecision = now + kShortestPress;
                // Nearer, or the HUD's distance jumped up: the stop was reached and the next shown.
                if (view.distance < bestDistance - 2 || view.distance > bestDistance + 15) {
                    bestDistance = view.distance;
                    lastHeadway = now;
                }
                // No nearer for a while and hardly moving: something is in the way. Back away
                // turning, then go round it on that side for a while before heading for the
                // stop again; the next time, try the other side.
                if (now < reverseUntil) {
                    keys.want(-1, reverseRight ? 1 : -1, now);
                } else if (now - lastHeadway > 2.5 && view.speed < 2.0f) {
                    reverseUntil = now + 1.6;
                    reverseRight = !reverseRight;
                    detourUntil = reverseUntil + 2.0;
                    lastHeadway = detourUntil;
                    keys.want(-1, reverseRight ? 1 : -1, now);
                } else {
                    // Backing out turning right swings the nose left: the way round is left.
                    const float detour = now < detourUntil ? (reverseRight ? -45.0f : 45.0f) : 0.0f;
                    const float error = headingError(view) + detour;
                    const float turn = std::abs(error);
                    int steer = 0;
                    if (turn > 25) steer = error > 0 ? 1 : -1;
                    // Small corrections as taps: on for one decision, off for the next.
                    else if (turn > 7) steer = tapOn ? (error > 0 ? 1 : -1) : 0;
                    tapOn = !tapOn;
                    // Off the gas in a sharp turn at speed, and when the stop is near and the car
                    // is quick; otherwise flat out, and flat out anyway when the clock runs low.
                    int throttle = 1;
                    const bool hurry = view.clockSeconds < 15;
                    if (!hurry && turn > 55 && view.speed > 7) throttle = 0;
                    if (!hurry && view.distance < 14 && view.speed > 12) throttle = 0;
                    // Braking for the stop when coming in fast, not knowing which way the
                    // next one lies.
                    if (view.distance < 22 && view.speed > 16) throttle = -1;
                    keys.want(throttle, steer, now);
                }
            }
            if (std::getenv("JEEP_BOT_TRACE") && f % 15 == 0) {
                const eng::Vec3 at = stops->currentVehicle->transform().position();
                std::printf("t=%.1f stop=%d at=(%.1f %.1f) up=%.2f dist=%d inview=%d err=%.0f speed=%.1f\n", now - start,
                            stops->currentIndex, at.x, at.z, stops->currentVehicle->transform().up().y, view.distance, view.stopInView, headingError(view), view.speed);
            }
            frame(dt);
        }
        keys.want(0, 0, 1e9);
        frame(dt);
        result.gameSeconds = static_cast<float>(engine.time().time() - start);
        if (result.finished && limit > 0) result.timeLeft = std::max(controller->currentLevelTime, 0.0f) / limit;
        return result;
    }

private:
    static constexpr float kAspect = 16.0f / 9.0f;
    static constexpr float kHalfViewDegrees = 45.8f;  // half the width of a 60-degree-high 16:9 view

    struct Sight {
        double at = 0;
        bool stopInView = false;
        float stopAcross = 0;   // -1 at the left edge to 1 at the right edge
        float arrowAngle = 0;   // degrees right of the view's heading
        int distance = 0;       // the HUD's metres
        int clockSeconds = 0;   // the HUD's clock
        float speed = 0;        // metres per second the view moves
    };

    // Degrees from the view's heading to where the player wants to go, right positive.
    static float headingError(const Sight& s) {
        return s.stopInView ? s.stopAcross * kHalfViewDegrees : s.arrowAngle;
    }

    // "mm:ss" as seconds.
    static int clockOf(const std::string& text) {
        const auto colon = text.find(':');
        if (colon == std::string::npos) return 0;
        return std::atoi(text.substr(0, colon).c_str()) * 60 + std::atoi(text.substr(colon + 1).c_str());
    }

    static float flatAngle(eng::Vec3 from, eng::Vec3 to) {
        from.y = 0;
        to.y = 0;
        if (from.length() < 1e-4f || to.length() < 1e-4f) return 0;
        from = from.normalized();
        to = to.normalized();
        return std::atan2(eng::cross(from, to).y, eng::dot(from, to)) * eng::kRadToDeg;
    }

    // The arrow keys, each kept down or up for at least the shortest press.
    class Keys {
    public:
        explicit Keys(eng::Input& input) : input_(input) {}
        void want(int throttle, int steer, double now) {
            set(eng::Key::Up, throttle > 0, now);
            set(eng::Key::Down, throttle < 0, now);
            set(eng::Key::Right, steer > 0, now);
            set(eng::Key::Left, steer < 0, now);
        }

    private:
        void set(eng::Key k, bool down, double now) {
            const int i = static_cast<int>(k);
            if (held_[i] == down || now - since_[i] < kShortestPress - 1e-9) return;
            held_[i] = down;
            since_[i] = now;
            input_.queueKey(k, down);
        }
        eng::Input& input_;
        bool held_[static_cast<int>(eng::Key::Count)] = {};
        double since_[static_cast<int>(eng::Key::Count)] = {};
    };

};
