#pragma once

class GameController;
class falseTouch;

namespace rt {
class SceneObject;
}

namespace content {

enum class TouchAreas { Sides, WithCentre };

// The side areas' names; the side swap moves them with their halves.
inline constexpr char kLeftSideArea[] = "LeftSideArea";
inline constexpr char kRightSideArea[] = "RightSideArea";
// Board 2's centre area; the board's layout keeps it over the centre counter.
inline constexpr char kCentreArea[] = "CenterArea";

// The invisible touch areas of a board view: "LeftSideArea" over the left (blue) half and
// "RightSideArea" over the right (red) half, bound to GameController's leftsidearea and
// rightsidearea, and with TouchAreas::WithCentre "CenterArea" over board 2's centre counter,
// bound to CenterToucharea. Each reports the press in the frame the finger goes down, so the
// gesture dispatcher of the frame in which it comes up already knows the side. A side area takes
// every press, however soon after the last one: what it hands over to rest after a touch is an
// empty stand-in of its own ("Rest"), never itself. The side swap (add_side_swap) carries the side
// areas along with their halves.
//
// Call it first thing in a view's builder: the areas must lie under everything of the board that
// takes presses of its own (name fields, the timer), which then gets them instead.
void add_touch_areas(rt::SceneObject& view, GameController&, TouchAreas);

// Makes a press on `element` (a name field, the timer) call falseTouch.falseTouchDetect, so the
// finger-up that follows scores no side and no centre. The element keeps its own handling of the
// press.
void guard_against_scoring(rt::SceneObject& element, falseTouch&);

// guard_against_scoring for every text input field under `root`.
void guard_name_fields(rt::SceneObject& root, falseTouch&);

}
