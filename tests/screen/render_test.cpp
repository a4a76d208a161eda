// What the renderer puts on screen: a small scene drawn into a 1280x720 window and read back.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Mat4.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRaster.h"
#include "engine/render/TextureAtlas.h"
#include "engine/ui/UiLayout.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/window/Window.h"
#include "shared/ButtonScaleEff.h"
#include "support/EngineFixture.h"

// An engine drawing into a real window (under Xvfb or SDL's offscreen driver) at 1280x720;
// the tests skip when no window can be opened.
class RenderFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs one frame and reads what it drew.
    eng::PixelImage draw();
    // A canvas object at the reference resolution, and a UI child of `parent`.
    eng::GameObject& canvas();
    eng::GameObject& uiElement(eng::GameObject& parent, eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size);

    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::GlRenderer> renderer;

private:
    int shots_ = 0;
};

// How much two colours differ, 0..3.
float colourDistance(eng::Color a, eng::Color b);
// The share of pixels in the rectangle (top-left origin) that differ from `background`.
float coverage(const eng::PixelImage& img, int x, int y, int w, int h, eng::Color background, float tolerance = 0.15f);

void RenderFixture::SetUp() {
    // Without a display, SDL's offscreen driver draws through EGL just the same.
    const char* display = std::getenv("DISPLAY");
    if ((!display || !*display) && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    eng::WindowOptions options;
    options.vsync = false;
    window = eng::Window::open(options, engine->log());
    if (!window) GTEST_SKIP() << "no window can be opened here: " << engine->log().lines().back().text;
    renderer = eng::GlRenderer::open(*engine, *window);
    ASSERT_NE(renderer, nullptr) << engine->log().lines().back().text;
    engine->setRenderer(renderer.get());
}

void RenderFixture::TearDown() {
    if (engine) engine->setRenderer(nullptr);
    renderer.reset();
    // Objects go before the window's context, while GL can still free what they hold.
    engine.reset();
    window.reset();
}

eng::PixelImage RenderFixture::draw() {
    engine->frame(kFrame);
    eng::PixelImage img = window->readPixels();
    // For a look at what a test saw: TRAILBLADE_TEST_SHOTS=DIR keeps each frame as a PNG.
    if (const char* dir = std::getenv("TRAILBLADE_TEST_SHOTS"); dir && *dir) {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        std::string error;
        window->saveScreenshot(std::string(dir) + "/" + name + "." + std::to_string(shots_++) + ".png", error);
    }
    window->present();
    return img;
}

eng::GameObject& RenderFixture::canvas() {
    eng::GameObject& o = engine->world().create("Canvas");
    o.addComponent<eng::Canvas>();
    return o;
}

eng::GameObject& RenderFixture::uiElement(eng::GameObject& parent, eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size) {
    eng::GameObject& o = engine->world().create("Element", &parent);
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return o;
}

float colourDistance(eng::Color a, eng::Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

float coverage(const eng::PixelImage& img, int x, int y, int w, int h, eng::Color background, float tolerance) {
    int differ = 0, total = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            if (i < 0 || j < 0 || i >= img.width || j >= img.height) continue;
            ++total;
            if (colourDistance(img.at(i, j), background) > tolerance) ++differ;
        }
    return total ? float(differ) / float(total) : 0;
}

using namespace eng;

// Not blank: no colour covers nearly all of the picture, and there is text or shading to see.
void expectNotBlank(const PixelImage& img) {
    std::map<unsigned, int> counts;
    for (std::size_t i = 0; i < img.rgba.size(); i += 4 * 7)
        ++counts[unsigned(img.rgba[i]) << 16 | unsigned(img.rgba[i + 1]) << 8 | img.rgba[i + 2]];
    int most = 0;
    for (const auto& [colour, n] : counts) most = std::max(most, n);
    const int samples = int(img.rgba.size() / (4 * 7));
    EXPECT_LT(most, samples * 95 / 100);
    EXPECT_GT(counts.size(), 50u);
}

namespace {

const Color kSky{0.53f, 0.75f, 0.93f, 1};
const Color kEmpty{0.12f, 0.13f, 0.15f, 1};  // the window with no camera

Camera& lookingForward(World& world, Vec3 position) {
    GameObject& o = world.create("Camera");
    o.transform().setPosition(position);
    auto& c = o.addComponent<Camera>();
    c.background = kSky;
    return c;
}

MeshRenderer& mesh(World& world, Primitive p, Vec3 position, Vec3 size, Color color) {
    GameObject& o = world.create("Mesh");
    o.transform().setPosition(position);
    auto& m = o.addComponent<MeshRenderer>();
    m.primitive = p;
    m.size = size;
    m.color = color;
    return m;
}

}  // namespace

using Render3D = RenderFixture;

TEST_F(Render3D, LitPrimitivesShowTheirColourAndTheSkyAroundThem) {
    World& w = engine->world();
    lookingForward(w, {0, 1, -6});
    w.create("Sun").addComponent<Light>();
    w.find("Sun")->transform().setEulerAngles({50, 30, 0});
    mesh(w, Primitive::Box, {-2.5f, 1, 0}, {1.5f, 1.5f, 1.5f}, {0.9f, 0.1f, 0.1f});
    mesh(w, Primitive::Sphere, {0, 1, 0}, {1.5f, 1.5f, 1.5f}, {0.1f, 0.8f, 0.1f});
    mesh(w, Primitive::Cylinder, {2.5f, 1, 0}, {1.5f, 1.5f, 1.5f}, {0.1f, 0.2f, 0.9f});
    const PixelImage img = draw();
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);
    EXPECT_LT(colourDistance(img.at(5, 5), kSky), 0.03f);
    // Left to right: red box, green sphere, blue cylinder, each lit but keeping its hue.
    struct Probe { int x; int channel; };
    for (Probe p : {Probe{640 - 300, 0}, Probe{640, 1}, Probe{640 + 300, 2}}) {
        const Color c = img.at(p.x, 360);
        const float v[3] = {c.r, c.g, c.b};
        for (int k = 0; k < 3; ++k) {
            if (k == p.channel) continue;
            EXPECT_GT(v[p.channel], v[k] + 0.2f) << "at x " << p.x;
        }
    }
}

