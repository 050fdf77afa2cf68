/*
 * Checks score sharing, the rating and social links and the notice that reports on them, against a
 * system service that records calls instead of making them. The Sharing fixture builds the few
 * objects involved and gives them test addresses; a test sets names and scores, presses a button
 * and compares what was copied, opened or started. The name of the live button's object selects
 * the board, and the scores come from the controller's counters or the preference store. Work that
 * waits for the system goes on in later frames, so tests run frames before they look at its
 * outcome.
 */
#include "chooser/all_teams_names.h"
#include "core/GameController.h"
#include "runtime/log/Log.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "settings/ShareAndRate.h"
#include "settings/ShareNotice.h"
#include "settings/settingManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using rt::AndroidIntent;
using rt::Platform;
using rt::RecordingSystemServices;
using BridgeCall = rt::RecordingSystemServices::BridgeCall;
using rt::OpenResult;

namespace {

// The app's own addresses as a build that has them would set them.
constexpr char kStorePage[] = "https://store.test/apps/details?id=app.scoreboard.Scoreboard";
constexpr char kIosPage[] = "https://apps.test/app/scoreboard";
constexpr char kSocialPage[] = "fb://page/4242";
constexpr char kAppId[] = "1234567";

// Only the instance and the flip counters: no boards wake.
class CountersOnly final : public GameController {
protected:
    // Sets the shared instance and does nothing else. The base class's own wake is not called, so
    // the counters keep whatever a test assigns.
    void awake() override { instance = *this; }
    void start() override { }
};

// The few objects sharing uses: the controller's counters, the settings manager with a stand-in
// live button, and the sharing component. Keys are spelt out, so a misspelt constant fails here.
struct Sharing {
    // Owns the scene and the services. The pointers below refer to objects inside that scene and
    // must not outlive it.
    rt::TestRuntime t;
    CountersOnly* gc { nullptr };
    settingManager* settings { nullptr };
    ShareAndRate* share { nullptr };
    all_teams_names* chooser { nullptr };
    ShareNotice* notice { nullptr };
    rt::SceneObject* live { nullptr };

    Sharing()
    {
        auto& root = t.scene().add_root("Canvas");
        gc = &root.add_child("GameController").add_component<CountersOnly>();
        auto& settings_object = root.add_child("settingManager");
        settings = &settings_object.add_component<settingManager>();
        // The object's name is the number of the board being shared. Tests that never call show()
        // therefore share board 3, which is why they fill the B3 keys.
        live = &settings_object.add_child("3");
        settings->LiveButton = live->add_component<rt::Button>();
        share = &root.add_child("ShareAndRate").add_component<ShareAndRate>();
        // The chooser's carousel flags only: it takes no frames here.
        chooser = &root.add_child("all_teams_names").add_component<all_teams_names>();
        chooser->set_enabled(false);
        auto& notice_object = root.add_child("ShareNotice");
        auto& pill = notice_object.add_child("Pill");
        auto& backdrop = pill.add_component<rt::Image>();
        // The two parts start from different strengths, 0.8 here and 1 for the label, so the fade
        // test can tell whether each fades from its own.
        backdrop.set_color({ 0, 0, 0, 0.8f });
        auto& label = pill.add_child("Message").add_component<rt::Text>();
        label.set_color({ 1, 1, 1, 1 });
        notice = &notice_object.add_component<ShareNotice>();
        notice->Backdrop = backdrop;
        notice->Label = label;
        pill.set_active(false);
        configure();
        // No panel or carousel here: the panel's tracking step, which runs from the wake until the
        // first close, is stopped as a close stops it.
        settings->StartUpdate = false;
        // Runs the first frame here, so that a test's names and scores are written after the
        // components' first steps and not before them.
        t.frame();
    }

    // The addresses a build with the app's own accounts has.
    void configure()
    {
        share->StorePage = kStorePage;
        share->body = kStorePage;
        // Differs from the other store addresses by its extra parameter, so a test can tell which
        // setting went into the feed dialog.
        share->demolink = std::string(kStorePage) + "&hl=en_US";
        share->AppID = kAppId;
        settings->playstoreLink = kStorePage;
        settings->IOS_Link = kIosPage;
        settings->SocialPage = kSocialPage;
    }
    // The message the notice shows now, "" when none does.
    std::string notice_shown() const { return notice->showing() ? notice->message() : std::string(); }

