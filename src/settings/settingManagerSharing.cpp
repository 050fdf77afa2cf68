// settingManager's part in score sharing: the tweet, the social page and the four readers that
// sharing and the tweet take a board's scores and names from.

#include "settings/settingManager.h"

#include "core/GameController.h"
#include "core/Keys.h"
#include "core/MatchSeam.h"
#include "runtime/log/Log.h"
#include "runtime/services/SystemServices.h"
#include "runtime/store/PrefStore.h"
#include "settings/ShareNotice.h"
#include "settings/ShareTexts.h"
#include "settings/SharingAddresses.h"

std::int32_t settingManager::current_selected_scoreboard_Twblue(std::int32_t index) const
{
    if (!match::has_side(index, match::Side::Blue))
        return 0;
    return match::score(*GameController::instance, prefs(), index, match::Side::Blue);
}

std::int32_t settingManager::current_selected_scoreboard_Twred(std::int32_t index) const
{
    if (!match::has_side(index, match::Side::Red))
        return 0;
    return match::score(*GameController::instance, prefs(), index, match::Side::Red);
}

std::string settingManager::current_selected_scoreboard_TwblueTeamNames(std::int32_t index) const
{
    static constexpr char const* kKeys[] = { keys::B1BlueTeamName, keys::B2BlueTeamName, keys::B3BlueTeamName,
        keys::B4BlueTeamName, keys::B5BlueTeamName };
    return index >= 1 && index <= 5 ? prefs().get_string(kKeys[index - 1]) : std::string {};
}

std::string settingManager::current_selected_scoreboard_TwRedTeamNames(std::int32_t index) const
{
    static constexpr char const* kKeys[] = { keys::B1RedTeamName, keys::B2RedTeamName, keys::B3RedTeamName,
        keys::B4RedTeamName, keys::B5RedTeamName };
    return index >= 1 && index <= 5 ? prefs().get_string(kKeys[index - 1]) : std::string {};
}

std::string settingManager::tweet_address(std::int32_t index) const
{
    // Read in this order: red score, blue score, blue name, red name.
    std::int32_t r = current_selected_scoreboard_Twred(index);
    std::int32_t b = current_selected_scoreboard_Twblue(index);
    std::string blue_name = current_selected_scoreboard_TwblueTeamNames(index);
    std::string red_name = current_selected_scoreboard_TwRedTeamNames(index);
    std::string text = sharing::tweet_text(blue_name, b, red_name, r, IOS_Link, playstoreLink);
    return std::string(sharing::kTweetPage) + "?text=" + rt::url_escape(text);
}

void settingManager::ShareToTW()
{
    // First, so that the tap does not also move the carousel.
    DisableScroll();
    sharing::open_watched(*this, tweet_address(sharing::board_number(LiveButton->object().name())));
}

void settingManager::OpenFacebookPage()
{
    std::string const& link = SocialPage;
    if (link.empty()) {
        sharing::notify(sharing::kSocialPageUnavailable);
        return;
    }
    // A social app's own scheme opens only where that app is installed.
    std::string scheme = link.substr(0, link.find(':'));
    if (!system().has_handler_for(scheme)) {
        rt::Log::info("settingManager: no app here opens " + scheme + ": addresses; \"" + link + "\" was not opened");
        sharing::notify(sharing::kSocialAppMissing);
        return;
    }
    sharing::open_watched(*this, link);
}
