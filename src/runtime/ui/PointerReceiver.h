#pragma once

namespace rt {

// What a component implements to be pressed and clicked by the event system. An object with an
// enabled component that is a PointerReceiver handles the pointer for the hits on it and on its
// descendants that have no handler of their own. Its receivers, in component order, get:
// - pointer_down() at the press;
// - pointer_up() when that press ends, wherever it ends, if the object is still active;
// - pointer_click() right after, when the release also hits this object;
// - pointer_enter() when the pointer comes over the object and pointer_exit() when it leaves it
//   (or the object stops being active): a hovering mouse over any object, a held press over the
//   object it pressed only. A finger hovers nowhere, so its press leaves at the release.
// Each call goes only to a receiver that is enabled at that moment. A receiver runs its own
// callbacks inside Scene::guarded.
class PointerReceiver {
public:
    virtual void pointer_down() { }
    virtual void pointer_up() { }
    virtual void pointer_click() { }
    virtual void pointer_enter() { }
    virtual void pointer_exit() { }

protected:
    PointerReceiver() = default;
    PointerReceiver(PointerReceiver const&) = default;
    PointerReceiver& operator=(PointerReceiver const&) = default;
    ~PointerReceiver() = default;
};

}
