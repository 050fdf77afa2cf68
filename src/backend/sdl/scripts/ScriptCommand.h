#pragma once

#include <string>

namespace backend {

enum class ScriptOp {
    Wait, Tap, Down, Move, Up, Swipe, Click, Type, Keys, Compose, Key, Screenshot, Board, Colours, Quit,
    ExpectActive, ExpectInactive, ExpectStore, Resize, Press
};

// How a line's X Y are read: window pixels from the top left; canvas units from the canvas's top
// left (the canvas fills the window; see rt::Canvas); or fractions of the window's width and
// height from its top left (0.25 0.5 is the middle of the left half in every shape).
enum class Coordinates { Window, Canvas, Relative };

// One line of an input script, its coordinates read as `coordinates` says.
struct ScriptCommand {
    ScriptOp op { ScriptOp::Wait };
    int line { 0 };
    float x1 { 0 };
    float y1 { 0 };
    float x2 { 0 };
    float y2 { 0 };
    double seconds { 0 };
    Coordinates coordinates { Coordinates::Window };
    int value { 0 }; // expect store: the integer the key must hold
    int width { 0 }; // resize: the new window (or headless frame) size
    int height { 0 };
    int board { 0 }; // board: the board to show, 1..5; colours: the board whose colour panel opens, 1..4
    std::string name; // click, type and expect: the object or key; screenshot: the path; key: the key; press: the action
    std::string text; // type: the new text of the field; keys: the text typed; compose: the composition
};

}
