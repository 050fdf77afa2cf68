#pragma once

#include "support/Settled.h"

#include "chooser/ToggleHandlerScript.h"
#include "chooser/all_teams_names.h"
#include "content/Scenes.h"
#include "core/GameController.h"
#include "core/loading.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/PanelSnapper.h"
#include "settings/settingManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// The real main scene on a 1280x720 screen, where the canvas lies one to one, for the tests of
// navigation, the carousel, the miniatures, the settings panel and the loading sequence. Tests
// spell state names out rather than using the app's constants, so that a misspelt constant fails
// them.
namespace panel_scene {

// Layers of the settings panel's animator.
inline constexpr int kPanelLayer = 0;
inline constexpr int kLayoutLayer = 1;

class PanelScene : public ::testing::Test {
protected:
    PanelScene() { content::register_scenes(tr.runtime().scenes()); }

    // Loads the main scene on the store as the test seeded it, over what the first run leaves
    // (played, board 1 the default) unless first_run() asked for an empty store; `rewire` runs
    // between the load and the first frame (the loading sequence starts in the first frame). Then
    // runs until start-up has settled, unless told not to.
    enum class Settle { Yes, No };
    void boot(Settle settle = Settle::Yes, std::function<void()> const& rewire = {})
    {
        if (tr.prefs().get_int("HasPlayed") == 0 && !m_fresh) {
            tr.prefs().set_int("HasPlayed", 1);
            if (tr.prefs().get_int("DefaultBoard") == 0)
                tr.prefs().set_int("DefaultBoard", 1);
        }
        tr.runtime().load_scene_now("myscene");
        if (rewire)
            rewire();
        if (settle == Settle::Yes)
            tr.run_for(support::kMainSceneSettled);
    }
    // The next boot starts on an empty store, as the first run does.
    void first_run() { m_fresh = true; }

    GameController& gc() { return *GameController::instance; }
    settingManager& panel() { return *settingManager::instance; }
    all_teams_names& chooser() { return *all_teams_names::instance; }
    ToggleHandlerScript& toggles() { return *ToggleHandlerScript::instance; }
    rt::PanelSnapper& carousel() { return *rt::PanelSnapper::instance; }
    rt::Scene& scene() { return *tr.runtime().scene(); }

    rt::SceneObject& find(std::string const& path)
    {
        auto* o = scene().find(path);
        if (!o)
            throw std::runtime_error("no object " + path);
        return *o;
    }
    // Where an object's centre lies on the screen.
    static rt::Vec2 centre_of(rt::SceneObject const& o)
    {
        auto p = o.transform().position();
        return { p.x, p.y };
    }
    void tap_on(rt::SceneObject const& o)
    {
        tr.tap(centre_of(o));
        tr.frame();
    }
    void open_panel_by_gear() { tap_on(*gc().SettingButton); }
    void close_panel_by_live_button() { tap_on(panel().LiveButton->object()); }

    // The board views whose own active flag is set, 1..5.
    std::vector<int> shown_boards()
    {
        std::vector<int> shown;
        for (long i = 0; i < gc().ScoreBoards.length(); ++i) {
            if (gc().ScoreBoards.at(i).active_self())
                shown.push_back(static_cast<int>(i + 1));
        }
        return shown;
    }
    // The default toggles in view, 1..5.
    std::vector<int> toggles_in_view()
    {
        std::vector<int> in_view;
        rt::Ref<rt::SceneObject>* all[5] = { &toggles().Toggle1, &toggles().Toggle2, &toggles().Toggle3, &toggles().Toggle4, &toggles().Toggle5 };
        for (int k = 0; k < 5; ++k) {
            if ((*all[k])->transform().position().y < 1000)
                in_view.push_back(k + 1);
        }
        return in_view;
    }
    std::string layout() { return panel().Settingsanim->current_state(kLayoutLayer); }
    bool panel_open() { return panel().SettingsOBJ->active_self() && panel().Scrollview_Upper->active_self(); }
    // Runs until the carousel rests.
    void settle_carousel()
    {
        for (int i = 0; i < 120 && carousel().moving(); ++i)
            tr.frame();
        tr.frame();
    }

    rt::TestRuntime tr;

private:
    bool m_fresh { false };
};

}
