#pragma once

// The fixed addresses, identifiers and texts of score sharing, rating and the social links, each
// spelt once. The components' text settings (ShareAndRate's fields, settingManager's two short
// links) start from these; the addresses without a field are used from here directly.
//
// Hosts and identifiers that belong to this app's own accounts are neutral placeholders under the
// reserved example.com domain and all-zero ids until the app has real ones: replace them here and
// nowhere else.
namespace sharing {

// The app's package identifier in the Android store: the desktop app id, so one name is used.
inline constexpr char kAndroidPackage[] = "app.scoreboard.Scoreboard";

// The store's page of an app, as a web page, followed by the package. FIXME: placeholder host.
inline constexpr char kStoreWebDetails[] = "https://store.example.com/store/apps/details?id=";
// The same page in the store's own scheme, which the store app opens on a phone; no desktop has a
// handler for it.
inline constexpr char kStoreSchemeDetails[] = "market://details?id=";

// The social network's tweet-compose page (takes the text in "text") and feed dialog. FIXME:
// placeholder host.
inline constexpr char kTweetPage[] = "https://social.example.com/intent/tweet";
inline constexpr char kFeedDialogPage[] = "https://social.example.com/dialog/feed";
// The social app's own scheme, its page path and the app's page id in it. FIXME: placeholder id.
inline constexpr char kSocialScheme[] = "fb";
inline constexpr char kSocialPagePath[] = "fb://page/";
inline constexpr char kSocialPageId[] = "000000000000000";
// The app's id at the social network, the feed dialog's "app_id". FIXME: placeholder.
inline constexpr char kSocialAppId[] = "000000000000000";

// The short download links the tweet carries. FIXME: placeholders.
inline constexpr char kPlaystoreShortLink[] = "https://example.com/scoreboard/android";
inline constexpr char kIosShortLink[] = "https://example.com/scoreboard/ios";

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
