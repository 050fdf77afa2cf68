/*
 * Runs the main scene's start as one coroutine that sleeps between rows. The rows reach the
 * settings panel, the chooser, the toggle handler and the controller through their shared
 * instances, at the moment each row comes due. The stored default board is read twice, in row 5 to
 * place the carousel and in row 6 to show the view, so both must find the same number there.
 */
#include "core/loading.h"

#include "chooser/ToggleHandlerScript.h"
#include "chooser/all_teams_names.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "core/startup.h"
#include "runtime/Runtime.h"
#include "runtime/log/Log.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SoleInstance.h"
#include "runtime/store/PrefStore.h"
#include "runtime/time/Clock.h"
#include "runtime/ui/PanelSnapper.h"
#include "runtime/ui/Toggle.h"
#include "settings/settingManager.h"

#include <algorithm>
#include <array>
#include <string>

rt::Ref<loading> loading::instance { "loading.instance" };

namespace {

using ToggleField = rt::Ref<rt::SceneObject> ToggleHandlerScript::*;
// Entry n - 1 must stay the toggle of board n, since DefaultScoreboard indexes by that rule.
constexpr std::array<ToggleField, 5> kToggles { &ToggleHandlerScript::Toggle1, &ToggleHandlerScript::Toggle2,
    &ToggleHandlerScript::Toggle3, &ToggleHandlerScript::Toggle4, &ToggleHandlerScript::Toggle5 };

}

void loading::awake()
{
    rt::claim_instance(instance, *this);
    bool wide = startup::is_wide(runtime().screen_width(), runtime().screen_height());
    Image1->set_active(wide);
    image2->set_active(!wide);
}

void loading::start() { start_sequence(waitLoad()); }

void loading::on_destroy() { rt::release_instance(instance, *this); }

void loading::DefaultScoreboard(std::int32_t index)
{
    // Guards the subtraction below: 0 would turn into a huge unsigned index into kToggles.
    if (index < 1 || index > 5)
        return;
    rt::SceneObject& toggle = *(ToggleHandlerScript::instance.get().*kToggles[static_cast<std::size_t>(index - 1)]);
    if (auto* control = toggle.get_component<rt::Toggle>())
        control->set_is_on(true);
    else
        throw rt::MissingReference("the Toggle of " + toggle.name());
    // Panels count from 0 and boards from 1: board 3 is panel 2, while currentIndex holds 3. A
    // missing Toggle has thrown by now, leaving both as they were.
    rt::PanelSnapper::instance->GoToPanel(index - 1);
    all_teams_names::instance->currentIndex = index;
}

template<typename Row>
bool loading::row(char const* name, Row const& actions)
{
    bool done = false;
    rt::Scene::guarded(*this, name, [&] {
        actions();
        done = true;
    });
    return done;
}

// Each wait runs from when the row before was due, not from when it ran, so the rows keep to their
// times (0.1 s to 1.9 s after the start) instead of each coming a frame later than the last.
rt::StepSequence loading::waitLoad()
{
    float const begun = clock().time();
    float due = 0;
    auto wait = [&](float seconds) {
        due += seconds;
        // A late row shortens the next wait: if row 4, due at 0.8 s, resumes at 0.85 s, row 5, due
        // at 1.1 s, is waited for 0.25 s. Once the due time has passed the wait is 0.
        return rt::wait_seconds(std::max(0.0f, begun + due - clock().time()));
    };
    co_await wait(0.1f);
    row("loading row 1", [&] {
        for (auto const& object : ScoreBoardObjects)
            object->set_active(true);
    });
    co_await wait(0.1f);
    row("loading row 2", [] { settingManager::instance->OpenSettings(); });
    co_await wait(0.3f);
    row("loading row 3", [] { all_teams_names::instance->ScrollNext(); });
    co_await wait(0.3f);
    row("loading row 4", [] { all_teams_names::instance->ScrollPreviouse(); });
    co_await wait(0.3f);
    row("loading row 5", [&] {
        DefaultScoreboard(prefs().get_int(keys::DefaultBoard));
        ToggleHandlerScript::instance->SelectDefaultThisBoard();
    });
    co_await wait(0.2f);
    // Set only when row 6 finds the number out of range. A row 6 cut short by a missing reference
    // leaves it false, and rows 7 to 9 still run.
    bool no_board = false;
    row("loading row 6", [&] {
        for (auto const& object : ScoreBoardObjects)
            object->set_active(false);
        auto& views = GameController::instance->ScoreBoards;
        std::int32_t d = prefs().get_int(keys::DefaultBoard);
        // Checked against the views really present, because d - 1 indexes them below.
        if (d < 1 || d > views.length()) {
            rt::Log::warning("loading: no board " + std::to_string(d) + " to show at start; the chooser stays open");
            no_board = true;
            return;
        }
        views.at(d - 1).set_active(true);
        settingManager::instance->OpenSettings();
    });
    if (no_board)
        co_return;
    co_await wait(0.2f);
    row("loading row 7", [] { all_teams_names::instance->ScrollNext(); });
    co_await wait(0.2f);
    row("loading row 8", [] { all_teams_names::instance->ScrollPreviouse(); });
    co_await wait(0.2f);
    row("loading row 9", [&] {
        settingManager::instance->CloseSettings();
        // Comes last because this component's own object lies in the hierarchy it switches off.
        object().root().set_active(false);
    });
}
