#pragma once

#include "chooser/MiniBoard.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"

// Board 1's miniature in the carousel: its halves stand as the full-size board's do, and it shows
// the stored team names and board 1's live flip counters minus 15. It refreshes each time its view becomes active and when a reset
// asks (dataUpdate). Content claims its instance as it builds it, so the colour panel can be wired
// to its fields and a reset can refresh it before the chooser is first shown; it claims it again
// when it first starts, for a miniature built by hand.
class miniscoreboard1 : public rt::ComponentOf<miniscoreboard1> {
public:
    static rt::Ref<miniscoreboard1> instance;

    static constexpr mini_board::Places kPlaces { 66, -66, 698, -686 };

    // The full-size board's blue half, whose local x tells its arrangement.
    rt::Ref<rt::SceneObject> ScoreBoard_BlueSide { "ScoreBoard_BlueSide" };
    rt::Ref<rt::SceneObject> blueSide { "blueSide" };
    rt::Ref<rt::SceneObject> RedSide { "RedSide" };
    rt::Ref<rt::Text> B1BlueScoreText { "B1BlueScoreText" };
    rt::Ref<rt::Text> B1RedSCoreText { "B1RedSCoreText" };
    rt::Ref<rt::InputField> B1InputBlue { "B1InputBlue" };
    rt::Ref<rt::InputField> B1InputRed { "B1InputRed" };

    // The score and the names.
    void dataUpdate();

protected:
    void start() override;
    void on_enable() override;
    void on_destroy() override;
};
