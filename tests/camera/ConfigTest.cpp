/*
 * Checks how the camera's configurations are read from JSON documents, blended between modes and
 * written back. A document lies in Config::ResourceDir() under its class name and is read when its
 * configuration is added to an object, so a test writes it first. What is bad or missing leaves
 * the defaults in force and a line in the log, which the tests count with Logged().
 */
#include "CameraTest.h"
#include "camera/config/GameConfigs.h"
#include "core/stored/CorvoSerializier.h"
#include "core/util/IO.h"

namespace game {
namespace {

class ConfigTest : public CameraTest {
protected:
    static void WriteDocument(const std::string& className, const std::string& text) {
        std::filesystem::create_directories(Config::ResourceDir());
        IO::WriteTextFile(Config::ResourceDir() / (className + ".json"), text);
    }

    // The temporary T is there just to give the class name, which names the file. The scene object
    // owns the configuration returned.
    template <class T>
    static T& Load(const BoxedMap& document) {
        WriteDocument(T().ClassName(), CorvoSerializier::JSONSerialize(document));
        return SceneObject::Create("Config").Add<T>();
    }
};

TEST_F(ConfigTest, ShippedDocumentsLoadCleanlyAndKeepVehiclesRigid) {
    BuildRig();
    EXPECT_EQ(Logged("ignored"), 0);
    EXPECT_EQ(Logged("is missing"), 0);
    EXPECT_GT(Tuning().GetVector3("TargetOffset").y, 1) << "the code's default looks at the feet";

    manager->SetMode(Modes::Type::ThirdPersonVehicle);
    // Tuning() now gives the vehicle's configuration, no longer the one on foot. Naming the mode
    // in each getter reads that mode's own value, whichever mode is current.
    for (const auto& [mode, table] : Tuning().Params) {
        EXPECT_GT(Tuning().GetFloat(mode, "Distance"), 4) << mode;
        EXPECT_EQ(Tuning().GetFloat(mode, "Spring"), 0) << mode;
        EXPECT_EQ(Tuning().GetVector2(mode, "DeadZone"), Vec2()) << mode;
    }
}

// Blend() is called by hand, with no frames run between. Fifteen steps take Aim halfway, to 47.5.
// Turning to Sprint there must go on from 47.5, so one step gives about 48.4, where a blend from
// either mode's own value would jump. Sixteen steps end it at exactly 60.
TEST_F(ConfigTest, BlendEasesAndStartsFromWhereItWas) {
    auto& config = Load<ThirdPersonConfig>({{"Transitions", OrderedMap<std::string, float>{{"Aim", 0.5f}}}});
    const auto blend = [&](int frames) {
        for (int i = 0; i < frames; ++i) config.Blend();
    };
    Frames(1);
    EXPECT_FALSE(config.SetCameraMode("Default"));
    EXPECT_FALSE(config.SetCameraMode("Nonsense"));

    ASSERT_TRUE(config.SetCameraMode("Aim"));
    blend(15);
    EXPECT_NEAR(config.GetFloat("FOV"), 47.5f, 0.01f);
    config.SetCameraMode("Sprint");
    blend(1);
    EXPECT_NEAR(config.GetFloat("FOV"), 48.4f, 0.05f);
    blend(15);
    EXPECT_EQ(config.GetFloat("FOV"), 60);
}

TEST_F(ConfigTest, RubbishDocumentLeavesTheCameraRunningOnTheDefaults) {
    for (const char* rubbish : {"{\"Default\": [1, ", "42"}) {
        Restart();
        // The log keeps what the first round wrote, so the count is compared with what stood
        // before. The two documents fail differently: one is cut short, the other is valid JSON
        // but no table of modes.
        const int before = Logged("ThirdPersonConfig document is ignored");
        WriteDocument("ThirdPersonConfig", rubbish);
        BuildRig();
        EXPECT_TRUE(Near(View().Position(), {0.5f, 0, -2}, 0.02f));
        SceneObject::Create("Reloaded").Add<ThirdPersonConfig>();
        EXPECT_EQ(Logged("ThirdPersonConfig document is ignored"), before + 1)
            << "once a run, however often it is read";
    }
}

TEST_F(ConfigTest, MissingDocumentIsLoggedAsTheDamagedOneIs) {
    run.reset();
    engine::EngineOptions options = DefaultOptions();
    // The folder has to be changed before the run is created, since the options are handed over
    // there.
    options.ShippedDataDir = dataDir / "bare";  // a game installed without its data
    run.emplace(options);
    BuildRig();
    EXPECT_EQ(Logged("ThirdPersonConfig document is missing"), 1);
    EXPECT_EQ(Logged("CollisionConfig document is missing"), 1) << "the collision's document is shipped too";
}

// Of the eight entries just HeadOffset is good, which leaves seven to be logged. The others have a
// wrong type, lack their bounds, are no list, or name an unknown kind or choice. ConeSegments
// keeps its 3 although 11 lies within the bounds written beside it.
TEST_F(ConfigTest, BadEntriesAreLoggedAndSkippedWhileGoodOnesHold) {
    const BoxedMap entries{
        {"HeadOffset", BoxedList{"Range", 3.f, 0.f, 10.f}},
        {"MinDistance", BoxedList{"Bool", true}},
        {"ClipSpeed", BoxedList{"Range", "fast", 0.f, 1.f}},
        {"ReturnSpeed", BoxedList{"Range", 0.9f}},
        {"ConeRadius", 7},
        {"ConeSegments", BoxedList{"Range", 11.f, 3.f, 20.f}},
        {"CollisionAlgorithm", BoxedList{"Selection", 0, "Magic"}},
        {"NearClipPlane", BoxedList{"range", 0.5f, 0.f, 1.f}},
    };
    auto& config = Load<CollisionConfig>({{"Default", entries}});

    EXPECT_EQ(Logged("is ignored"), 7);
    EXPECT_EQ(config.GetFloat("HeadOffset"), 3);
    EXPECT_EQ(config.GetFloat("MinDistance"), 0.5f);
    EXPECT_EQ(config.GetFloat("ConeSegments"), 3);
    EXPECT_EQ(config.GetSelection("CollisionAlgorithm"), "Simple");
}

// The document gives Close a field of view and nothing else, so its Angle of 50 comes from
// Default. The wait lets the blend into Close end before the current values are read.
TEST_F(ConfigTest, ModeAddedByADocumentTakesTheRestFromDefault) {
    auto& config = Load<DeadConfig>({{"Close", BoxedMap{{"FOV", BoxedList{"Range", 30.f, 20.f, 100.f}}}}});
    ASSERT_TRUE(config.SetCameraMode("Close"));
    Wait(0.5f);
    EXPECT_EQ(config.GetFloat("FOV"), 30);
    EXPECT_EQ(config.GetFloat("Angle"), 50);
}

TEST_F(ConfigTest, WrittenDocumentReadsBack) {
    auto& config = Load<CollisionConfig>({});
    config.AddMode("Cave");
    config.SetSelection("Cave", "CollisionAlgorithm", "Volumetric");
    // Magic is not among the choices, so this call must leave Volumetric standing.
    config.SetSelection("Cave", "CollisionAlgorithm", "Magic");
    config.SetVector2("Cave", "ConeRadius", {2, 3});
    config.SetString("Cave", "IgnoreCollisionTag", "Bat");
    config.Transitions["Cave"] = 1.5f;
    config.Serialize(config.DefaultConfigPath());

    auto& read = SceneObject::Create("Read").Add<CollisionConfig>();
    EXPECT_EQ(read.GetSelection("Cave", "CollisionAlgorithm"), "Volumetric");
    EXPECT_EQ(read.GetVector2("Cave", "ConeRadius"), Vec2(2, 3));
    EXPECT_EQ(read.GetString("Cave", "IgnoreCollisionTag"), "Bat");
    // Never set here: a mode that is added brings its parameters with their bounds, and these
    // survive the file too.
    EXPECT_EQ(read.GetFloatMax("Cave", "HeadOffset"), 10);
    EXPECT_EQ(read.Transitions, config.Transitions);
    EXPECT_EQ(read.GetFloat("Cave", "Missing"), -1);
}

TEST_F(ConfigTest, FailedWriteLeavesTheFile) {
    auto& config = Load<DeadConfig>({});
    const auto before = IO::ReadTextFile(config.DefaultConfigPath());
    // A mode of this name makes the write fail, and the document that Load() wrote must then be
    // found unchanged, not emptied or half written.
    config.AddMode("$type");
    config.Serialize(config.DefaultConfigPath());
    EXPECT_EQ(IO::ReadTextFile(config.DefaultConfigPath()), before);
    EXPECT_EQ(Logged("is left as it was"), 1);
}

}  // namespace
}  // namespace game
