#include "core/fpsController.h"

#include "chooser/all_teams_names.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "core/disabler.h"
#include "core/falseTouch.h"
#include "core/loading.h"
#include "core/startup.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SoleInstance.h"
#include "runtime/time/Clock.h"
#include "settings/ShareAndRate.h"
#include "settings/settingManager.h"

rt::Ref<fpsController> fpsController::instance { "fpsController.instance" };

namespace {

// The chooser and the settings panel belong to every main scene; a scene without them is a
// content mistake, reported as any missing reference is.
template<typename T>
T& expected(rt::Scene& scene, char const* name)
{
    if (T* found = scene.find_first<T>())
        return *found;
    throw rt::MissingReference(name);
}

// For components a scene may lack: absence is skipped here, where expected() throws.
template<typename T>
void set_enabled_if_present(rt::Scene& scene, bool on)
{
    if (T* found = scene.find_first<T>())
        found->set_enabled(on);
}

}

void fpsController::register_methods(rt::MethodTable<fpsController>& table)
{
    table.add(calls::MyUpdate, &fpsController::MyUpdate);
}

void fpsController::start()
{
    rt::claim_instance(instance, *this);
    waitTimeFPS = kWaitWhileFast;
    // The quiet spell counts from start-up as from a touch: an app that nobody touches after it
    // has started slows down too, the first check after 9 s.
    GameController::instance->ISGameIdle = true;
    nexttime = clock().time() + static_cast<float>(waitTimeFPS);
    MyUpdate();
}

void fpsController::on_destroy() { rt::release_instance(instance, *this); }

void fpsController::MyUpdate()
{
    GameController& controller = *GameController::instance;
    if (clock().time() > nexttime && controller.ISGameIdle && !settings->active_self()) {
        nexttime = clock().time() + static_cast<float>(waitTimeFPS);
        // While board 4's timer counts the rate stays up; the check simply comes back later. A
        // timer whose time is over counts no more, though it keeps its running flag until the
        // next tap.
        if (!controller.b4_timer_counting())
            MakeFPSLow();
    }
    if (settings->active_self())
        MakeFPSHigh();
    invoke(calls::MyUpdate, kCheckEvery);
}

void fpsController::MakeFPSHigh()
{
    clock().set_target_frame_rate(kFastFrameRate);
    waitTimeFPS = kWaitWhileFast;
    nexttime = clock().time() + static_cast<float>(waitTimeFPS);
    // Rate and deadline are renewed on every call; the scene searches below run only on the first
    // raise after a lowering.
    if (once != 1)
        return;
    auto& chooser = expected<all_teams_names>(scene(), "all_teams_names");
    if (!chooser.enabled())
        chooser.set_enabled(true);
    auto& panel = expected<settingManager>(scene(), "settingManager");
    if (!panel.enabled())
        panel.set_enabled(true);
    set_enabled_if_present<ShareAndRate>(scene(), true);
    set_enabled_if_present<falseTouch>(scene(), true);
    set_enabled_if_present<disabler>(scene(), true);
    once = 0;
}

void fpsController::MakeFPSLow()
{
    once = 1;
    // A loading hierarchy still running goes now; the usual one has long switched itself off and
    // is not found.
    if (auto* sequence = scene().find_first<loading>())
        sequence->object().root().destroy();
    auto& chooser = expected<all_teams_names>(scene(), "all_teams_names");
    if (chooser.enabled())
        chooser.set_enabled(false);
    auto& panel = expected<settingManager>(scene(), "settingManager");
    if (panel.enabled())
        panel.set_enabled(false);
    set_enabled_if_present<startup>(scene(), false);
    set_enabled_if_present<ShareAndRate>(scene(), false);
    set_enabled_if_present<loading>(scene(), false);
    set_enabled_if_present<falseTouch>(scene(), false);
    set_enabled_if_present<disabler>(scene(), false);
    clock().set_target_frame_rate(kSlowFrameRate);
    // Disarms the check: MyUpdate cannot lower again until the flag is set anew.
    GameController::instance->ISGameIdle = false;
    waitTimeFPS = kWaitAfterLowering;
}