    RecordingSystemServices& system() { return t.system(); }
    void show(int board) { live->set_name(std::to_string(board)); }
    void names(std::string const& blue_key, std::string const& blue, std::string const& red_key, std::string const& red)
    {
        // Takes whole keys instead of building them from a board number, so each test states
        // exactly which entries it expects to be read.
        t.prefs().set_string(blue_key, blue);
        t.prefs().set_string(red_key, red);
    }
};

// The inverse of the form escape: "+" is a space, "%xx" a byte.
std::string url_decode(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            // "%2f" becomes 0x2f, a slash. Characters beyond ASCII come back one byte at a time:
            // "%c3%a9" gives the two bytes of é. An escape cut short at the end of the text fails
            // the length test above and is copied as it stands.
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The value of `key` in an address's query, still escaped.
std::string query_value(std::string const& address, std::string const& key)
{
    // The search runs over the still escaped text, where a separator inside a value is written as
    // an escape and cannot split a pair.
    auto query = address.find('?');
    std::string rest = address.substr(query + 1);
    std::size_t at = 0;
    while (at <= rest.size()) {
        auto end = rest.find('&', at);
        std::string pair = rest.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // The "=" belongs to the match, so a key that is only the beginning of another key is not
        // taken for it.
        if (pair.starts_with(key + "="))
            return pair.substr(key.size() + 1);
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    // Marks the test as failed but lets it go on with an empty value, since a helper that returns
    // a string cannot use the fatal assertions.
    ADD_FAILURE() << "no " << key << " in " << address;
    return {};
}

// Written out by hand rather than built with the code's own escape, so an error in that escape
// cannot hide. Spaces become "+", hex digits are lower case, and the link's own "&" is "%26",
// which keeps "hl" part of the link instead of a parameter of the dialog.
constexpr char kFeedDialog[] = "https://www.facebook.com/dialog/feed"
                               "?app_id=1234567"
                               "&link=https%3a%2f%2fstore.test%2fapps%2fdetails%3fid%3dapp.scoreboard.Scoreboard%26hl%3den_US"
                               "&caption=Check+out+My+New+Score%3a+"
                               "&description=Enjoy+Fun%2c+free+games%21+Challenge+yourself+or+share+with+friends.+Fun+and+easy+to+use+games.";

AndroidIntent share_sheet()
{
    // The text to send travels as an intent of its own, wrapped in the chooser intent that is
    // started. Tests compare the whole nested value, extras included.
    AndroidIntent send { .action = "android.intent.action.SEND",
        .type = "text/plain",
        .extras = { { "android.intent.extra.SUBJECT", "Scoreboard app" },
            { "android.intent.extra.TEXT", "https://store.test/apps/details?id=app.scoreboard.Scoreboard" } } };
    return { .action = "android.intent.action.CHOOSER", .chooser_title = "Share Via", .chooser_target = { send } };
}

}

TEST(ShareAndRate, ScoreTextOfEachBoardReadsItsOwnSources)
{
    // Boards 1 and 2 take their scores from the counters and leave the keys null; boards 3 to 5
    // take them from the store and leave the counters at 0.
    struct Case {
        int board;
        std::int32_t blue_counter, red_counter; // boards 1 and 2
        char const* blue_key;
        std::int32_t blue_stored;
        char const* red_key;
        std::int32_t red_stored;
        char const* text;
    };
    // A counter stands 15 above its score: 18 gives 3, 12 gives -3, and 214 gives 199. Stored
    // scores of boards 3 and 4 are used as they are, so -2 stays -2, while board 5 is held within
    // 0..199.
    Case const cases[] = {
        // Names swapped against the first-run defaults: the blue side is called "Home Team".
        { 1, 18, 12, nullptr, 0, nullptr, 0, "Home Team - 3\nAway Team - -3\n" },
        { 2, 15, 214, nullptr, 0, nullptr, 0, "Home Team - 0\nAway Team - 199\n" },
        { 3, 0, 0, "B3BlueScoreText", 7, "B3RedScoreText", 199, "Home Team - 7\nAway Team - 199\n" },
        { 4, 0, 0, "B4BlueScoreText", -2, "B4RedScoreText", 0, "Home Team - -2\nAway Team - 0\n" },
        { 5, 0, 0, "SB5TotalLeft", 23, "SB5TotalRight", 105, "Home Team - 23\nAway Team - 105\n" },
        // Board 5's totals of a damaged store are shared as the board shows them, within 0..199.
        { 5, 0, 0, "SB5TotalLeft", 2147483647, "SB5TotalRight", -4, "Home Team - 199\nAway Team - 0\n" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.board);
        Sharing s;
        std::string n = std::to_string(c.board);
        s.names("B" + n + "BlueTeamName", "Home Team", "B" + n + "RedTeamName", "Away Team");
        if (c.board == 1) {
            s.gc->BlueAnimCounter = c.blue_counter;
            s.gc->RedAnimCounter = c.red_counter;
        } else if (c.board == 2) {
            s.gc->SB2BlueAnimCounter = c.blue_counter;
            s.gc->SB2RedAnimCounter = c.red_counter;
        } else {
            s.t.prefs().set_int(c.blue_key, c.blue_stored);
            s.t.prefs().set_int(c.red_key, c.red_stored);
        }
        s.show(c.board);
        s.share->OnSharingClick();
        // Compares the full list of writes, so a second copy during one share would fail as well
        // as a wrong text.
        EXPECT_EQ(s.system().clipboard_writes(), (std::vector<std::string> { c.text }));
    }
}

TEST(ShareAndRate, ReadersGiveNothingForABoardThatDoesNotExist)
{
    Sharing s;
    // A real score on board 3, so that falling back to that board by mistake would show up as a 4.
    s.t.prefs().set_int("B3BlueScoreText", 4);
    for (int index : { 0, 6, -1 }) {
        SCOPED_TRACE(index);
        EXPECT_EQ(s.settings->current_selected_scoreboard_Twblue(index), 0);
        EXPECT_EQ(s.settings->current_selected_scoreboard_Twred(index), 0);
        EXPECT_EQ(s.settings->current_selected_scoreboard_TwblueTeamNames(index), "");
        EXPECT_EQ(s.settings->current_selected_scoreboard_TwRedTeamNames(index), "");
    }
    // A live button whose name is no board number shares empty names and zeros.
    s.live->set_name("3a");
    s.share->OniOSTextSharingClick();
    EXPECT_EQ(s.system().clipboard(), " - 0\n - 0\n");
}

TEST(ShareAndRate, TweetCarriesEveryNameEscapedAndDecodesBackToTheText)
{
    struct Case {
        char const* blue;
        char const* red;
    };
    // The names hold characters with a meaning in a query, such as "&", "#", "%" and "+", along
    // with a line break, quotes and bytes beyond ASCII. The last row has an empty name and one
    // that is a single space; both must come through unchanged.
    Case const cases[] = {
        { "A&B #1", "Café 🏀" },
        { "50% a+b", "two\nlines" },
        { "x=1?y", "<b>\"'/\\" },
        { "", " " },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.blue);
        Sharing s;
        s.names("B3BlueTeamName", c.blue, "B3RedTeamName", c.red);
        s.t.prefs().set_int("B3BlueScoreText", 12);
        s.t.prefs().set_int("B3RedScoreText", 9);
        s.settings->ShareToTW();
        // Fatal on purpose: the next line takes the first element, which an empty list does not
        // have.
        ASSERT_EQ(s.system().opened_urls().size(), 1u);
        std::string const& address = s.system().opened_urls()[0];
        std::string const prefix = "https://twitter.com/intent/tweet?text=";
        ASSERT_TRUE(address.starts_with(prefix)) << address;
        std::string value = address.substr(prefix.size());
        // Only the one query key: nothing in the names may open another.
        EXPECT_EQ(value.find_first_of("&=?# \n%"), value.find('%')) << value;
        // Only visible ASCII may remain. A raw UTF-8 byte fails one of the two bounds whether char
        // is signed or not: as a negative number the lower one, as a value from 0x80 up the upper
        // one.
        for (char ch : value)
            EXPECT_TRUE(ch > 0x20 && ch < 0x7F) << value;
        // The blue side comes first. An empty name leaves its line starting with " - 12", because
        // the separator is written regardless.
        EXPECT_EQ(url_decode(value), std::string(c.blue) + " - 12\n" + c.red + " - 9\n"
                "Get the App:\niOS: https://apps.test/app/scoreboard\nGoogle play: https://store.test/apps/details?id=app.scoreboard.Scoreboard");
    }
}

TEST(ShareAndRate, TweetEscapesTheWayTheFormEscapeDoes)
{
    Sharing s;
    s.names("B3BlueTeamName", "A&B #1", "B3RedTeamName", "Café 🏀");
    // Fixes the exact bytes, which the round trip does not: "%0A" and "%0a" decode alike, but only
    // the lower case form is accepted here. No score was stored, so both read 0.
    EXPECT_EQ(s.settings->tweet_address(3),
        "https://twitter.com/intent/tweet?text="
        "A%26B+%231+-+0%0aCaf%c3%a9+%f0%9f%8f%80+-+0%0a"
        "Get+the+App%3a%0aiOS%3a+https%3a%2f%2fapps.test%2fapp%2fscoreboard%0a"
        "Google+play%3a+https%3a%2f%2fstore.test%2fapps%2fdetails%3fid%3dapp.scoreboard.Scoreboard");
}

TEST(ShareAndRate, FeedDialogEscapesEachValueAndHoldsNoNames)
{
    Sharing s;
    s.names("B3BlueTeamName", "A&B #1", "B3RedTeamName", "Away");
    EXPECT_EQ(s.share->feed_dialog_address(), kFeedDialog);
    // Each value decodes to the setting whole, the store link's own "&hl=en_US" included.
    std::string address = kFeedDialog;
    EXPECT_EQ(url_decode(query_value(address, "app_id")), s.share->AppID);
    EXPECT_EQ(url_decode(query_value(address, "link")), "https://store.test/apps/details?id=app.scoreboard.Scoreboard&hl=en_US");
    EXPECT_EQ(url_decode(query_value(address, "caption")), "Check out My New Score: ");
    EXPECT_EQ(url_decode(query_value(address, "description")), s.share->Description);
    // This is how the blue name would look once escaped. A search for the plain "A&B" would miss
    // it.
    EXPECT_EQ(address.find("A%26B"), std::string::npos);
    EXPECT_EQ(address.find("Away"), std::string::npos);
}

TEST(ShareAndRate, EachPlatformSharesItsOwnWay)
{
    enum class App { Missing, Installed };
    // Each row gives the state of the device and then everything the system should have recorded:
    // look-ups, opened addresses and started activities, each compared as a whole list.
    struct Case {
        char const* name;
        Platform platform;
        App app;
        std::vector<BridgeCall> failing;
        std::vector<std::string> looked_up;
        std::vector<std::string> opened;
        // Started at the end of the frame of the share, none before.
        std::vector<AndroidIntent> started;
        char const* logged; // "" for no line
    };
    std::string const sheet_failed = "ShareAndRate: the share sheet could not be shown";
    // Desktop and iPhone only copy the text, with no look-up even though the app is installed.
    // Android asks for the app first: missing leads to the feed dialog in the browser, installed
    // to the share sheet. In the failing rows, a look-up that throws leaves no record of itself,
    // whereas a later failure still shows the look-up that came before it.
    Case const cases[] = {
        { "desktop", Platform::Desktop, App::Installed, {}, {}, {}, {}, "" },
        { "phone without Android", Platform::IPhone, App::Installed, {}, {}, {}, {}, "" },
        { "Android without the app", Platform::Android, App::Missing, {}, { "com.facebook.katana" }, { kFeedDialog }, {}, "" },
        { "Android with the app", Platform::Android, App::Installed, {}, { "com.facebook.katana" }, {}, { share_sheet() }, "" },
        { "look-up throws", Platform::Android, App::Installed, { BridgeCall::LaunchIntentExists }, {}, {}, {},
            "ShareAndRate: the app look-up failed" },
        { "chooser throws", Platform::Android, App::Installed, { BridgeCall::CreateChooser }, { "com.facebook.katana" }, {}, {},
            "ShareAndRate: the share sheet could not be shown" },
        { "start throws", Platform::Android, App::Installed, { BridgeCall::StartActivity }, { "com.facebook.katana" }, {}, {},
            "ShareAndRate: the share sheet could not be shown" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        Sharing s;
        s.system().set_platform(c.platform);
        if (c.app == App::Installed)
            s.system().install_package("com.facebook.katana");
        for (auto call : c.failing)
            s.system().fail_bridge_calls({ call });
        s.names("B3BlueTeamName", "Home", "B3RedTeamName", "Away");
        // Drops what building the fixture may have logged, so the count below covers the share
        // alone.
        s.t.log().clear();

        s.share->OnSharingClick();
        EXPECT_TRUE(s.system().started_activities().empty());
        s.t.frame();
        // A second frame shows that the sheet is started once and not again in each frame.
        s.t.frame();

        // The copy is expected in every row, including those where the bridge throws: it does not
        // depend on what the platform does afterwards.
        EXPECT_EQ(s.system().clipboard_writes(), (std::vector<std::string> { "Home - 0\nAway - 0\n" }));
        EXPECT_EQ(s.system().looked_up_packages(), c.looked_up);
        EXPECT_EQ(s.system().opened_urls(), c.opened);
        EXPECT_EQ(s.system().started_activities(), c.started);
        // One failed call ends the attempt. Nothing is tried again, and no other route, such as
        // the feed dialog, is taken instead.
        EXPECT_EQ(s.system().bridge_failures(), c.failing.empty() ? 0 : 1);
        if (*c.logged) {
            ASSERT_EQ(s.t.log().lines().size(), 1u);
            EXPECT_TRUE(s.t.log().contains(c.logged));
        } else {
            EXPECT_EQ(s.t.log().lines(), std::vector<std::string> {});
        }

        // The app goes on: the next share, with the bridge back, works in full.
        s.system().clear_bridge_failures();
        s.share->OnSharingClick();
        s.t.frame();
        EXPECT_EQ(s.system().clipboard_writes().size(), 2u);
    }
}

TEST(ShareAndRate, ShareSheetOpensAtTheEndOfTheFrameOfTheShare)
{
    Sharing s;
    s.system().set_platform(Platform::Android);
    s.system().install_package("com.facebook.katana");
    auto& button = s.t.scene().add_root("Share").add_component<rt::Button>();
    button.on_click = [&] { s.share->OnSharingClick(); };
    // Starts as true, so the test also fails if the draw callback is never called.
    bool seen_at_draw = true;
    s.t.runtime().set_draw_callback([&](rt::Scene&) { seen_at_draw = !s.system().started_activities().empty(); });

    button.click();
    // Even building the chooser waits for the end of the frame, not just starting it.
    EXPECT_EQ(s.system().created_choosers(), std::vector<AndroidIntent> {});
    s.t.frame();
    // Not yet when the frame was drawn; started after it.
    EXPECT_FALSE(seen_at_draw);
    EXPECT_EQ(s.system().started_activities(), (std::vector<AndroidIntent> { share_sheet() }));
}

TEST(ShareAndRate, RatingOpensTheStoreAppOnAndroidAndTheWebPageElsewhere)
{
    // On Android the store page's id is carried over into a market: address. The pairs all deduce
    // to the same type, with the address as a plain character pointer, which the braced list
    // needs.
    for (auto [platform, address] : { std::pair { Platform::Android, "market://details?id=app.scoreboard.Scoreboard" },
             std::pair { Platform::Desktop, kStorePage }, std::pair { Platform::IPhone, kStorePage } }) {
        Sharing s;
        s.system().set_platform(platform);
        s.share->RateUs();
        EXPECT_EQ(s.system().opened_urls(), (std::vector<std::string> { address }));
    }
}

TEST(ShareAndRate, SocialPageOpensOnlyWhereAnAppHandlesItsScheme)
{
    Sharing s;
    // No handled scheme has been set yet, so the "fb" address is refused before anything reaches
    // the opener.
    s.settings->OpenFacebookPage();
    EXPECT_EQ(s.system().opened_urls(), std::vector<std::string> {});
    EXPECT_TRUE(s.t.log().contains("no app here opens fb: addresses"));
    EXPECT_EQ(s.notice_shown(), "No app here opens the social page");

    // The list now names "fb", and the same press opens the page. The single entry expected also
    // shows that the refused press was not kept and opened late.
    s.system().set_handled_schemes({ "https", "fb" });
    s.settings->OpenFacebookPage();
    EXPECT_EQ(s.system().opened_urls(), (std::vector<std::string> { kSocialPage }));

    // A page on the web needs no app of its own.
    s.system().set_handled_schemes({ "https" });
    s.settings->SocialPage = "https://social.test/scoreboard";
    s.settings->OpenFacebookPage();
    EXPECT_EQ(s.system().opened_urls().back(), "https://social.test/scoreboard");
}

TEST(ShareAndRate, MissingLiveButtonEndsTheShareBeforeTheClipboard)
{
    Sharing s;
    s.settings->LiveButton = nullptr;
    // Run as the runtime runs a handler, which logs a missing reference and ends the step.
    s.share->start_sequence([](ShareAndRate& share) -> rt::StepSequence {
        // The lambda is a coroutine and captures nothing. Its object is gone once this statement
        // ends, so a capture would dangle when the sequence resumes; the parameter is kept in the
        // coroutine's own frame.
        share.OnSharingClick();
        co_return;
    }(*s.share));
    s.t.frame();
    // The board is read through the live button before any text is copied, so a missing button
    // leaves the user's clipboard as it was.
    EXPECT_EQ(s.system().clipboard_writes(), std::vector<std::string> {});
    EXPECT_TRUE(s.t.log().contains("missing reference LiveButton"));
}

TEST(ShareAndRate, ShareSaysScoreCopiedAndTheNoticeFades)
{
    // No package is installed, so the Android round goes on to open the feed dialog. The notice
    // must still speak of the copied score there.
    for (Platform platform : { Platform::Desktop, Platform::Android }) {
        SCOPED_TRACE(platform == Platform::Android ? "Android" : "desktop");
        Sharing s;
        s.system().set_platform(platform);
        auto& pill = s.notice->Backdrop->object();
        EXPECT_FALSE(pill.active_self());

        s.share->OnSharingClick();
        ASSERT_EQ(s.system().clipboard_writes().size(), 1u);
        EXPECT_EQ(s.notice_shown(), "Score copied");
        EXPECT_EQ(s.notice->Label->text(), "Score copied");
        EXPECT_TRUE(pill.active_self());

        // Whole while it holds, part-way through the fade, gone after it.
        s.t.run_for(ShareNotice::kHoldSeconds - 0.2);
        // 0.2 seconds before the hold ends the label must not have begun to fade.
        EXPECT_FLOAT_EQ(s.notice->Label->color().a, 1.0f);
        s.t.run_for(0.2 + ShareNotice::kFadeSeconds / 2);
        // Now half-way through the fade. The wide band from 0.2 to 0.8 leaves room for the length
        // of a frame, yet rules out both a label still whole and one already gone.
        EXPECT_GT(s.notice->Label->color().a, 0.2f);
        EXPECT_LT(s.notice->Label->color().a, 0.8f);
        // The backdrop started at 0.8, so its bound is 0.64: it must have lost more than a fifth
        // of its own strength, just as the label has.
        EXPECT_LT(s.notice->Backdrop->color().a, 0.8f * 0.8f);
        s.t.run_for(ShareNotice::kFadeSeconds);
        EXPECT_FALSE(s.notice->showing());
        EXPECT_FALSE(pill.active_self());

        // A second share shows it afresh, at full strength.
        s.share->OnSharingClick();
        EXPECT_EQ(s.notice_shown(), "Score copied");
        // The fade changed the colours of the label and the backdrop, so showing the notice again
        // has to restore them.
        EXPECT_FLOAT_EQ(s.notice->Label->color().a, 1.0f);
    }
}

// Every link the panel opens tells the user when the system could not open it, whether the
// opener fails at once or a while later, and says nothing when the page opened.
TEST(ShareAndRate, ALinkTheSystemCouldNotOpenIsReportedOnTheNotice)
{
    // Pairs each button with the way to press it. The lambdas capture nothing, so they convert to
    // plain function pointers.
    struct Link {
        char const* name;
        void (*press)(Sharing&);
        // What the notice says when the page opened.
        char const* opened;
    };
    Link const links[] = {
        { "tweet", [](Sharing& s) { s.settings->ShareToTW(); }, "" },
        { "rate", [](Sharing& s) { s.share->RateUs(); }, "" },
        { "social page", [](Sharing& s) { s.settings->OpenFacebookPage(); }, "" },
        { "feed dialog",
            [](Sharing& s) {
                // Only Android opens the dialog, and only without the app, which is not installed
                // here. The score is copied first, which is why this link alone has a notice when
                // all goes well.
                s.system().set_platform(Platform::Android);
                s.share->OnSharingClick();
            },
            "Score copied" },
    };
    struct Outcome {
        char const* name;
        OpenResult at_once;
        // What the request that was under way ends with after a few frames.
        std::optional<OpenResult> later;
        // Whether the user must be told in the end, no matter if the failure came at once or
        // later.
        bool failed;
    };
    // "later" is empty where the first answer is already final. Only the two pending rows finish
    // their request by hand further down.
    Outcome const outcomes[] = {
        { "opened", OpenResult::Opened, {}, false },
        { "failed at once", OpenResult::Failed, {}, true },
        { "failed later", OpenResult::Pending, OpenResult::Failed, true },
        { "opened later", OpenResult::Pending, OpenResult::Opened, false },
    };
    for (auto const& link : links) {
        for (auto const& outcome : outcomes) {
            SCOPED_TRACE(std::string(link.name) + ", " + outcome.name);
            Sharing s;
            s.system().set_handled_schemes({ "https", "fb" });
            s.system().set_open_outcome(outcome.at_once);
            link.press(s);
            // The address was handed over in every outcome, so a notice of failure comes from the
            // opener's answer and not from a refusal beforehand.
            ASSERT_EQ(s.system().opened_urls().size(), 1u);
            s.t.frame();
            s.t.frame();
            if (outcome.later) {
                // While the answer is outstanding nothing may be claimed: the notice still reads
                // as it would after a success.
                EXPECT_EQ(s.notice_shown(), link.opened);
                s.system().finish_pending_opens(*outcome.later);
                s.t.frame();
            }
            // For the feed dialog a failure replaces "Score copied", since the notice holds one
            // message at a time.
            EXPECT_EQ(s.notice_shown(), outcome.failed ? "Could not open the page" : link.opened);
        }
    }
}

TEST(ShareAndRate, AnOpenerThatNeverEndsIsLetGoWithoutANotice)
{
    Sharing s;
    s.system().set_open_outcome(OpenResult::Pending);
    s.share->RateUs();
    // Counted after the press, so the sequence that watches the request is included along with
    // others that may be running.
    std::size_t running = s.t.scene().running_sequence_count();
    EXPECT_GE(running, 1u);
    // One second past the limit, so the watch has ended whatever the frame length. Exactly one
    // sequence fewer shows that it ended and that the others were left alone.
    s.t.run_for(sharing::kOpenWatchSeconds + 1);
    EXPECT_EQ(s.t.scene().running_sequence_count(), running - 1);
    // The failure arrives after the watch was given up, and nobody is left to report it.
    s.system().finish_pending_opens(OpenResult::Failed);
    s.t.frame();
    EXPECT_EQ(s.notice_shown(), "");
}

// A build without the app's own accounts opens no dead page: each button says that its link is
// not available, and the tweet leaves out the download links it does not have.
TEST(ShareAndRate, LinksTheBuildDoesNotHaveSayTheyAreNotAvailable)
{
    Sharing s;
    s.share->StorePage = "";
    s.settings->SocialPage = "";
    s.share->AppID = "";
    // Both schemes have a handler, so the missing address is the only reason left for refusing to
    // open.
    s.system().set_handled_schemes({ "https", "fb" });

    s.share->RateUs();
    EXPECT_EQ(s.notice_shown(), "Rating is not available in this version");
    s.settings->OpenFacebookPage();
    EXPECT_EQ(s.notice_shown(), "The social page is not available in this version");
    s.system().set_platform(Platform::Android);
    s.share->OnSharingClick();
    // The press also copied the score, and this message took the place of "Score copied". The
    // clipboard count below confirms that the copy itself still happened.
    EXPECT_EQ(s.notice_shown(), "Posting is not available in this version");
    EXPECT_EQ(s.system().opened_urls(), std::vector<std::string> {});
    EXPECT_EQ(s.system().clipboard_writes().size(), 1u);

    s.names("B3BlueTeamName", "Home", "B3RedTeamName", "Away");
    struct Case {
        char const* ios;
        char const* android;
        char const* text;
    };
    // With neither link the heading "Get the App:" is dropped as well. With one link the heading
    // stays, and no empty line marks the place of the other.
    Case const cases[] = {
        { "", "", "Home - 0\nAway - 0\n" },
        { "", kStorePage, "Home - 0\nAway - 0\nGet the App:\nGoogle play: https://store.test/apps/details?id=app.scoreboard.Scoreboard" },
        { kIosPage, "", "Home - 0\nAway - 0\nGet the App:\niOS: https://apps.test/app/scoreboard" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        s.settings->IOS_Link = c.ios;
        s.settings->playstoreLink = c.android;
        std::string address = s.settings->tweet_address(3);
        // Everything after the first "=" is the tweet's text. Any "=" inside it, as in the store
        // page's "id=", is escaped and cannot be the one found.
        EXPECT_EQ(url_decode(address.substr(address.find('=') + 1)), c.text);
    }
}

// The addresses this build ships: the social network's real pages, and the app's own addresses
// only as the build settings give them (none in a build that sets none).
TEST(ShareAndRate, ShipsTheSocialNetworksPagesAndNoPlaceholders)
{
    Sharing s;
    // Only the part before the query is compared, since the text after it depends on the names and
    // scores.
    EXPECT_EQ(s.settings->tweet_address(3).substr(0, s.settings->tweet_address(3).find('?')), "https://twitter.com/intent/tweet");
    EXPECT_TRUE(s.share->feed_dialog_address().starts_with("https://www.facebook.com/dialog/feed?app_id="));
    // Fresh objects outside any scene, because the fixture has already replaced these settings on
    // its own components with test addresses.
    ShareAndRate const defaults;
    settingManager const settings_defaults;
    for (std::string const& address : { defaults.StorePage, defaults.body, defaults.demolink, defaults.AppID, settings_defaults.playstoreLink,
             settings_defaults.IOS_Link, settings_defaults.SocialPage }) {
        SCOPED_TRACE(address);
        EXPECT_EQ(address.find("example"), std::string::npos);
        EXPECT_EQ(address.find("000000"), std::string::npos);
        EXPECT_TRUE(address.empty() || address.starts_with("https://") || address.starts_with("fb://"));
    }
}

TEST(ShareAndRate, TweetStopsTheCarouselFirst)
{
    Sharing s;
    // All three flags are raised, so one that the tweet forgets to clear is caught.
    s.chooser->Next = true;
    s.chooser->Previouse = true;
    s.chooser->Next_side = true;
    s.settings->ShareToTW();
    EXPECT_FALSE(s.chooser->Next);
    EXPECT_FALSE(s.chooser->Previouse);
    EXPECT_FALSE(s.chooser->Next_side);
    // Stopping the carousel must not use up the press: the tweet is still opened by the same call,
    // without a frame in between.
    EXPECT_EQ(s.system().opened_urls().size(), 1u);
}
