#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/render/ModelFile.h"
#include "engine/render/ModelLibrary.h"
#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;
using eng::MeshGeometry;
using eng::Vec3;

class ModelFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               (std::string("trailblade-models-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                std::to_string(::getpid()));
        fs::create_directories(root / "models");
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path write(const std::string& name, const std::string& text) {
        const fs::path file = root / "models" / name;
        std::ofstream(file) << text;
        return file;
    }
    fs::path root;
};

// A unit cube round the origin: one side written as a quad, the others as triangles; two
// materials.
const char* kCubeMaterials = "newmtl red\nKd 1 0 0\nd 1\nnewmtl glass\nKd 0.5 0.8 1\nd 0.4\n";
const char* kCube = R"(mtllib cube.mtl
v -0.5 -0.5 -0.5
v 0.5 -0.5 -0.5
v 0.5 0.5 -0.5
v -0.5 0.5 -0.5
v -0.5 -0.5 0.5
v 0.5 -0.5 0.5
v 0.5 0.5 0.5
v -0.5 0.5 0.5
usemtl red
f 1 4 3 2
f 5 6 7
f 5 7 8
f 1 5 8
f 1 8 4
f 2 3 7
f 2 7 6
usemtl glass
f 4 8 7
f 4 7 3
f 1 2 6
f 1 6 5
)";

TEST_F(ModelFileTest, FacesAreSplitIntoFlatTrianglesInTheirMaterialsColours) {
    write("cube.mtl", kCubeMaterials);
    std::string error;
    const auto cube = eng::loadModelFile(write("cube.obj", kCube), error);
    ASSERT_TRUE(cube) << error;
    ASSERT_EQ(cube->indices.size(), 36u);
    ASSERT_EQ(cube->vertices.size(), 36u);  // three of its own per triangle: flat shading
    int red = 0, glass = 0;
    for (std::size_t t = 0; t < 12; ++t) {
        const eng::MeshVertex* v = &cube->vertices[3 * t];
        const Vec3 middle = (v[0].position + v[1].position + v[2].position) / 3.0f;
        // Each triangle's normal is the one its corners' order gives, square to the side it lies
        // on (the axis its middle is furthest along), the same at its three corners.
        Vec3 side;
        if (std::abs(middle.x) > 0.4f) side.x = middle.x > 0 ? 1.0f : -1.0f;
        if (std::abs(middle.y) > 0.4f) side.y = middle.y > 0 ? 1.0f : -1.0f;
        if (std::abs(middle.z) > 0.4f) side.z = middle.z > 0 ? 1.0f : -1.0f;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(std::abs(eng::dot(v[k].normal, side)), 1.0f, 1e-5f) << "triangle " << t;
            EXPECT_GT(eng::dot(v[k].normal, eng::cross(v[1].position - v[0].position, v[2].position - v[0].position)), 0);
            EXPECT_EQ(v[k].normal, v[0].normal);
        }
        if (v[0].color.r == 1.0f && v[0].color.g == 0.0f && v[0].color.a == 1.0f) ++red;
        if (v[0].color.b == 1.0f && std::abs(v[0].color.a - 0.4f) < 1e-6f) ++glass;
    }
    EXPECT_EQ(red, 8);
    EXPECT_EQ(glass, 4);
}

