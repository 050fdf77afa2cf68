// FIXME: stand-ins for the miniatures; see chooser/MiniatureStandIns.h.

#include "chooser/MiniatureStandIns.h"

#include "core/GameController.h"
#include "core/Keys.h"
#include "runtime/store/PrefStore.h"

namespace {

template<typename Miniature>
void register_instance(Miniature& self)
{
    // The miniature that started last holds the reference: a second one of the same class replaces
    // the first.
    Miniature::instance = self;
}

template<typename Miniature>
void forget_instance(Miniature& self)
{
    // Clears the reference only while it still points at this object. If B started after A,
    // destroying A must leave B registered.
    if (Miniature::instance.try_get() == &self)
        Miniature::instance = nullptr;
}

}

// Each reference stays empty until its miniature's start() runs, so a caller tests it with
// try_get() before calling dataUpdate().
rt::Ref<miniscoreboard1> miniscoreboard1::instance { "miniscoreboard1.instance" };
rt::Ref<miniscoreboard2> miniscoreboard2::instance { "miniscoreboard2.instance" };
rt::Ref<miniscoreboard3> miniscoreboard3::instance { "miniscoreboard3.instance" };
rt::Ref<miniscoreboard4> miniscoreboard4::instance { "miniscoreboard4.instance" };
rt::Ref<miniScoreBoard5> miniScoreBoard5::instance { "miniScoreBoard5.instance" };

void miniscoreboard1::start() { register_instance(*this); }
void miniscoreboard2::start() { register_instance(*this); }
void miniscoreboard3::start() { register_instance(*this); }
void miniscoreboard4::start() { register_instance(*this); }
void miniScoreBoard5::start() { register_instance(*this); }
void miniscoreboard1::on_destroy() { forget_instance(*this); }
void miniscoreboard2::on_destroy() { forget_instance(*this); }
void miniscoreboard3::on_destroy() { forget_instance(*this); }
void miniscoreboard4::on_destroy() { forget_instance(*this); }
void miniScoreBoard5::on_destroy() { forget_instance(*this); }

void miniscoreboard1::dataUpdate() { }
void miniscoreboard2::dataUpdate() { }
void miniscoreboard3::dataUpdate() { }
void miniscoreboard4::dataUpdate() { }

// Overwrites the controller's four live counters with whatever the store holds at this moment. A
// reset must therefore have written its values to the store before calling this, and a counter
// change that was not stored is lost here.
void miniScoreBoard5::dataUpdate()
{
    GameController& controller = *GameController::instance;
    // The counters without "Right" in their name take the left side's keys: NUMBERCounter from
    // SB5Left, TenNumberCounter from SB5LeftTenNumberCounter.
    controller.NUMBERCounter = prefs().get_int(keys::SB5Left);
    controller.NUMBERCounterRight = prefs().get_int(keys::SB5Right);
    controller.TenNumberCounterRight = prefs().get_int(keys::SB5RightTenNumberCounter);
    controller.TenNumberCounter = prefs().get_int(keys::SB5LeftTenNumberCounter);
}
