#pragma once

#include "chooser/MiniBoard.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"

// Board 3's miniature in the carousel: its halves stand as the full-size board's do, and it shows
// the stored team names and the stored scores of board 3. It refreshes each time its view becomes active and when a reset
// asks (dataUpdate). Content claims its instance as it builds it, so the colour panel can be wired
// to its fields and a reset can refresh it before the chooser is first shown; it claims it again
// when it first starts, for a miniature built by hand.
class miniscoreboard3 : public rt::ComponentOf<miniscoreboard3> {
public:
    static rt::Ref<miniscoreboard3> instance;

    static constexpr mini_board::Places kPlaces { 5, -5, 642, -635 };

    // The full-size board's blue half, whose local x tells its arrangement.
    rt::Ref<rt::SceneObject> ScoreBoard3_BlueSide { "ScoreBoard3_BlueSide" };
    rt::Ref<rt::SceneObject> blueSide { "blueSide" };
    rt::Ref<rt::SceneObject> RedSide { "RedSide" };
    rt::Ref<rt::Text> B3BlueScoreText { "B3BlueScoreText" };
    rt::Ref<rt::Text> B3RedSCoreText { "B3RedSCoreText" };
    rt::Ref<rt::InputField> B3InputBlue { "B3InputBlue" };
    rt::Ref<rt::InputField> B3InputRed { "B3InputRed" };

    // The score and the names.
    void dataUpdate();

protected:
    void start() override;
    void on_enable() override;
    void on_destroy() override;
};