TEST_F(Render3D, StaticSceneryIsDrawnMergedAsItWouldBeAloneAndFollowsAMove) {
    World& w = engine->world();
    lookingForward(w, {0, 1, -6});
    w.create("Sun").addComponent<Light>();
    w.find("Sun")->transform().setEulerAngles({50, 30, 0});
    MeshRenderer& box = mesh(w, Primitive::Box, {-2.5f, 1, 0}, {1.5f, 1.5f, 1.5f}, {0.9f, 0.1f, 0.1f});
    MeshRenderer& cone = mesh(w, Primitive::Cone, {0, 1, 0}, {1.5f, 1.5f, 1.5f}, {0.1f, 0.8f, 0.1f});
    cone.transform().setEulerAngles({0, 30, 180});  // turned and upside down
    MeshRenderer& glow = mesh(w, Primitive::Sphere, {2.5f, 1, 0}, {1.5f, 0.75f, 1.5f}, {0.1f, 0.2f, 0.9f});
    glow.unlit = true;
    const PixelImage alone = draw();
    EXPECT_EQ(renderer->stats().meshCalls, 3);

    for (MeshRenderer* m : {&box, &cone, &glow}) m->isStatic = true;
    const PixelImage merged = draw();
    EXPECT_EQ(renderer->stats().meshCalls, 2);  // one lit, one unlit
    for (int y = 0; y < merged.height; y += 4)
        for (int x = 0; x < merged.width; x += 4)
            ASSERT_LT(colourDistance(merged.at(x, y), alone.at(x, y)), 0.02f) << "at " << x << ", " << y;

    box.transform().setPosition({-2.5f, 3.5f, 0});
    const PixelImage moved = draw();
    EXPECT_GT(colourDistance(moved.at(640 - 300, 360), alone.at(640 - 300, 360)), 0.2f);
    EXPECT_LT(colourDistance(moved.at(640 - 300, 360), kSky), 0.03f);
}

TEST_F(Render3D, FogFadesFarThingsIntoTheSky) {
    struct Case { float z; bool hidden; };
    for (Case c : {Case{20, false}, Case{200, true}}) {
        World& w = engine->world();
        for (GameObject* o : w.objects()) w.destroy(*o);
        Camera& cam = lookingForward(w, {0, 0, 0});
        cam.fogStart = 30;
        cam.fogEnd = 120;
        mesh(w, Primitive::Box, {0, 0, c.z}, {c.z, c.z, 1}, {0.1f, 0.1f, 0.1f}).unlit = true;
        const float d = colourDistance(draw().at(640, 360), kSky);
        if (c.hidden) {
            EXPECT_LT(d, 0.05f) << "z " << c.z;
        } else {
            EXPECT_GT(d, 0.5f) << "z " << c.z;
        }
    }
}

TEST_F(Render3D, WaterShowsWhatLiesBelowIt) {
    World& w = engine->world();
    GameObject& camObject = w.create("Camera");
    camObject.transform().setPosition({0, 6, 0});
    camObject.transform().setEulerAngles({90, 0, 0});  // straight down
    camObject.addComponent<Camera>().background = kSky;
    mesh(w, Primitive::Box, {0, 0, 0}, {2, 1, 2}, {1, 0, 0}).unlit = true;
    MeshRenderer& water = mesh(w, Primitive::Plane, {0, 1, 0}, {40, 1, 40}, {0, 0.3f, 1});
    water.unlit = true;
    water.opacity = 0.5f;
    const PixelImage img = draw();
    const Color over = img.at(640, 360), beside = img.at(100, 100);
    EXPECT_GT(over.r, 0.35f);
    EXPECT_GT(over.b, 0.35f);
    EXPECT_LT(beside.r, 0.4f);
    EXPECT_GT(beside.b, 0.8f);
}

TEST_F(Render3D, HeightGridIsDrawnFromItsHeights) {
    World& w = engine->world();
    GameObject& camObject = w.create("Camera");
    camObject.transform().setPosition({0, 30, 0});
    camObject.transform().setEulerAngles({90, 0, 0});
    camObject.addComponent<Camera>().background = kSky;
    MeshRenderer& grid = mesh(w, Primitive::HeightGrid, {0, 0, 0}, {1, 1, 1}, {0.4f, 0.6f, 0.2f});
    grid.columns = 11;
    grid.rows = 11;
    grid.cellSize = 1;
    grid.heights.assign(121, 0.0f);
    grid.heights[60] = 3;  // a bump in the middle
    const PixelImage img = draw();
    // The grid covers the centre (10 x 10 units); the sky shows at the edges.
    EXPECT_GT(colourDistance(img.at(640, 360), kSky), 0.3f);
    EXPECT_LT(colourDistance(img.at(20, 360), kSky), 0.03f);
}

TEST_F(Render3D, WheelMeshesAreDrawnWhereTheVehiclePutsThem) {
    World& w = engine->world();
    GameObject& camObject = w.create("Camera");
    camObject.transform().setPosition({0, 10, 0});
    camObject.transform().setEulerAngles({90, 0, 0});  // down, with +Z up the screen
    camObject.addComponent<Camera>().background = kSky;
    GameObject& car = w.create("Car");
    auto& drive = car.addComponent<VehicleController>();
    GameObject& wheel = w.create("WheelFL", &car);
    wheel.transform().setLocalPosition({5, 0, 0});  // its own place: far right
    wheel.transform().setLocalEulerAngles({0, 0, 90});
    MeshRenderer& m = wheel.addComponent<MeshRenderer>();
    m.primitive = Primitive::Cylinder;
    m.color = {1, 0, 0, 1};
    m.unlit = true;
    m.size = {0.9f, 0.35f, 0.9f};
    m.vehicleWheel = 0;
    const PixelImage img = draw();
    // The front left wheel: left of the centre and up the screen; nothing at the mesh's own place.
    const Vec3 at = drive.wheelPose(0).position;
    ASSERT_LT(at.x, 0);
    ASSERT_GT(at.z, 0);
    const float pixelsPerUnit = 360.0f / (std::tan(30 * kDegToRad) * (10 - at.y));
    const int x = int(640 + at.x * pixelsPerUnit), y = int(360 - at.z * pixelsPerUnit);
    EXPECT_GT(coverage(img, x - 4, y - 4, 8, 8, kSky), 0.9f);
    EXPECT_LT(coverage(img, 640 + int(5 * pixelsPerUnit) - 10, 350, 20, 20, kSky), 0.01f);
}

using Render2D = RenderFixture;

TEST_F(Render2D, SpritesFlipTintAndSortByOrder) {
    World& w = engine->world();
    Camera& cam = lookingForward(w, {0, 0, -10});
    cam.orthographic = true;
    cam.background = kEmpty;
    SpriteRef arrow = engine->resources().loadSprite("sprites/icons/arrow_left");
    ASSERT_TRUE(arrow);
    GameObject& o = w.create("Arrow");
    o.transform().setLocalScale({3, 3, 1});
    auto& s = o.addComponent<SpriteRenderer>();
    s.sprite = arrow;
    s.color = {1, 0.2f, 0.2f, 1};
    // The chevron points left: its bright pixels lie further right once flipped.
    double centroid[2] = {};
    for (bool flip : {false, true}) {
        s.flipX = flip;
        const PixelImage img = draw();
        double sum = 0, n = 0;
        for (int y = 160; y < 560; ++y)
            for (int x = 400; x < 880; ++x) {
                const Color c = img.at(x, y);
                if (c.r > 0.8f) {
                    EXPECT_LT(c.g, 0.4f);  // tinted
                    sum += x;
                    n += 1;
                }
            }
        ASSERT_GT(n, 100);
        centroid[flip] = sum / n;
    }
    EXPECT_GT(centroid[1], centroid[0] + 10);
}

