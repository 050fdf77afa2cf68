#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"

namespace content {

// Shows `target` exactly while `source` has its own active flag set: board 4's miniature shows the
// board's start and pause faces as the board does, whichever path shows or hides them there (a
// start, a pause, a reset, board navigation). It sits on an object that stays active, since an
// inactive target gets no per-frame call, and copies after the frame's updates, deferred calls and
// animators, only when the flags differ.
class ActiveEcho : public rt::ComponentOf<ActiveEcho> {
public:
    rt::Ref<rt::SceneObject> source { "source" };
    rt::Ref<rt::SceneObject> target { "target" };

protected:
    void on_enable() override { echo(); }
    void late_update() override { echo(); }

private:
    void echo()
    {
        bool shown = source->active_self();
        if (target->active_self() != shown)
            target->set_active(shown);
    }
};

}
