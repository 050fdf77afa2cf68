#pragma once

#include <string>

namespace backend {

enum class ScriptOp {
    Wait, Tap, Down, Move, Up, Swipe, Click, Type, Keys, Compose, Key, Screenshot, Board, Colours, Quit,
    ExpectActive, ExpectInactive, ExpectStore
};

// One line of an input script. Coordinates are window pixels with the origin at the top left, or
// (with `canvas`) pixels of the 1280x720 layout from its top left, wherever it sits in the window.
struct ScriptCommand {
    ScriptOp op { ScriptOp::Wait };
    int line { 0 };
    float x1 { 0 };
    float y1 { 0 };
    float x2 { 0 };
    float y2 { 0 };
    double seconds { 0 };
    bool canvas { false };
    int value { 0 }; // expect store: the integer the key must hold
    int board { 0 }; // board: the board to show, 1..5; colours: the board whose colour panel opens, 1..4
    std::string name; // click, type and expect: the object or key; screenshot: the path; key: the key
    std::string text; // type: the new text of the field; keys: the text typed; compose: the composition
};

}
