#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/ui/Text.h"

namespace content {

// Shows the text of another label in the Text on its own object: a number's drop shadow, drawn
// behind the number, follows every change the board's logic makes to the number. It copies after
// the frame's updates, deferred calls and animators, so both are drawn with the same text.
class TextEcho : public rt::ComponentOf<TextEcho> {
public:
    rt::Ref<rt::Text> source { "source" };

protected:
    void on_enable() override { echo(); }
    void late_update() override { echo(); }

private:
    void echo();
};

}