TEST_F(Render2D, HigherSortingOrderDrawsOnTop) {
    World& w = engine->world();
    Camera& cam = lookingForward(w, {0, 0, -10});
    cam.orthographic = true;
    auto put = [&](const char* path, int order) -> SpriteRenderer& {
        auto& s = w.create(path).addComponent<SpriteRenderer>();
        s.sprite = engine->resources().loadSprite(path);
        s.sortingOrder = order;
        return s;
    };
    SpriteRenderer& coin = put("sprites/icons/coin", 0);
    SpriteRenderer& block = put("sprites/sword/block", 1);
    const Color coinYellow{1, 0.82f, 0.4f, 1};
    EXPECT_GT(colourDistance(draw().at(630, 350), coinYellow), 0.4f);
    coin.sortingOrder = 2;
    (void)block;
    EXPECT_LT(colourDistance(draw().at(630, 350), coinYellow), 0.2f);
}

using RenderUi = RenderFixture;

TEST_F(RenderUi, AnchoredButtonIsDrawnInsideItsRectangle) {
    GameObject& root = canvas();
    // Bottom right corner, 200 px in from the right, 100 px up: x 960..1200, y 580..660 from the top.
    GameObject& b = uiElement(root, {1, 0}, {-200, 100}, {240, 80});
    b.addComponent<Image>().sprite = engine->resources().loadSprite("sprites/ui/button_primary");
    b.addComponent<Button>();
    const PixelImage img = draw();
    EXPECT_GT(coverage(img, 970, 590, 220, 60, kEmpty), 0.95f);
    EXPECT_LT(coverage(img, 700, 560, 240, 120, kEmpty), 0.01f);
    EXPECT_LT(coverage(img, 960, 470, 240, 100, kEmpty), 0.01f);
}

TEST_F(RenderUi, ButtonLooksFollowItsState) {
    GameObject& root = canvas();
    GameObject& o = uiElement(root, {0.5f, 0.5f}, {0, 0}, {300, 100});
    o.addComponent<Image>().color = {0.2f, 0.8f, 0.9f, 1};
    Button& b = o.addComponent<Button>();
    const Color normal = draw().at(640, 360);
    b.pointerDown();
    const Color pressed = draw().at(640, 360);
    b.pointerUp();
    b.interactable = false;
    const Color disabled = draw().at(640, 360);
    EXPECT_GT(normal.g, pressed.g + 0.1f);
    EXPECT_LT(colourDistance(disabled, kEmpty), colourDistance(normal, kEmpty) - 0.3f);
    o.setActive(false);
    EXPECT_LT(colourDistance(draw().at(640, 360), kEmpty), 0.02f);
}

TEST_F(RenderUi, ChineseAndTaggedTextIsDrawnInItsRectangle) {
    GameObject& root = canvas();
    GameObject& t = uiElement(root, {0.5f, 0.5f}, {0, 100}, {600, 80});  // y 220..300 from the top
    Text& text = t.addComponent<Text>();
    text.text = "开始游戏 Start";
    text.fontSize = 48;
    GameObject& tagged = uiElement(root, {0.5f, 0.5f}, {0, -100}, {600, 80});  // y 420..500
    Text& colourful = tagged.addComponent<Text>();
    colourful.text = "<color=#ff2020>红色</color><color=#20ff20>绿色</color>";
    colourful.fontSize = 48;
    const PixelImage img = draw();
    EXPECT_GT(coverage(img, 340, 220, 600, 80, kEmpty), 0.05f);
    EXPECT_LT(coverage(img, 0, 0, 1280, 200, kEmpty), 0.001f);
    EXPECT_LT(coverage(img, 0, 320, 1280, 80, kEmpty), 0.001f);
    // Red glyphs on the left half of the tagged line, green ones on the right.
    int red = 0, green = 0;
    for (int y = 420; y < 500; ++y)
        for (int x = 340; x < 940; ++x) {
            const Color c = img.at(x, y);
            if (c.r > 0.6f && c.g < 0.3f) red += x < 640 ? 1 : -1000;
            if (c.g > 0.6f && c.r < 0.3f) green += x >= 640 ? 1 : -1000;
        }
    EXPECT_GT(red, 50);
    EXPECT_GT(green, 50);
}

TEST_F(RenderUi, PanelImagesAndTextsDrawInOneCallInHierarchyOrder) {
    GameObject& root = canvas();
    uiElement(root, {0.5f, 0.5f}, {0, 0}, {700, 400}).addComponent<Image>().color = {0.1f, 0.2f, 0.5f, 1};
    GameObject& button = uiElement(root, {0.5f, 0.5f}, {-150, 0}, {240, 80});  // x 370..610, y 320..400
    button.addComponent<Image>().sprite = engine->resources().loadSprite("sprites/ui/button_green");
    Text& label = uiElement(root, {0.5f, 0.5f}, {150, 100}, {300, 80}).addComponent<Text>();
    label.text = "开始 Start";
    label.fontSize = 40;
    GameObject& coin = uiElement(root, {0.5f, 0.5f}, {150, -60}, {120, 120});  // x 730..850, y 360..480
    coin.addComponent<Image>().sprite = engine->resources().loadSprite("sprites/icons/coin");
    // Drawn after the coin, in the same call: it still covers the coin's left half.
    uiElement(root, {0.5f, 0.5f}, {120, -60}, {40, 140}).addComponent<Image>().color = {1, 0, 1, 1};  // x 740..780

    const PixelImage img = draw();
    EXPECT_EQ(renderer->stats().uiCalls, 1);
    const Color panel{0.1f, 0.2f, 0.5f, 1};
    EXPECT_GT(coverage(img, 390, 330, 200, 60, panel), 0.9f) << "the button";
    EXPECT_GT(coverage(img, 640, 220, 300, 80, panel), 0.02f) << "the label";
    EXPECT_GT(coverage(img, 800, 400, 30, 40, panel), 0.5f) << "the coin's right half";
    EXPECT_LT(colourDistance(img.at(760, 420), {1, 0, 1, 1}), 0.05f) << "the bar over the coin";
    EXPECT_LT(colourDistance(img.at(300, 200), panel), 0.05f);

    // An image too large for an atlas page keeps a texture of its own: a call between the
    // quads before it and those after it.
    uiElement(root, {0.5f, 0.5f}, {0, 180}, {1250, 340}).addComponent<Image>().sprite =
        engine->resources().loadSprite("sprites/ui/button_primary");  // y 10..350
    uiElement(root, {0.5f, 0.5f}, {-500, -300}, {80, 80}).addComponent<Image>().sprite =
        engine->resources().loadSprite("sprites/icons/coin");  // x 100..180, y 620..700
    const PixelImage withWide = draw();
    EXPECT_EQ(renderer->stats().uiCalls, 3);
    EXPECT_GT(coverage(withWide, 60, 60, 1160, 240, kEmpty), 0.95f);
    EXPECT_GT(coverage(withWide, 120, 640, 40, 40, kEmpty), 0.9f);
    EXPECT_LT(colourDistance(withWide.at(760, 420), {1, 0, 1, 1}), 0.05f);
}

