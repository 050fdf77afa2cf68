#pragma once

#include "runtime/anim/Animator.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/ui/Text.h"

#include <string>

namespace content {

// The digits of one of board 5's rolling tiles. The tile's animator plays the roll: its states
// "0".."9" move the face "Out" away upwards and bring the face "In" up from below, "-0".."-9" the
// same downwards. Which digits the two faces carry depends on what the tile showed before, which a
// clip cannot know; this component writes them as a new roll starts: "In" gets the digit the state
// names ("-k" names the digit being left, so "In" gets the one below it), "Out" the digit shown
// until now ("-k": k), or nothing when that is the same digit, so a tile asked again for the digit
// it shows rolls it in onto an empty face.
//
// It looks after the animators have advanced and before drawing, so a roll's first frame already
// shows the right digits.
class DigitTile : public rt::ComponentOf<DigitTile> {
public:
    rt::Ref<rt::Animator> animator { "animator" };
    rt::Ref<rt::Text> outgoing { "outgoing" };
    rt::Ref<rt::Text> incoming { "incoming" };

    // The digit the tile shows at rest.
    int digit() const { return m_digit; }

protected:
    void late_update() override;

private:
    std::string m_state;
    float m_time { 0 };
    int m_digit { 0 };
};

}
