#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/services/SystemServices.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

#include <string>
#include <string_view>

// A short line over the settings panel that says what a sharing button did: "Score copied" after
// Share has filled the clipboard, "Could not open the page" when the system could not open an
// address, or that a link is not available in this build. The line shows at full strength for
// kHoldSeconds, then fades out over kFadeSeconds; a new message replaces the one showing and
// starts again. While nothing shows, the backdrop's object (holding the text) is inactive; the
// scene builds it inactive.
class ShareNotice : public rt::ComponentOf<ShareNotice> {
public:
    static constexpr float kHoldSeconds = 1.6f;
    static constexpr float kFadeSeconds = 0.6f;

    static rt::Ref<ShareNotice> instance;

    // The backdrop and its text, in their colours at full strength (read at the first message).
    rt::Ref<rt::Image> Backdrop { "Backdrop" };
    rt::Ref<rt::Text> Label { "Label" };

    void show(std::string_view message);
    // The message last shown, and whether it still shows (or fades).
    std::string const& message() const { return m_message; }
    bool showing() const { return m_showing; }

protected:
    void awake() override;
    void on_destroy() override;
    void update() override;

private:
    void apply(float strength);

    std::string m_message;
    bool m_showing { false };
    bool m_colours_read { false };
    float m_shown_at { 0 };
    rt::Color m_backdrop_colour {};
    rt::Color m_label_colour {};
};

namespace sharing {

// Shows `message` on the notice, where the scene has one. It logs nothing: failures are logged
// where they are found (the system logs why an address did not open).
void notify(std::string_view message);

// Hands `address` to the system and follows the outcome from a step sequence of `owner`: when the
// system reports that it could not be opened, the notice says "Could not open the page" (the
// system logs why). An opener that is still running after kOpenWatchSeconds counts as opened: a
// desktop whose opener waits for the browser to close must not keep the watch alive.
inline constexpr float kOpenWatchSeconds = 20.0f;
void open_watched(rt::Component& owner, std::string const& address);

}