TEST_F(RenderUi, AtlasPageIsFilledRowByRowThenReusedOnceNoFrameDrawsIt) {
    TextureAtlas atlas(64, 1, 40, 40);
    const std::vector<unsigned char> red(30 * 30 * 4, 200);
    auto first = atlas.place(red.data(), 30, 30, 30 * 4);
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->region.u0, 1.0f / 64);
    EXPECT_FLOAT_EQ(first->region.u1, 31.0f / 64);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(atlas.place(red.data(), 30, 30, 30 * 4)) << i;  // 32 px with its rim: four fit
    EXPECT_FALSE(atlas.place(red.data(), 30, 30, 30 * 4)) << "full, and this frame draws from it";
    EXPECT_FALSE(atlas.place(red.data(), 41, 10, 41 * 4)) << "too wide";
    EXPECT_TRUE(atlas.find(*first));
    atlas.endFrame();
    auto again = atlas.place(red.data(), 30, 30, 30 * 4);
    ASSERT_TRUE(again);
    EXPECT_FALSE(atlas.find(*first)) << "its page was emptied";
    EXPECT_TRUE(atlas.find(*again));
    EXPECT_EQ(atlas.pages(), 1);
}

// The game's own scenes, opened as --scene opens them, after a second of play.
class GameScenes : public RenderFixture, public testing::WithParamInterface<const char*> {};

TEST_P(GameScenes, DrawAWholePicture) {
    bootGame(GetParam());
    if (!engine->scenes().has(GetParam())) GTEST_SKIP() << GetParam() << " is not in this build";
    runFor(1.0);
    const PixelImage img = draw();
    ASSERT_EQ(engine->scenes().activeScene().name, GetParam());
    expectNotBlank(img);
}

INSTANTIATE_TEST_SUITE_P(Render, GameScenes,
                         testing::Values("KVRT_MainMenu", "KVRT_GameplayJeep1", "KVRT_GameplayJeep2"));

// The game's key screens, checked for what their layout puts where. An element is where its
// layout says when hiding it changes the picture inside its rectangle and nowhere around it;
// that holds whatever the art behind it looks like.
class KeyScreens : public RenderFixture {
protected:
    struct Box {
        int x, y, w, h;  // pixels, origin top left
    };
    enum class Fill { Solid, Ink };

    // An object on screen; a missing one fails the test and stands in as an empty object.
    GameObject& object(const std::string& path) {
        GameObject* o = engine->world().find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return o ? *o : engine->world().create("Missing " + path);
    }

    Box boxOf(GameObject& o) const {
        const Vec2 screen = window->drawableSize();
        for (const UiElement& e : layoutUi(engine->world(), screen))
            if (e.object == &o) {
                const Rect& r = e.screen;
                return {int(std::lround(r.x)), int(std::lround(screen.y - r.y - r.height)), int(std::lround(r.width)),
                        int(std::lround(r.height))};
            }
        ADD_FAILURE() << o.name() << " is not laid out";
        return {0, 0, 0, 0};
    }

    // The first menu's play button pulses; two pictures compared for one element need it still.
    void holdThePlayButtonStill() {
        GameObject& play = object("Canvas/MainMenuPanel/PlayButton");
        if (auto* pulse = play.getComponent<ButtonScaleEff>()) {
            pulse->stopAllSequences();
            pulse->setEnabled(false);
        }
        play.transform().setLocalScale(Vec3::one());
    }

    // A sprite or panel covers most of its rectangle; a text leaves ink on part of it.
    void expectDrawnInItsRectangle(const std::string& path, Fill fill) {
        GameObject& o = object(path);
        const Box b = boxOf(o);
        ASSERT_GT(b.w, 0) << path;
        const PixelImage with = draw();
        o.setActive(false);
        const PixelImage without = draw();
        o.setActive(true);
        // Inside, a few pixels in from the edges: antialiased borders and rounded corners
        // are not counted.
        const float inside = changed(with, without, {b.x + 4, b.y + 4, b.w - 8, b.h - 8});
        // A ring from 8 to 24 pixels outside the rectangle, clear of a sprite's soft edge.
        const Box outer{b.x - 24, b.y - 24, b.w + 48, b.h + 48}, inner{b.x - 8, b.y - 8, b.w + 16, b.h + 16};
        const float around = changed(with, without, outer, &inner);
        if (fill == Fill::Solid) {
            EXPECT_GT(inside, 0.6f) << path;
        } else {
            EXPECT_GT(inside, 0.02f) << path;
        }
        EXPECT_LT(around, 0.01f) << path;
    }

private:
    // The share of pixels in `box` (less `hole`) that differ between the two pictures.
    static float changed(const PixelImage& a, const PixelImage& b, Box box, const Box* hole = nullptr) {
        int differ = 0, total = 0;
        for (int y = std::max(0, box.y); y < std::min(a.height, box.y + box.h); ++y)
            for (int x = std::max(0, box.x); x < std::min(a.width, box.x + box.w); ++x) {
                if (hole && x >= hole->x && x < hole->x + hole->w && y >= hole->y && y < hole->y + hole->h) continue;
                ++total;
                if (colourDistance(a.at(x, y), b.at(x, y)) > 0.1f) ++differ;
            }
        return total ? float(differ) / float(total) : 0;
    }
};

