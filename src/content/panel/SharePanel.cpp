/*
 * Builds the sharing controls from the shared button, shape and text helpers; each function makes
 * one holder under the given parent, fills it and returns a reference into the scene. The button
 * handlers keep references to the settings and share components, so both must outlive the buttons.
 */
#include "content/panel/SharePanel.h"

#include "content/Builders.h"
#include "content/artwork/Palette.h"
#include "settings/ShareAndRate.h"
#include "settings/ShareNotice.h"
#include "settings/settingManager.h"

namespace content {

namespace {

constexpr rt::Vec2 kButtonSize { 160, 72 };
constexpr float kGap = 30;
constexpr rt::Color kTweetBlue = rt::Color::rgba8(29, 140, 216);
constexpr rt::Color kRateGold = rt::Color::rgba8(214, 160, 36);
constexpr TextStyle kLabel { 30, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold };

}

rt::SceneObject& build_share_buttons(rt::SceneObject& parent, settingManager& settings, ShareAndRate& share)
{
    auto& row = make_object(parent, "ShareButtons", {}, { 3 * kButtonSize.x + 2 * kGap, kButtonSize.y });
    // Centre to centre: 160 + 30 = 190, so the outer buttons reach 190 + 80 = 270 either side,
    // exactly the row's 540 width.
    float step = kButtonSize.x + kGap;
    make_button(row, "OnSharingClick", { -step, 0 }, kButtonSize, palette::kBlue, "Share", kLabel, [&share] { share.OnSharingClick(); });
    make_button(row, "ShareToTW", { 0, 0 }, kButtonSize, kTweetBlue, "Tweet", kLabel, [&settings] { settings.ShareToTW(); });
    make_button(row, "RateUs", { step, 0 }, kButtonSize, kRateGold, "Rate", kLabel, [&share] { share.RateUs(); });
    return row;
}

rt::SceneObject& build_social_buttons(rt::SceneObject& parent, settingManager& settings, ShareAndRate& share)
{
    rt::Vec2 size { 320, 72 };
    auto& column = make_object(parent, "SocialButtons", {}, { size.x, 2 * size.y + kGap });
    // Half the centre distance: (72 + 30) / 2 = 51 above and below the middle leaves 102 - 72 = 30
    // between the buttons.
    float step = (size.y + kGap) / 2;
    make_button(column, "OpenFacebookPage", { 0, step }, size, palette::kBlue, "Our page", kLabel, [&settings] { settings.OpenFacebookPage(); });
    make_button(column, "PostScore", { 0, -step }, size, kTweetBlue, "Post the score", kLabel, [&share] { share.OnSharingClick(); });
    return column;
}

ShareNotice& build_share_notice(rt::SceneObject& parent, rt::Vec2 at)
{
    constexpr rt::Vec2 kSize { 520, 46 };
    auto& holder = make_object(parent, "ShareNotice", at, kSize);
    auto& backdrop = make_rounded(holder, "Pill", {}, kSize, palette::kNight.with_alpha(0.92f), kSize.y / 2);
    backdrop.set_raycast_target(false);
    // A child of the pill, so hiding the pill hides the text too; the insets leave it 480 x 38.
    auto& label = make_text(backdrop.object(), "Message", {}, { kSize.x - 40, kSize.y - 8 }, "",
        { 22, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold });
    // Only the pill is switched off: the component goes on the holder, which this leaves active.
    backdrop.object().set_active(false);
    auto& notice = holder.add_component<ShareNotice>();
    notice.Backdrop = backdrop;
    notice.Label = label;
    return notice;
}

}