TEST_F(ModelFileTest, UnreadableFilesSayWhy) {
    struct Case {
        const char* name;
        const char* text;  // null: the file is not written
        const char* why;
    };
    const Case cases[] = {
        {"missing.obj", nullptr, "missing.obj"},
        {"points.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\n", "no triangles"},
        {"dangling.obj", "v 0 0 0\nv 1 0 0\nf 1 2 3\n", "dangling.obj"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = c.text ? write(c.name, c.text) : root / "models" / c.name;
        std::string error;
        EXPECT_FALSE(eng::loadModelFile(file, error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

TEST_F(ModelFileTest, TheLibraryReadsAModelOnceAndLogsOneErrorForOneThatIsMissing) {
    write("cube.mtl", kCubeMaterials);
    write("cube.obj", kCube);
    eng::Log log;
    eng::Resources resources(root, log);
    eng::ModelLibrary library(resources, log);
    const MeshGeometry* cube = library.geometry("models/cube");
    ASSERT_NE(cube, nullptr);
    fs::remove(root / "models" / "cube.obj");
    EXPECT_EQ(library.geometry("models/cube"), cube);
    EXPECT_EQ(library.geometry("models/none"), nullptr);
    EXPECT_EQ(library.geometry("models/none"), nullptr);
    int errors = 0;
    for (const auto& line : log.lines()) errors += line.kind == eng::LogKind::Error;
    EXPECT_EQ(errors, 1);
}

// A model whose material file is missing or empty is drawn white, and says so: one error
// naming the material file, and the reader's own warnings as warning lines.
TEST_F(ModelFileTest, AModelWithoutItsMaterialsIsDrawnWhiteAndSaysWhy) {
    const struct {
        const char* what;
        const char* materials;  // null: cube.mtl is not written
        const char* error;      // empty: no error
    } cases[] = {
        {"materials beside it", kCubeMaterials, ""},
        {"material file missing", nullptr, "cube.mtl is missing"},
        {"material file empty", "", "cube.mtl holds no material"},
        {"material file of comments only", "# made by hand\n\n", "cube.mtl holds no material"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(root / "models" / "cube.mtl");
        if (c.materials) write("cube.mtl", c.materials);
        write("cube.obj", kCube);
        eng::Log log;
        eng::Resources resources(root, log);
        eng::ModelLibrary library(resources, log);
        const MeshGeometry* cube = library.geometry("models/cube");
        ASSERT_NE(cube, nullptr) << "the model is still drawn";
        bool white = true;
        for (const auto& v : cube->vertices) white = white && v.color.r == 1 && v.color.g == 1 && v.color.b == 1;
        EXPECT_EQ(white, *c.error != 0);
        std::vector<std::string> errors, warnings;
        for (const auto& line : log.lines())
            (line.kind == eng::LogKind::Error ? errors : warnings).push_back(line.text);
        if (*c.error) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find("models/cube"), std::string::npos) << errors[0];
            EXPECT_FALSE(warnings.empty()) << "the reader's warnings are lost";
        } else {
            EXPECT_TRUE(errors.empty());
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        }
    }
}

// The vehicles' models as shipped: whole, in their materials' colours, the wheels as big as
// the physics wheels they are drawn on.
TEST(VehicleModels, ShippedModelsLoadInSeveralColoursAndWheelsFitThePhysicsWheels) {
    const fs::path models = fs::path(TRAILBLADE_ASSET_DIR) / "models";
    for (const char* vehicle : {"jeep", "hammer"}) {
        SCOPED_TRACE(vehicle);
        std::string error;
        const auto body = eng::loadModelFile(models / (std::string(vehicle) + "_body.obj"), error);
        ASSERT_TRUE(body) << error;
        std::set<std::tuple<float, float, float>> colours;
        for (const auto& v : body->vertices) colours.insert({v.color.r, v.color.g, v.color.b});
        EXPECT_GE(colours.size(), 6u);  // paint, trim, glass, lamps, tail lamps, tyre of the spare
        EXPECT_EQ(colours.count({1, 1, 1}), 0u);  // no face without its material

        const auto wheel = eng::loadModelFile(models / (std::string(vehicle) + "_wheel.obj"), error);
        ASSERT_TRUE(wheel) << error;
        float radius = 0, halfWidth = 0;
        for (const auto& v : wheel->vertices) {
            radius = std::max(radius, std::hypot(v.position.y, v.position.z));
            halfWidth = std::max(halfWidth, std::abs(v.position.x));
        }
        EXPECT_NEAR(radius, 0.45f, 0.01f);
        EXPECT_LT(halfWidth, 0.25f);
    }
}

}  // namespace
