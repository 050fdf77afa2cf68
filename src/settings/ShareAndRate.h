#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"

#include <string>
#include <string_view>

// Score sharing and the rating link, bound to the settings panel's Share and Rate buttons.
//
// Sharing reads the board that the panel's live button names (settingManager::LiveButton) through
// settingManager's score and name readers, and puts the two-line score text on the clipboard. On
// Android it then looks for the social network's app: when it is installed, the share sheet opens
// at the end of the frame (a chooser over a plain-text send intent carrying `subject` and `body`;
// the score itself travels on the clipboard); otherwise the social network's feed dialog opens in
// the browser. Everywhere else the clipboard is all. Either way the notice (ShareNotice) says
// "Score copied" once the clipboard holds the text.
//
// The links go to the system through sharing::open_watched, so a page that cannot be opened is
// reported on the notice. A build without a store page (or without the social app id, for the feed
// dialog) opens nothing and says that the link is not available.
//
// The Android bridge is best effort: a failing look-up is logged and counts as "not installed",
// and a failing call in the share sheet sequence is logged and ends the sequence; neither stops the
// app. The frame-rate governor switches this component off while the app is idle; the buttons work
// regardless.
class ShareAndRate : public rt::ComponentOf<ShareAndRate> {
public:
    static rt::Ref<ShareAndRate> instance;

    // Text settings (defaults in settings/SharingAddresses.h).
    // The app's store page on the web, "" in a build without one: Rate opens it (the store app's
    // own page of the app on Android), and `body` and `demolink` start from it.
    std::string StorePage;
    // The share intent's subject and text extras.
    std::string subject;
    std::string body;
    // The social network's Android app, looked up to choose between share sheet and feed dialog.
    std::string bundleId;
    // The feed dialog's values: "app_id", "link", "caption", "description".
    std::string AppID;
    std::string demolink;
    std::string Caption;
    std::string Description;

    ShareAndRate();

    // The Share button.
    void OnSharingClick();
    // Copies the score text of the live button's board to the clipboard (the non-Android share).
    void OniOSTextSharingClick();
    // Android only: when the app with `package` is installed, starts the share sheet sequence and
    // returns true; otherwise opens the feed dialog and returns false, also when the look-up fails.
    bool CheckAppInstallation(std::string const& package);
    // The Rate button: the store app's rating page on a phone, the store's web page elsewhere (no
    // desktop handles the store's own scheme); only in a build with a store page.
    void RateUs();

    // The feed-dialog address, every value URL-escaped so that each arrives whole: `demolink`
    // itself holds "&", and the caption and description hold spaces.
    std::string feed_dialog_address() const;
    // The store's rating link in its own scheme.
    static std::string rating_link();

protected:
    void awake() override;
    void on_destroy() override;

private:
    // Reads the live button's board and returns its score text.
    std::string current_score_text() const;
    rt::StepSequence ShareSheet();
};
