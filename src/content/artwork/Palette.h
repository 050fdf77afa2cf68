#pragma once

#include "runtime/math/Math.h"

// The app's colours. The two sides are a saturated blue and red that white digits and names read
// well on; the flip cards are a neutral near-black so that either side colour suits them.
namespace content::palette {

inline constexpr rt::Color kBlue = rt::Color::rgba8(34, 98, 222);
inline constexpr rt::Color kRed = rt::Color::rgba8(222, 52, 58);

// The app's background behind the boards and of the splash, a deep navy.
inline constexpr rt::Color kNight = rt::Color::rgba8(10, 14, 34);
inline constexpr rt::Color kNightLight = rt::Color::rgba8(24, 32, 70);

// Flip cards: the upper leaf a shade lighter than the lower, as a lit split-flap card.
inline constexpr rt::Color kCardTop = rt::Color::rgba8(46, 49, 58);
inline constexpr rt::Color kCardMiddle = rt::Color::rgba8(33, 35, 42);
inline constexpr rt::Color kCardBottom = rt::Color::rgba8(22, 24, 29);
inline constexpr rt::Color kCardSplit = rt::Color::rgba8(6, 7, 9, 235);
inline constexpr rt::Color kCardDigits = rt::Color::rgba8(246, 245, 240);
inline constexpr rt::Color kShadow = rt::Color::rgba8(0, 0, 0, 110);

inline constexpr rt::Color kWhite = rt::Color::rgba8(255, 255, 255);
inline constexpr rt::Color kSoftWhite = rt::Color::rgba8(255, 255, 255, 200);
inline constexpr rt::Color kClear = rt::Color::rgba8(0, 0, 0, 0);
// The team-name fields: a dark glass over the side colour.
inline constexpr rt::Color kFieldGlass = rt::Color::rgba8(0, 0, 0, 56);

// The settings panel over a board: the board dimmed to the night colour, the carousel's cards and
// the panel's buttons a light glass over it, the main action and the chosen default in a warm gold
// that neither side colour uses.
inline constexpr rt::Color kDim = rt::Color::rgba8(8, 11, 28, 236);
inline constexpr rt::Color kGlass = rt::Color::rgba8(255, 255, 255, 20);
inline constexpr rt::Color kGlassRaised = rt::Color::rgba8(255, 255, 255, 34);
inline constexpr rt::Color kSheet = rt::Color::rgba8(17, 22, 48, 240);
inline constexpr rt::Color kDialog = rt::Color::rgba8(26, 33, 68);
inline constexpr rt::Color kGold = rt::Color::rgba8(246, 196, 69);
inline constexpr rt::Color kOnGold = rt::Color::rgba8(30, 24, 8);
inline constexpr rt::Color kMuted = rt::Color::rgba8(186, 194, 222);
inline constexpr rt::Color kDanger = rt::Color::rgba8(232, 76, 84);

}
