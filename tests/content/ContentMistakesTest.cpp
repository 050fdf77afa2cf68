// Content mistakes fail when a scene is built, not by a board that silently does not move.

#include "content/Builders.h"
#include "content/Scenes.h"
#include "content/devtools/TestCard.h"
#include "core/Names.h"
#include "runtime/Runtime.h"
#include "runtime/anim/Animator.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A card with a face and a label, as content builds them, and a fade of the face's colour whose
// track path is `face_path`.
void build_card(rt::Scene& scene, std::string const& face_path)
{
    auto& canvas = scene.add_root("Canvas");
    auto& card = content::make_object(canvas, "Card", { 640, 360 }, { 200, 300 });
    auto& face = content::make_image(card, "Face", {}, { 200, 300 }, { 1, 1, 1, 1 });
    content::make_text(face.object(), "Label", {}, { 200, 300 }, "7");
    auto& animator = card.add_component<rt::Animator>();
    auto fade = std::make_shared<rt::AnimationClip const>(content::clips::fade(face_path, { 1, 1, 1, 1 }, { 1, 0, 0, 1 }, 0.3f));
    animator.add_state("Flash", fade);
}

}

TEST(ContentMistakes, AMistypedTrackPathFailsTheSceneLoadNamingIt)
{
    {
        rt::TestRuntime tr;
        tr.runtime().scenes().add("good", [](rt::Scene& scene) { build_card(scene, "Face"); });
        EXPECT_NO_THROW(tr.runtime().load_scene_now("good"));
    }
    rt::TestRuntime tr;
    tr.runtime().scenes().add("mistyped", [](rt::Scene& scene) { build_card(scene, "Fcae"); });
    try {
        tr.runtime().load_scene_now("mistyped");
        ADD_FAILURE() << "the scene loaded";
    } catch (rt::ProgrammingError const& e) {
        EXPECT_EQ(std::string(e.what()),
            "animator on \"Canvas/Card\", state \"Flash\": track path \"Fcae\" (ImageColor) names no object under it");
    }
}

// Every scene the app registers, and the developer's, builds, wakes and runs its first frames
// without a content error.
TEST(ContentMistakes, EveryRegisteredSceneBuilds)
{
    rt::SceneRegistry names;
    content::register_scenes(names);
    content::register_dev_scenes(names);
    for (auto const& name : names.names()) {
        SCOPED_TRACE(name);
        rt::TestRuntime tr;
        content::register_scenes(tr.runtime().scenes());
        content::register_dev_scenes(tr.runtime().scenes());
        EXPECT_NO_THROW(tr.runtime().load_scene_now(name));
        tr.run_frames(3);
        EXPECT_EQ(tr.runtime().scene()->name(), name);
    }
}

// The app offers its own scenes only; the developer's test card comes with register_dev_scenes.
TEST(ContentMistakes, TheAppRegistersTheSplashAndTheMainSceneOnly)
{
    rt::SceneRegistry app;
    content::register_scenes(app);
    EXPECT_EQ(app.names(), (std::vector<std::string> { scenes::myscene, scenes::splash }));
    EXPECT_EQ(app.find(scenes::testcard), nullptr);

    rt::SceneRegistry dev;
    content::register_dev_scenes(dev);
    EXPECT_EQ(dev.names(), (std::vector<std::string> { scenes::testcard }));
}
