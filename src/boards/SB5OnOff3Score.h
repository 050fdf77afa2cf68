#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"

// The show and hide operations of one side's third tile on board 5, for the scene to call when the
// tile comes in and goes (the board's own logic never calls them). Coming in, the tile is switched
// on before its "0" is played: a play on an inactive tile would be lost.
class SB5OnOff3Score : public rt::ComponentOf<SB5OnOff3Score> {
public:
    // The third tile's object of this side.
    rt::Ref<rt::SceneObject> Left3LeftSide { "Left3LeftSide" };

    void OnObjectNow();
    void OffObjectNow();
    void OnObjectRightSide();
    void OffObjectRightSide();

protected:
    void start() override { }
};