TEST_F(KeyScreens, FirstMenuDrawsItsTitleAndButtonsInTheirRectangles) {
    bootGame("KVRT_MainMenu");
    runFor(1.0);
    ASSERT_EQ(engine->scenes().activeScene().name, "KVRT_MainMenu");
    holdThePlayButtonStill();
    expectNotBlank(draw());
    expectDrawnInItsRectangle("Canvas/MainMenuPanel/Title", Fill::Ink);
    expectDrawnInItsRectangle("Canvas/MainMenuPanel/PlayButton", Fill::Solid);
    expectDrawnInItsRectangle("Canvas/MainMenuPanel/PlayButton/Label", Fill::Ink);
    expectDrawnInItsRectangle("Canvas/MainMenuPanel/LockButton", Fill::Solid);
    expectDrawnInItsRectangle("Canvas/MainMenuPanel/LockButton/Icon", Fill::Ink);
    expectDrawnInItsRectangle("Canvas/MainMenuPanel/RateUsButton/Label", Fill::Ink);
}

// The front page on a device: each channel's buttons drawn where the page puts them, the
// column closing the gaps of the hidden ones.
TEST_F(KeyScreens, FrontPageDrawsTheButtonsOfEachChannel) {
    struct Row {
        const char* channel;
        std::vector<std::string> shown;
    };
    const Row rows[] = {
        {"oppo", {"RewardButton", "AgeBadge", "FrontButtons/PrivacyButton", "FrontButtons/ServiceButton",
                  "FrontButtons/MoreGameButton", "FrontButtons/ExitButton"}},
        {"hw", {"RewardButton", "AgeBadge", "FrontButtons/LangButton", "FrontButtons/PrivacyButton",
                "FrontButtons/ExitButton"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.channel);
        engine->setRenderer(nullptr);
        renderer.reset();
        freshEngine({.testMode = false});
        renderer = GlRenderer::open(*engine, *window);
        ASSERT_NE(renderer, nullptr);
        engine->setRenderer(renderer.get());
        engine->app().setPlatform(Platform::Android);
        auto host = std::make_unique<ScriptedHost>();
        host->answer("getChannel", r.channel);
        host->answer("getReward", "true");
        host->answer("getAge", "12");
        engine->host().setApi(std::move(host));
        bootGame("KVRT_MainMenu");
        runFor(1.0);
        ASSERT_EQ(engine->scenes().activeScene().name, "KVRT_MainMenu");
        holdThePlayButtonStill();
        expectNotBlank(draw());
        // Hiding a whole button of the column would move the ones below it: their icons and
        // captions are measured instead.
        for (const std::string& b : r.shown) {
            if (b.rfind("FrontButtons/", 0) != 0) {
                expectDrawnInItsRectangle("Canvas/MainMenuPanel/" + b, Fill::Solid);
                continue;
            }
            expectDrawnInItsRectangle("Canvas/MainMenuPanel/" + b + "/Icon", Fill::Ink);
            expectDrawnInItsRectangle("Canvas/MainMenuPanel/" + b + "/Caption", Fill::Ink);
        }
        expectDrawnInItsRectangle("Canvas/MainMenuPanel/FrontButtons/MusicSwitch/MusicOn/Icon", Fill::Ink);
    }
}

// Chinese glyphs in particular: a font without them would draw nothing, or boxes as wide as
// the letters either side.
TEST_F(KeyScreens, ChineseLabelIsDrawnInItsRectangle) {
    bootGame("KVRT_MainMenu");
    runFor(0.5);
    holdThePlayButtonStill();
    Text* label = object("Canvas/MainMenuPanel/PlayButton/Label").getComponent<Text>();
    ASSERT_TRUE(label);
    label->text = "开始";
    expectDrawnInItsRectangle("Canvas/MainMenuPanel/PlayButton/Label", Fill::Ink);
}

// A level from its objective, through play, to the pause dialog.
TEST_F(KeyScreens, LevelShowsItsObjectiveThenItsHudThenThePauseDialog) {
    // Level 1 has no tutorial: it opens at its objective.
    engine->prefs().setInt("CurrentLevelNumberJeep1", 1);
    bootGame("KVRT_GameplayJeep1");
    if (!engine->scenes().has("KVRT_GameplayJeep1")) GTEST_SKIP() << "the jeep levels are not in this build";
    runFor(1.0);
    ASSERT_EQ(engine->scenes().activeScene().name, "KVRT_GameplayJeep1");
    // Found while shown: a hidden object is not found by its path.
    GameObject& objective = object("Canvas/ObjectiveDialogue");
    ASSERT_TRUE(objective.activeSelf());
    expectNotBlank(draw());
    expectDrawnInItsRectangle("Canvas/ObjectiveDialogue/OkButton", Fill::Solid);
    expectDrawnInItsRectangle("Canvas/ObjectiveDialogue/ObjectiveText", Fill::Ink);

    Button* ok = object("Canvas/ObjectiveDialogue/OkButton").getComponent<Button>();
    ASSERT_TRUE(ok);
    ASSERT_TRUE(ok->click());
    runFor(1.0);
    ASSERT_FALSE(objective.activeSelf());
    expectNotBlank(draw());
    expectDrawnInItsRectangle("Canvas/HUD/PauseButton", Fill::Solid);
    expectDrawnInItsRectangle("Canvas/HUD/TimerText", Fill::Ink);
    expectDrawnInItsRectangle("Canvas/GamePlayControls/ThrottleButton", Fill::Solid);

    Button* pause = object("Canvas/HUD/PauseButton").getComponent<Button>();
    ASSERT_TRUE(pause);
    ASSERT_TRUE(pause->click());
    frames(2);
    ASSERT_TRUE(object("Canvas/PauseDialogue").activeInHierarchy());
    expectNotBlank(draw());
    expectDrawnInItsRectangle("Canvas/PauseDialogue", Fill::Solid);
    expectDrawnInItsRectangle("Canvas/PauseDialogue/ResumeButton", Fill::Solid);
    expectDrawnInItsRectangle("Canvas/PauseDialogue/HomeButton", Fill::Solid);
}

// The same level for a player who reads English: the objective, the HUD and the pause dialog
// in English, each label drawn in its rectangle.
TEST_F(KeyScreens, LevelInEnglishShowsItsHudAndPauseDialogInEnglish) {
    engine->prefs().setString("lang", "en");
    engine->prefs().setInt("CurrentLevelNumberJeep1", 1);
    bootGame("KVRT_GameplayJeep1");
    if (!engine->scenes().has("KVRT_GameplayJeep1")) GTEST_SKIP() << "the jeep levels are not in this build";
    runFor(1.0);
    ASSERT_EQ(engine->scenes().activeScene().name, "KVRT_GameplayJeep1");
    auto shows = [&](const std::string& path) { return object(path).getComponent<Text>()->text; };
    EXPECT_EQ(shows("Canvas/ObjectiveDialogue/Title"), "Objective");
    EXPECT_NE(shows("Canvas/ObjectiveDialogue/ObjectiveText").find("Reach all"), std::string::npos);
    expectDrawnInItsRectangle("Canvas/ObjectiveDialogue/ObjectiveText", Fill::Ink);
    ASSERT_TRUE(object("Canvas/ObjectiveDialogue/OkButton").getComponent<Button>()->click());
    runFor(1.0);
    EXPECT_EQ(shows("Canvas/HUD/PauseButton/Label"), "Pause");
    for (const char* label : {"Canvas/HUD/PauseButton/Label", "Canvas/HUD/GetTimeButton/Label", "Canvas/HUD/SkipButton/Label",
                              "Canvas/HUD/SpeedButton/Label", "Canvas/GamePlayControls/ThrottleButton/Label"})
        expectDrawnInItsRectangle(label, Fill::Ink);
    ASSERT_TRUE(object("Canvas/HUD/PauseButton").getComponent<Button>()->click());
    frames(2);
    EXPECT_EQ(shows("Canvas/PauseDialogue/ResumeButton/Label"), "Resume");
    for (const char* label : {"Canvas/PauseDialogue/Title", "Canvas/PauseDialogue/ResumeButton/Label",
                              "Canvas/PauseDialogue/RestartButton/Label", "Canvas/PauseDialogue/MusicSwitch/MusicOn/Label"})
        expectDrawnInItsRectangle(label, Fill::Ink);
}

// Every dialog of a level, each shown in turn over the level: the dialog, its buttons and
// their labels drawn where their layout puts them, and the driving pads with their pictures.
TEST_F(KeyScreens, LevelDialogsAndPadsDrawTheirButtonsInTheirRectangles) {
    engine->prefs().setInt("CurrentLevelNumberJeep1", 1);
    bootGame("KVRT_GameplayJeep1");
    if (!engine->scenes().has("KVRT_GameplayJeep1")) GTEST_SKIP() << "the jeep levels are not in this build";
    runFor(1.0);
    ASSERT_EQ(engine->scenes().activeScene().name, "KVRT_GameplayJeep1");
    Button* ok = object("Canvas/ObjectiveDialogue/OkButton").getComponent<Button>();
    ASSERT_TRUE(ok);
    ASSERT_TRUE(ok->click());
    runFor(0.5);

    expectDrawnInItsRectangle("Canvas/HUD/GetTimeButton", Fill::Solid);
    expectDrawnInItsRectangle("Canvas/HUD/GetTimeButton/Label", Fill::Ink);
    expectDrawnInItsRectangle("Canvas/HUD/SkipButton", Fill::Solid);
    expectDrawnInItsRectangle("Canvas/HUD/SpeedButton/Icon", Fill::Ink);
    expectDrawnInItsRectangle("Canvas/HUD/PauseButton/Label", Fill::Ink);
    for (const char* pad : {"LeftButton", "RightButton", "BrakeButton", "ThrottleButton"}) {
        const std::string path = std::string("Canvas/GamePlayControls/") + pad;
        expectDrawnInItsRectangle(path, Fill::Solid);
        expectDrawnInItsRectangle(path + "/Icon", Fill::Ink);
        expectDrawnInItsRectangle(path + "/Label", Fill::Ink);
    }

    struct Dialog {
        const char* name;
        std::vector<const char*> buttons;
        bool ownRectangle;  // false when a part of it hangs outside its rectangle
    };
    const Dialog dialogs[] = {
        {"PauseDialogue", {"ResumeButton", "RestartButton", "HomeButton"}, true},
        {"LevelFailPanel", {"RestartButton", "HomeButton", "RespawnOffer/RespawnButton", "RespawnOffer/CloseButton"}, false},
        {"LevelCompletePanel", {"NextLevelButton", "RestartButton", "HomeButton"}, true},
        {"GetRewardPanel", {"WatchButton", "CancelButton"}, true},
        {"SpeedRewardPanel", {"AcceptButton", "DeclineButton"}, true},
        {"TipsPanel", {"CloseButton"}, true},
    };
    eng::Transform& canvasTransform = object("Canvas").transform();
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.name);
        eng::Transform* t = canvasTransform.find(d.name);
        ASSERT_TRUE(t) << d.name;
        GameObject& dialog = t->gameObject();
        dialog.setActive(true);
        frames(1);
        const std::string base = std::string("Canvas/") + d.name;
        if (d.ownRectangle) expectDrawnInItsRectangle(base, Fill::Solid);
        expectDrawnInItsRectangle(base + "/Title", Fill::Ink);
        for (const char* b : d.buttons) {
            expectDrawnInItsRectangle(base + "/" + b, Fill::Solid);
            if (std::string(b) != "RespawnOffer/CloseButton") expectDrawnInItsRectangle(base + "/" + b + "/Label", Fill::Ink);
        }
        dialog.setActive(false);
        frames(1);
    }
}

