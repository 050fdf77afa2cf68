#pragma once

#include "runtime/math/Math.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"

#include <cstdint>

// The five default-board toggles under the carousel, one per board, of which only the centred
// board's is in view: EnableToggle n puts toggle n back where it stood when this component woke
// and sends the other four far above the canvas. Switching a toggle on stores the current board as
// the one start-up shows (SelectDefaultThisBoard; the scene binds the toggles to it).
//
// It must wake with the toggles in their visible places: it records their world positions then.
class ToggleHandlerScript : public rt::ComponentOf<ToggleHandlerScript> {
public:
    static rt::Ref<ToggleHandlerScript> instance;

    // Where a toggle out of view is put.
    static constexpr rt::Vec3 kOutOfView { 0, 15000, 0 };

    rt::Vec3 t1 {};
    rt::Vec3 t2 {};
    rt::Vec3 t3 {};
    rt::Vec3 t4 {};
    rt::Vec3 t5 {};
    rt::Ref<rt::SceneObject> Toggle1 { "Toggle1" };
    rt::Ref<rt::SceneObject> Toggle2 { "Toggle2" };
    rt::Ref<rt::SceneObject> Toggle3 { "Toggle3" };
    rt::Ref<rt::SceneObject> Toggle4 { "Toggle4" };
    rt::Ref<rt::SceneObject> Toggle5 { "Toggle5" };

    // Stores all_teams_names' currentIndex under "DefaultBoard".
    void SelectDefaultThisBoard();
    void EnableToggle1();
    void EnableToggle2();
    void EnableToggle3();
    void EnableToggle4();
    void EnableToggle5();
    // EnableToggle1 .. EnableToggle5 for 1..5; any other number does nothing.
    void Scrolled(std::int32_t CurrIndex);

protected:
    void awake() override;
    void on_destroy() override;

private:
    void bring_forward(int board);
};
