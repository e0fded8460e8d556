/*
 * Writes small JSON models into the test's data directory, loads them and checks the meshes, the
 * error messages and the motion that come out. WriteModel() has to run before a test loads a model
 * of its own; the first test skips it and so reads the shipped ones. The last test runs the engine
 * for set times and compares world positions worked out by hand.
 */
#include "engine/render/models/model.h"

#include <filesystem>
#include <string>
#include <utility>

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models/model_view.h"
#include "support/engine_test.h"

namespace tanwick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public EngineTest {
protected:
    /// From now on the models are only those written here.
    void WriteModel(const std::string& name, const std::string& parts) {
        std::filesystem::create_directories(options.dataDir / "models");
        WriteDataFile("models/palette.json", R"({"red": "#FF0000", "blue": "#0000FF"})");
        // `parts` is the inside of the array, so one string may hold several objects separated by
        // commas.
        WriteDataFile("models/" + name + ".json", R"({"parts": [)" + parts + "]}");
        Resources::SetRoot(options.dataDir);
    }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(ModelTest, EveryShippedModelLoads) {
    ASSERT_FALSE(ModelNames().empty());
    for (const std::string& name : ModelNames()) EXPECT_NO_THROW(LoadModel(name)) << name;
}

TEST_F(ModelTest, FacesLookOutwardsHoweverASolidIsLaid) {
    int number = 0;
    for (const char* solid : {R"("box": 1, "bevel": 0.1)", R"("roof": 1, "taper": 0.5)", R"("cone": 1, "axis": "-y")",
                              R"("cylinder": [1, 2], "axis": "x")", R"("sphere": 1)", R"("dome": 1)", R"("hex": 1)",
                              R"("box": 1, "mirror": "xz")"}) {
        const std::string name = "solid" + std::to_string(++number);
        WriteModel(name, std::string(R"({"color": "red", )") + solid + "}");
        const Mesh& mesh = *LoadModel(name).pieces[0].mesh;
        ASSERT_FALSE(mesh.vertices.empty());
        for (const Mesh::Vertex& vertex : mesh.vertices) {
            // Seen from the centre of such a solid, a normal that points outwards makes this
            // product positive, and an inverted face makes it negative.
            ASSERT_GT(glm::dot(vertex.normal, vertex.position - mesh.center), 0) << solid;
        }
    }
}

TEST_F(ModelTest, AFaultIsReportedWithItsFile) {
    // Each pair holds the parts and a text that the message must contain besides the file's path.
    // In the last one the model uses itself, which has to end in an error and not in endless
    // loading.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"box": 1, "color": "mauve"})", "mauve"},
        {R"({"box": 1, "color": "red", "bevl": 1})", "bevl"},
        {R"({"box": 1, "cone": 1, "color": "red"})", "exactly one"},
        {R"({"box": [1, -1, 1], "color": "red"})", "parts[0].box"},
        {R"({"box": 1, "color": "red", "spin": {"period": 0}})", "period"},
        {R"({"parts": [{"use": "bad"}]})", "itself"},
    };
    for (const auto& [parts, problem] : cases) {
        WriteModel("bad", parts);
        EXPECT_THAT([] { LoadModel("bad"); },
                    ThrowsMessage<AssetError>(testing::AllOf(HasSubstr("models/bad.json"), HasSubstr(problem))));
    }
}

TEST_F(ModelTest, AUsedModelBringsItsPiecesAndMovesOnlyWhileWorking) {
    WriteModel("pump", R"({"name": "Rod", "box": 1, "color": "red", "at": [1, 0, 0],
                           "bob": {"by": [1, 0, 0], "period": 2}}, {"smoke": "red"})");
    WriteModel("works", R"({"use": "pump", "at": [0, 5, 0], "turn": 90, "scale": 2, "recolor": {"red": "blue"}})");
    ModelView& view = AddModel(Root(), "works");
    const GameObject& rod = *Root().Find("Rod");
    const auto& smoke = *Root().GetComponentInChildren<ParticleSystem>();
    EXPECT_EQ(rod.RequireComponent<MeshRenderer>().SharedMesh().vertices[0].color, (Bytes4{0, 0, 255, 0}));

    RunFor(1s);
    // At rest the rod's (1, 0, 0) is doubled to (2, 0, 0), turned by 90 degrees to (0, 0, -2) and
    // then raised by 5.
    ExpectNear(rod.transform().Position(), {0, 5, -2});
    EXPECT_FALSE(smoke.IsPlaying());

    view.SetWorking(true);
    RunFor(1s);
    view.SetWorking(false);
    RunFor(0.5s);
    // One second is half the period of 2, so the rod is at the far end of its bob: (1 + 1) * 2 =
    // 4. It stays there once work stops, while the smoke already in the air lives on.
    ExpectNear(rod.transform().Position(), {0, 5, -4});
    EXPECT_TRUE(smoke.IsPlaying());
    RunFor(2s);
    EXPECT_FALSE(smoke.IsPlaying());

    view.SetWorking(true);
    // Being switched off and on must not lose the working state: the smoke resumes without another
    // SetWorking().
    view.gameObject().SetActive(false);
    view.gameObject().SetActive(true);
    EXPECT_TRUE(smoke.IsEmitting());
}

}  // namespace
}  // namespace tanwick
