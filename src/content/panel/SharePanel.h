#pragma once

#include "runtime/math/Math.h"

namespace rt {
class SceneObject;
}
class settingManager;
class ShareAndRate;
class ShareNotice;

namespace content {

// The settings panel's sharing row: three buttons side by side, centred on (0, 0) of `parent`
// (about 540 x 80 canvas pixels):
//   "OnSharingClick"  Share  -> ShareAndRate::OnSharingClick
//   "ShareToTW"       Tweet  -> settingManager::ShareToTW
//   "RateUs"          Rate   -> ShareAndRate::RateUs
// Returns the row, an object named "ShareButtons" that the caller may move.
rt::SceneObject& build_share_buttons(rt::SceneObject& parent, settingManager&, ShareAndRate&);

// The social dialog's two buttons, stacked and centred on (0, 0) of `parent`:
//   "OpenFacebookPage"  Our page        -> settingManager::OpenFacebookPage
//   "PostScore"         Post the score  -> ShareAndRate::OnSharingClick (the feed dialog on a phone
//                                          without the social app)
rt::SceneObject& build_social_buttons(rt::SceneObject& parent, settingManager&, ShareAndRate&);

// The sharing notice (ShareNotice): an object "ShareNotice" centred at `at` in `parent`, with a
// rounded dark "Pill" (inactive until a message shows) holding the text "Message". It catches no
// pointer, so the buttons under it still work while it shows.
ShareNotice& build_share_notice(rt::SceneObject& parent, rt::Vec2 at);

}
