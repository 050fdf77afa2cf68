/*
 * Copies the live board's score to the clipboard, on Android goes on to a share sheet or a browser
 * dialog, and opens the rating page. A press on Share fills the clipboard and shows the notice
 * before the app look-up, so a failure further on finds the score already copied.
 * CheckAppInstallation then picks the route: ShareSheet runs as a step sequence, while the
 * dialog's address goes through sharing::open_watched. The text fields set by the constructor are
 * read at each press.
 */
#include "settings/ShareAndRate.h"

#include "runtime/log/Log.h"
#include "runtime/scene/SoleInstance.h"
#include "runtime/services/SystemServices.h"
#include "settings/ShareNotice.h"
#include "settings/ShareTexts.h"
#include "settings/SharingAddresses.h"
#include "settings/settingManager.h"

rt::Ref<ShareAndRate> ShareAndRate::instance { "ShareAndRate.instance" };

// The initialisers of `body` and `demolink` read the member StorePage, so it must stay declared
// before them in the class: members are built in declaration order. An empty StorePage leaves
// `demolink` empty too, instead of a bare suffix.
ShareAndRate::ShareAndRate()
    : StorePage(sharing::kStoreWebPage)
    , subject(sharing::kSubject)
    , body(StorePage)
    , bundleId(sharing::kSocialAppPackage)
    , AppID(sharing::kSocialAppId)
    , demolink(StorePage.empty() ? std::string() : StorePage + sharing::kDemoLinkSuffix)
    , Caption(sharing::kCaption)
    , Description(sharing::kDescription)
{
}

void ShareAndRate::awake() { rt::claim_instance(instance, *this); }

void ShareAndRate::on_destroy() { rt::release_instance(instance, *this); }

std::string ShareAndRate::rating_link() { return std::string(sharing::kStoreSchemeDetails) + sharing::kAndroidPackage; }


std::string ShareAndRate::current_score_text() const
{
    auto& settings = *settingManager::instance;
    std::int32_t n = sharing::board_number(settings.LiveButton->object().name());
    // Read in this order: red score, blue score, blue name, red name.
    std::int32_t r = settings.current_selected_scoreboard_Twred(n);
    std::int32_t b = settings.current_selected_scoreboard_Twblue(n);
    std::string blue_name = settings.current_selected_scoreboard_TwblueTeamNames(n);
    std::string red_name = settings.current_selected_scoreboard_TwRedTeamNames(n);
    // score_text takes blue first, the reverse of the order in which the scores were read.
    return sharing::score_text(blue_name, b, red_name, r);
}

void ShareAndRate::OnSharingClick()
{
    if (system().platform() != rt::Platform::Android) {
        OniOSTextSharingClick();
        return;
    }
    system().set_clipboard(current_score_text());
    sharing::notify(sharing::kScoreCopied);
    CheckAppInstallation(bundleId);
}

void ShareAndRate::OniOSTextSharingClick()
{
    system().set_clipboard(current_score_text());
    sharing::notify(sharing::kScoreCopied);
}

bool ShareAndRate::CheckAppInstallation(std::string const& package)
{
    bool installed = false;
    try {
        installed = system().android_launch_intent_exists(package);
    } catch (rt::AndroidBridgeError const& e) {
        rt::Log::warning(std::string("ShareAndRate: the app look-up failed (") + e.what() + "); sharing stops at the clipboard");
        return false;
    }
    // True means only that the app was found: the sheet runs in its own sequence, and a failure
    // there cannot change this result.
    if (installed) {
        start_sequence(ShareSheet());
        return true;
    }
    if (AppID.empty()) {
        sharing::notify(sharing::kPostingUnavailable);
        return false;
    }
    sharing::open_watched(*this, feed_dialog_address());
    return false;
}

std::string ShareAndRate::feed_dialog_address() const
{
    std::string address = sharing::kFeedDialogPage;
    address.append("?app_id=").append(rt::url_escape(AppID));
    address.append("&link=").append(rt::url_escape(demolink));
    address.append("&caption=").append(rt::url_escape(Caption));
    address.append("&description=").append(rt::url_escape(Description));
    return address;
}

rt::StepSequence ShareAndRate::ShareSheet()
{
    // The bridge calls below run after this wait, when the try block in CheckAppInstallation has
    // long ended, so the sequence must catch their errors itself.
    co_await rt::wait_end_of_frame();
    try {
        rt::AndroidIntent send;
        send.action = sharing::kActionSend;
        send.type = sharing::kTextPlain;
        send.extras.emplace_back(sharing::kExtraSubject, subject);
        send.extras.emplace_back(sharing::kExtraText, body);
        rt::AndroidIntent chooser = system().android_create_chooser(send, sharing::kChooserTitle);
        system().android_start_activity(chooser);
    } catch (rt::AndroidBridgeError const& e) {
        rt::Log::warning(std::string("ShareAndRate: the share sheet could not be shown (") + e.what() + "); the score stays on the clipboard");
    }
}

void ShareAndRate::RateUs()
{
    // A build without a store page is in no store: there is no page to rate the app on.
    if (StorePage.empty()) {
        sharing::notify(sharing::kRatingUnavailable);
        return;
    }
    // rating_link is built from the package alone, so without the check above Android would try a
    // store page even in a build that has none.
    sharing::open_watched(*this, system().platform() == rt::Platform::Android ? rating_link() : StorePage);
}