// The sword game's menu over its course, then play with the sword mid-swing: the controls, the
// form number and the buttons drawn where their layout puts them.
TEST_F(KeyScreens, SwordGameShowsItsMenuThenPlayWithItsControls) {
    bootGame("Main");
    runFor(1.0);
    ASSERT_EQ(engine->scenes().activeScene().name, "Main");
    expectNotBlank(draw());
    // Held still, so that only the element hidden changes the picture.
    engine->time().setTimeScale(0);
    expectDrawnInItsRectangle("Canvas/MenuView/Title", Fill::Ink);
    expectDrawnInItsRectangle("Canvas/MenuView/StartButton", Fill::Solid);
    expectDrawnInItsRectangle("Canvas/MenuView/HomeButton", Fill::Solid);

    Button* start = object("Canvas/MenuView/StartButton").getComponent<Button>();
    ASSERT_TRUE(start);
    engine->time().setTimeScale(1);
    ASSERT_TRUE(start->click());
    runFor(1.0);
    // Walking into the first step with the sword turning.
    for (const char* pad : {"MoveRightButton", "SwordRightButton"})
        ASSERT_TRUE(object(std::string("Canvas/GameView/Controls/") + pad).getComponent<Button>()->pointerDown());
    runFor(0.45);
    expectNotBlank(draw());
    engine->time().setTimeScale(0);
    for (const char* pad : {"MoveLeftButton", "MoveRightButton", "SwordLeftButton", "SwordRightButton"})
        expectDrawnInItsRectangle(std::string("Canvas/GameView/Controls/") + pad, Fill::Solid);
    expectDrawnInItsRectangle("Canvas/GameView/FormPlate/Number", Fill::Ink);
    expectDrawnInItsRectangle("Canvas/GameView/ResetButton", Fill::Solid);
    expectDrawnInItsRectangle("Canvas/GameView/TransferButton", Fill::Solid);

    // Each popup over play, with its title, words and buttons.
    for (const char* popup : {"PausedPopup", "ResultPopup", "TransferPopup"}) {
        SCOPED_TRACE(popup);
        // Hidden objects are not found by path: the popups are reached through the screen.
        for (const char* other : {"PausedPopup", "ResultPopup", "TransferPopup"})
            engine->world().findByPath(std::string("Canvas/") + other, true)->setActive(std::string(other) == popup);
        const std::string dialog = std::string("Canvas/") + popup + "/Dialog";
        expectNotBlank(draw());
        expectDrawnInItsRectangle(dialog + "/Title", Fill::Ink);
        for (Transform* child : object(dialog).transform().children())
            if (child->gameObject().getComponent<Button>())
                expectDrawnInItsRectangle(dialog + "/" + child->gameObject().name(), Fill::Solid);
    }
}

