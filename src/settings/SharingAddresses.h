#pragma once

#include "settings/SharingBuild.h"

// The fixed addresses, identifiers and texts of score sharing, rating and the social links, each
// spelt once. The components' text settings (ShareAndRate's fields, settingManager's two short
// links) start from these; the addresses without a field are used from here directly.
//
// The social network's public pages are fixed. The addresses of the app's own accounts (its store
// pages, its social page and its id there) are build settings (settings/SharingBuild.h); each is
// empty in a build that has none.
namespace sharing {

// The app's package identifier in the Android store: the desktop app id, so one name is used.
inline constexpr char kAndroidPackage[] = "app.scoreboard.Scoreboard";

// The app's store page on the web; "" when the build has none.
inline constexpr char const* kStoreWebPage = build::kStorePage;
// The store's own scheme, which the store app opens on a phone, followed by the package; no
// desktop has a handler for it.
inline constexpr char kStoreSchemeDetails[] = "market://details?id=";

// The social network's tweet-compose page (takes the text in "text") and feed dialog.
inline constexpr char kTweetPage[] = "https://twitter.com/intent/tweet";
inline constexpr char kFeedDialogPage[] = "https://www.facebook.com/dialog/feed";
// The app's page at the social network (https, or the social app's own scheme); "" for none.
inline constexpr char const* kSocialPage = build::kSocialPage;
// The app's id at the social network, the feed dialog's "app_id"; "" for none.
inline constexpr char const* kSocialAppId = build::kSocialAppId;

// The download links the tweet carries; "" for none.
inline constexpr char const* kPlaystoreShortLink = build::kStorePage;
inline constexpr char const* kIosShortLink = build::kIosStorePage;

// What the notice says when a link cannot be followed.
inline constexpr char kCouldNotOpen[] = "Could not open the page";
inline constexpr char kRatingUnavailable[] = "Rating is not available in this version";
inline constexpr char kSocialPageUnavailable[] = "The social page is not available in this version";
inline constexpr char kSocialAppMissing[] = "No app here opens the social page";
inline constexpr char kPostingUnavailable[] = "Posting is not available in this version";
inline constexpr char kScoreCopied[] = "Score copied";

// ShareAndRate's other defaults.
inline constexpr char kSubject[] = "Scoreboard app";
inline constexpr char kSocialAppPackage[] = "com.facebook.katana";
inline constexpr char kDemoLinkSuffix[] = "&hl=en_US";
inline constexpr char kCaption[] = "Check out My New Score: ";
inline constexpr char kDescription[] = "Enjoy Fun, free games! Challenge yourself or share with friends. Fun and easy to use games.";

// The share sheet: a send intent of plain text offered through a titled chooser. The names are the
// values of the Android intent class's constants.
inline constexpr char kChooserTitle[] = "Share Via";
inline constexpr char kTextPlain[] = "text/plain";
inline constexpr char kActionSend[] = "android.intent.action.SEND";
inline constexpr char kExtraSubject[] = "android.intent.extra.SUBJECT";
inline constexpr char kExtraText[] = "android.intent.extra.TEXT";

}
