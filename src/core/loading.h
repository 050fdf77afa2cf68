#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"

#include <cstdint>

// The start-up loading sequence of the main scene. When it wakes it shows the loading picture that
// fits the screen's shape; at start it runs waitLoad, 1.9 s in all: every board view on once, the
// settings panel opened and primed, the carousel sent to the stored default board and that board
// shown, and the panel closed again onto it; last, the root of its own hierarchy goes inactive for
// good.
//
// Each row of the sequence runs as a step of its own: a missing reference ends the row it is used
// in (logged like any other), and the next row still runs after its wait. The row that shows the
// default board checks that the board exists; when it does not, the sequence ends there with the
// chooser open and the loading picture still up.
class loading : public rt::ComponentOf<loading> {
public:
    static rt::Ref<loading> instance;

    rt::Ref<rt::SceneObject> Image1 { "Image1" }; // wide screens (width / height >= 1.6)
    rt::Ref<rt::SceneObject> image2 { "image2" }; // narrower screens
    // Switched on by the first row and off again by the sixth.
    rt::RefArray<rt::SceneObject> ScoreBoardObjects { "ScoreBoardObjects" };

    // For 1..5: switches on that board's default toggle, sends the carousel to its panel and makes
    // it the current board. Any other number does nothing.
    void DefaultScoreboard(std::int32_t index);

protected:
    void awake() override;
    void start() override;
    void on_destroy() override;

private:
    rt::StepSequence waitLoad();
    // Runs one row of the sequence; a MissingReference ends the row only. False when it did.
    template<typename Row>
    bool row(char const* name, Row const&);
};