// Every text of the game's screens, hidden dialogs too, fits its rectangle in both languages:
// wrapped to the rectangle's width, its lines stay within its height.
class TextsFit : public RenderFixture, public testing::WithParamInterface<const char*> {};

TEST_P(TextsFit, InBothLanguages) {
    const std::string scene = GetParam();
    // Measured, not drawn: the window only lends its GL context to the text raster.
    engine->setRenderer(nullptr);
    renderer.reset();
    for (const char* language : {"zh", "en"}) {
        SCOPED_TRACE(language);
        freshEngine();
        engine->prefs().setString("lang", language);
        bootGame(scene);
        if (!engine->scenes().has(scene)) GTEST_SKIP() << scene << " is not in this build";
        runFor(0.5);
        ASSERT_EQ(engine->scenes().activeScene().name, scene);
        TextRaster raster(engine->log());
        int checked = 0;
        for (Text* t : engine->world().findObjectsOfType<Text>(true)) {
            if (t->text.empty() || t->worldSpace) continue;
            const Rect r = worldRect(t->gameObject(), {1280, 720});
            const TextureRegion* tex =
                raster.get(t->text, t->richText, t->color, t->fontSize, int(std::ceil(r.width)), t->alignment, t->font.get());
            ASSERT_TRUE(tex) << t->gameObject().path();
            ++checked;
            EXPECT_LE(tex->height, int(std::ceil(r.height)) + 2)
                << t->gameObject().path() << " \"" << t->text << "\" needs " << tex->height << " px of " << r.height;
        }
        EXPECT_GT(checked, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextsFit,
                         testing::Values("KVRT_MainMenu", "KVRT_VehicleSelection", "KVRT_LevelSelectionJeep1",
                                         "KVRT_LevelSelectionJeep2", "KVRT_GameplayJeep1", "KVRT_GameplayJeep2",
                                         "Trials", "1", "Main"));

// A level in play in each mode, seen from the chase camera as a player sees it: the vehicle
// stands out from the ground where the camera puts it, and the dirt track from the grass
// beside it.
class LevelInPlay : public KeyScreens, public testing::WithParamInterface<int> {
protected:
    // Where the level's camera puts a world point: pixels, origin top left.
    Vec2 onScreen(Vec3 world) const {
        const Camera* camera = engine->world().findObjectOfType<Camera>();
        const Vec2 size = window->drawableSize();
        const Transform& t = camera->transform();
        const Mat4 viewProj = Mat4::perspective(camera->fieldOfView, size.x / size.y, camera->nearClip, camera->farClip) *
                              Mat4::view(t.position(), t.rotation());
        const Vec3 ndc = viewProj.transformPoint(world);
        return {(ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y};
    }
    // The screen rectangle round a box of `size` centred on `o`.
    Box boxAround(const GameObject& o, Vec3 size) const {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int k = 0; k < 8; ++k) {
            const Vec3 corner{(k & 1 ? 0.5f : -0.5f) * size.x, (k & 2 ? 0.5f : -0.5f) * size.y,
                              (k & 4 ? 0.5f : -0.5f) * size.z};
            const Vec2 p = onScreen(o.transform().transformPoint(corner));
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    }
    // The height grid's ground under a world point, between its grid points.
    static float heightOf(const MeshRenderer& grid, float x, float z) {
        const Vec3 c = grid.transform().position();
        const float gx = std::clamp((x - c.x) / grid.cellSize + 0.5f * float(grid.columns - 1), 0.0f, float(grid.columns - 2));
        const float gz = std::clamp((z - c.z) / grid.cellSize + 0.5f * float(grid.rows - 1), 0.0f, float(grid.rows - 2));
        const int ix = int(gx), iz = int(gz);
        const float fx = gx - float(ix), fz = gz - float(iz);
        auto h = [&](int i, int k) { return grid.heights[std::size_t(k) * std::size_t(grid.columns) + std::size_t(i)]; };
        return c.y + (h(ix, iz) * (1 - fx) + h(ix + 1, iz) * fx) * (1 - fz) +
               (h(ix, iz + 1) * (1 - fx) + h(ix + 1, iz + 1) * fx) * fz;
    }
    static float changedShare(const PixelImage& a, const PixelImage& b, Box box) {
        int differ = 0, total = 0;
        for (int y = std::max(0, box.y); y < std::min(a.height, box.y + box.h); ++y)
            for (int x = std::max(0, box.x); x < std::min(a.width, box.x + box.w); ++x) {
                ++total;
                if (colourDistance(a.at(x, y), b.at(x, y)) > 0.1f) ++differ;
            }
        return total ? float(differ) / float(total) : 0;
    }
};

TEST_P(LevelInPlay, VehicleIsDrawnWhereTheCameraSeesIt) {
    const int mode = GetParam();
    const std::string scene = "KVRT_GameplayJeep" + std::to_string(mode);
    // Level 1 opens at its objective, with no tutorial over the level.
    engine->prefs().setInt("CurrentLevelNumberJeep" + std::to_string(mode), 1);
    bootGame(scene);
    if (!engine->scenes().has(scene)) GTEST_SKIP() << "the jeep levels are not in this build";
    runFor(1.0);
    ASSERT_EQ(engine->scenes().activeScene().name, scene);
    Button* ok = object("Canvas/ObjectiveDialogue/OkButton").getComponent<Button>();
    ASSERT_TRUE(ok);
    ASSERT_TRUE(ok->click());
    runFor(1.5);
    GameObject& vehicle = object(mode == 1 ? "05_Jeep" : "04_Hammer");
    const PixelImage with = draw();
    expectNotBlank(with);

    std::vector<MeshRenderer*> looks;
    for (Transform* child : vehicle.transform().children())
        if (auto* m = child->gameObject().getComponent<MeshRenderer>(); m && m->enabled() && m->primitive == Primitive::Model)
            looks.push_back(m);
    ASSERT_GE(looks.size(), 5u) << "a body and four wheels, drawn from their models";
    for (MeshRenderer* m : looks) m->setEnabled(false);
    const PixelImage without = draw();
    for (MeshRenderer* m : looks) m->setEnabled(true);
    // The body's box less its top, where the roll bar or roof leaves sky between its bars.
    const Box body = boxAround(vehicle, {1.8f, 0.9f, 3.6f});
    ASSERT_GT(body.w, 60) << "the vehicle is too small on screen to be made out";
    EXPECT_GT(changedShare(with, without, body), 0.6f);
}

// The dirt track, a stretch ahead of the vehicle on the way to the first stop: unlike the
// grass on either side of it.
TEST_P(LevelInPlay, TrackIsDrawnFromTheSpawnTowardsTheFirstStop) {
    const int mode = GetParam();
    const std::string scene = "KVRT_GameplayJeep" + std::to_string(mode);
    engine->prefs().setInt("CurrentLevelNumberJeep" + std::to_string(mode), 1);
    bootGame(scene);
    if (!engine->scenes().has(scene)) GTEST_SKIP() << "the jeep levels are not in this build";
    runFor(1.0);
    Button* ok = object("Canvas/ObjectiveDialogue/OkButton").getComponent<Button>();
    ASSERT_TRUE(ok);
    ASSERT_TRUE(ok->click());
    runFor(1.0);
    const MeshRenderer* ground = object("Levels/Level2/Ground").getComponent<MeshRenderer>();
    ASSERT_TRUE(ground);
    const Vec3 from = object("Levels/Level2/SpawnPoint").transform().position();
    const Vec3 to = object("Levels/Level2/Route/Stop1").transform().position();
    const Vec3 along = Vec3{to.x - from.x, 0, to.z - from.z}.normalized(), across{along.z, 0, -along.x};
    // The vehicle, its arrow and its shadow out of the way of the ground behind them.
    std::vector<MeshRenderer*> vehicleParts;
    std::vector<Transform*> open{&object(mode == 1 ? "05_Jeep" : "04_Hammer").transform()};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        if (auto* m = t->gameObject().getComponent<MeshRenderer>(); m && m->enabled()) vehicleParts.push_back(m);
        for (Transform* child : t->children()) open.push_back(child);
    }
    for (MeshRenderer* m : vehicleParts) m->setEnabled(false);
    const PixelImage img = draw();
    for (MeshRenderer* m : vehicleParts) m->setEnabled(true);
    // The mean colour of a patch of ground round a point beside the way, `side` metres across it.
    auto patch = [&](float side) {
        Vec3 p = from + along * 6.0f + across * side;
        p.y = heightOf(*ground, p.x, p.z);
        const Vec2 at = onScreen(p);
        float r = 0, g = 0, b = 0;
        int n = 0;
        for (int y = int(at.y) - 3; y <= int(at.y) + 3; ++y)
            for (int x = int(at.x) - 3; x <= int(at.x) + 3; ++x) {
                const Color c = img.at(x, y);
                r += c.r, g += c.g, b += c.b, ++n;
            }
        return Color{r / float(n), g / float(n), b / float(n), 1};
    };
    const Color track = patch(0), left = patch(-5.5f), right = patch(5.5f);
    EXPECT_GT(track.r, track.g) << "dirt, not grass: " << track.r << " " << track.g << " " << track.b;
    EXPECT_GT(colourDistance(track, left), 0.2f);
    EXPECT_GT(colourDistance(track, right), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Modes, LevelInPlay, testing::Values(1, 2));

// A model in its materials' colours, the same on its own and merged with static scenery.
TEST_F(Render3D, ModelIsDrawnInItsOwnColoursAloneAndMerged) {
    World& w = engine->world();
    lookingForward(w, {0, 1.5f, -6});
    w.create("Sun").addComponent<Light>();
    w.find("Sun")->transform().setEulerAngles({50, 30, 0});
    MeshRenderer& jeep = mesh(w, Primitive::Model, {0, 0.5f, 0}, {1, 1, 1}, Color::white());
    jeep.model = "models/jeep_body";
    jeep.transform().setEulerAngles({0, 90, 0});  // its side to the camera, as in its picture
    const PixelImage alone = draw();
    EXPECT_EQ(renderer->stats().meshCalls, 1);
    int orange = 0, dark = 0;
    for (int y = 0; y < alone.height; y += 2)
        for (int x = 0; x < alone.width; x += 2) {
            const Color c = alone.at(x, y);
            orange += c.r > 0.5f && c.g > 0.2f && c.g < 0.6f && c.b < 0.25f;
            dark += c.r < 0.25f && c.g < 0.25f && c.b < 0.25f;
        }
    EXPECT_GT(orange, 3000) << "the paint";
    EXPECT_GT(dark, 300) << "the trim, the roll bar and the spare wheel";

    jeep.isStatic = true;
    const PixelImage merged = draw();
    EXPECT_EQ(renderer->stats().meshCalls, 1);
    for (int y = 0; y < merged.height; y += 4)
        for (int x = 0; x < merged.width; x += 4)
            ASSERT_LT(colourDistance(merged.at(x, y), alone.at(x, y)), 0.02f) << "at " << x << ", " << y;
}

// A blob shadow darkens the ground most in its middle and fades out towards its rim; merged
// with the static scenery it looks as it does alone.
TEST_F(Render3D, BlobShadowFadesFromItsMiddleAndIsMergedAsItWouldBeAlone) {
    World& w = engine->world();
    Camera& camera = lookingForward(w, {0, 6, 0});
    camera.transform().setEulerAngles({90, 0, 0});  // looking straight down
    w.create("Sun").addComponent<Light>();
    w.find("Sun")->transform().setEulerAngles({90, 0, 0});
    const Color grass{0.4f, 0.7f, 0.3f};
    mesh(w, Primitive::Box, {0, -0.5f, 0}, {20, 1, 20}, grass);
    MeshRenderer& blob = mesh(w, Primitive::Blob, {0, 0.02f, 0}, {4, 1, 4}, Color{0, 0, 0, 1});
    blob.opacity = 0.5f;
    const PixelImage alone = draw();
    const Color middle = alone.at(640, 360), rim = alone.at(640 + 175, 360), outside = alone.at(640 + 320, 360);
    EXPECT_LT(middle.g, 0.6f * outside.g) << "darkened in the middle";
    EXPECT_GT(rim.g, middle.g) << "lighter towards the rim";
    EXPECT_LT(rim.g, outside.g);
    EXPECT_GT(middle.g, 0.1f) << "see-through, not black";

    blob.isStatic = true;
    const PixelImage merged = draw();
    for (int y = 0; y < merged.height; y += 4)
        for (int x = 0; x < merged.width; x += 4)
            ASSERT_LT(colourDistance(merged.at(x, y), alone.at(x, y)), 0.02f) << "at " << x << ", " << y;
}
