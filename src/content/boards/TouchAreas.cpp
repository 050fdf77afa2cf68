#include "content/boards/TouchAreas.h"

#include "content/Builders.h"
#include "core/GameController.h"
#include "core/falseTouch.h"
#include "runtime/scene/Ref.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/InputField.h"

namespace content {

namespace {

constexpr float kHalfWidth = rt::Canvas::kReferenceLong / 2;
constexpr float kHeight = rt::Canvas::kReferenceShort;
// Board 2's centre counter on the reference screen, until the board's layout places the area.
constexpr rt::Vec2 kCentreSize { 220, 270 };
constexpr rt::Vec2 kCentreAt { 0, -32 };
// What a side area hands to leftsidearea or rightsidearea to rest.
constexpr char kRestingStandIn[] = "Rest";

}

void add_touch_areas(rt::SceneObject& view, GameController& controller, TouchAreas areas)
{
    rt::Ref<GameController> gc = controller;
    // leftsidearea and rightsidearea rest the object they are given from 0.1 s to 0.2 s after the
    // touch. An area that rested itself would miss a quick second tap on its half, which would then
    // score for the side touched before; so each area hands over a stand-in of its own that takes
    // no presses, and stays ready for the next tap.
    auto& left = make_touch_area(view, kLeftSideArea, { -kHalfWidth / 2, 0 }, { kHalfWidth, kHeight }, {});
    left.on_down = [gc, rest = rt::Ref<rt::SceneObject>(left.object().add_child(kRestingStandIn))] { gc->leftsidearea(*rest); };
    auto& right = make_touch_area(view, kRightSideArea, { kHalfWidth / 2, 0 }, { kHalfWidth, kHeight }, {});
    right.on_down = [gc, rest = rt::Ref<rt::SceneObject>(right.object().add_child(kRestingStandIn))] { gc->rightsidearea(*rest); };
    if (areas == TouchAreas::WithCentre)
        make_touch_area(view, kCentreArea, kCentreAt, kCentreSize, [gc] { gc->CenterToucharea(); });
}

void guard_against_scoring(rt::SceneObject& element, falseTouch& guard)
{
    rt::Ref<falseTouch> detector = guard;
    auto* handler = element.get_component<rt::PointerHandler>();
    if (!handler) {
        element.add_component<rt::PointerHandler>().on_down = [detector] { detector->falseTouchDetect(); };
        return;
    }
    handler->on_down = [detector, own = std::move(handler->on_down)] {
        detector->falseTouchDetect();
        if (own)
            own();
    };
}

void guard_name_fields(rt::SceneObject& root, falseTouch& guard)
{
    if (root.get_component<rt::InputField>())
        guard_against_scoring(root, guard);
    for (auto& child : root.children())
        guard_name_fields(*child, guard);
}

}
