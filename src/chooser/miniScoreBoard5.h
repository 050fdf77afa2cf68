#pragma once

#include "chooser/MiniBoard.h"
#include "runtime/anim/Animator.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/InputField.h"

// Board 5's miniature in the carousel: its halves stand as the full-size board's do, and it shows
// the stored team names and the stored digits through GameController's four digit-image arrays,
// with a side's third tile opened from a total of 100. Showing the digits loads board 5's live digit
// counters from the store, which the board-5 reset relies on to bring them back to 0.
//
// Each time its view becomes active it plays the third tiles' states on the two side animators
// inside it (whose own enable runs after this one; the requests stand), arranges the halves and
// refreshes. It registers itself when it first starts.
class miniScoreBoard5 : public rt::ComponentOf<miniScoreBoard5> {
public:
    static rt::Ref<miniScoreBoard5> instance;

    static constexpr mini_board::Places kPlaces { 5, -5, 700, -700 };

    rt::Ref<rt::SceneObject> ScoreBoard5_BlueSide { "ScoreBoard5_BlueSide" };
    rt::Ref<rt::SceneObject> blueSide { "blueSide" };
    rt::Ref<rt::SceneObject> RedSide { "RedSide" };
    rt::Ref<rt::InputField> B5InputBlue { "B5InputBlue" };
    rt::Ref<rt::InputField> B5InputRed { "B5InputRed" };
    rt::Ref<rt::Animator> LeftSideAnimator { "LeftSideAnimator" };
    rt::Ref<rt::Animator> RightSideAnimator { "RightSideAnimator" };

    // The digits and the names.
    void dataUpdate();

protected:
    void start() override;
    void on_enable() override;
    void on_destroy() override;
};
