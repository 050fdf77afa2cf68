/*
 * Shows one short message at a time, fades it out by the clock, and reports addresses that fail to
 * open. show() stamps the start time and update() derives the strength from the message's age, so
 * a new message simply restarts the count. open_watched starts a sequence that polls the system
 * once a frame and ends in notify() on failure.
 */
#include "settings/ShareNotice.h"

#include "runtime/Runtime.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/SoleInstance.h"
#include "runtime/time/Clock.h"
#include "settings/SharingAddresses.h"

#include <algorithm>

rt::Ref<ShareNotice> ShareNotice::instance { "ShareNotice.instance" };

void ShareNotice::awake() { rt::claim_instance(instance, *this); }

void ShareNotice::on_destroy() { rt::release_instance(instance, *this); }

void ShareNotice::show(std::string_view message)
{
    // Read once only: apply() overwrites both colours, so reading them again during a fade would
    // take the dimmed alpha for full strength.
    if (!m_colours_read) {
        m_backdrop_colour = Backdrop->color();
        m_label_colour = Label->color();
        m_colours_read = true;
    }
    m_message = message;
    m_showing = true;
    m_shown_at = clock().time();
    Label->set_text(m_message);
    Backdrop->object().set_active(true);
    apply(1);
}

void ShareNotice::update()
{
    if (!m_showing)
        return;
    float age = clock().time() - m_shown_at;
    if (age >= kHoldSeconds + kFadeSeconds) {
        m_showing = false;
        Backdrop->object().set_active(false);
        return;
    }
    // At age 1.9 the fade is 0.3 s into its 0.6 s, which gives strength 0.5; the return above
    // keeps the result from going below 0.
    apply(age <= kHoldSeconds ? 1.0f : 1.0f - (age - kHoldSeconds) / kFadeSeconds);
}

void ShareNotice::apply(float strength)
{
    strength = std::clamp(strength, 0.0f, 1.0f);
    Backdrop->set_color(m_backdrop_colour.with_alpha(m_backdrop_colour.a * strength));
    Label->set_color(m_label_colour.with_alpha(m_label_colour.a * strength));
}

namespace sharing {

void notify(std::string_view message)
{
    if (auto* notice = ShareNotice::instance.try_get())
        notice->show(message);
}

namespace {

rt::StepSequence watch_open(rt::SystemServices& system, rt::Clock& clock, rt::OpenRequest request)
{
    float until = clock.time() + kOpenWatchSeconds;
    for (;;) {
        // The result is read before the deadline is tested, so a failure seen in the last round is
        // still reported.
        rt::OpenResult result = system.open_result(request);
        if (result == rt::OpenResult::Failed) {
            notify(kCouldNotOpen);
            co_return;
        }
        if (result == rt::OpenResult::Opened || clock.time() >= until)
            co_return;
        co_await rt::wait_end_of_frame();
    }
}

}

void open_watched(rt::Component& owner, std::string const& address)
{
    rt::OpenRequest request = owner.runtime().system().open_url(address);
    owner.start_sequence(watch_open(owner.runtime().system(), owner.runtime().clock(), request));
}

}
