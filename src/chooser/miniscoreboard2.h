#pragma once

#include "chooser/MiniBoard.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"

// Board 2's miniature in the carousel: its halves stand as the full-size board's do, and it shows
// the stored team names and board 2's live flip counters minus 15 and its centre counter. It refreshes each time its view becomes active and when a reset
// asks (dataUpdate). Content claims its instance as it builds it, so the colour panel can be wired
// to its fields and a reset can refresh it before the chooser is first shown; it claims it again
// when it first starts, for a miniature built by hand.
class miniscoreboard2 : public rt::ComponentOf<miniscoreboard2> {
public:
    static rt::Ref<miniscoreboard2> instance;

    static constexpr mini_board::Places kPlaces { 5, -5, 698, -686 };

    // The full-size board's blue half, whose local x tells its arrangement.
    rt::Ref<rt::SceneObject> ScoreBoard2_BlueSide { "ScoreBoard2_BlueSide" };
    rt::Ref<rt::SceneObject> blueSide { "blueSide" };
    rt::Ref<rt::SceneObject> RedSide { "RedSide" };
    rt::Ref<rt::Text> Blue { "Blue" };
    rt::Ref<rt::Text> Red { "Red" };
    rt::Ref<rt::Text> B2RedBlueCenterText { "B2RedBlueCenterText" };
    rt::Ref<rt::InputField> B2InputBlue { "B2InputBlue" };
    rt::Ref<rt::InputField> B2InputRed { "B2InputRed" };

    // The score and the names.
    void dataUpdate();

protected:
    void start() override;
    void on_enable() override;
    void on_destroy() override;
};
