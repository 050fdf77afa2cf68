#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/SoleInstance.h"
#include "runtime/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A component of which a scene holds one, registered as the app's singletons are.
class Sole : public rt::ComponentOf<Sole> {
public:
    static inline rt::Ref<Sole> instance { "Sole.instance" };

protected:
    void awake() override { rt::claim_instance(instance, *this); }
    void on_destroy() override { rt::release_instance(instance, *this); }
};

}

// The slot names the last one that claimed it, and it empties only when that one goes: an older copy
// destroyed later (a scene built again over a live one) leaves the newer one reachable.
TEST(SoleInstance, OnlyTheClaimingComponentClearsTheSlot)
{
    struct Case {
        char const* what;
        bool destroy_first;
        bool destroy_second;
        char const* left; // the object the slot names afterwards, or "" for none
    };
    Case const cases[] = {
        { "none destroyed", false, false, "Second" },
        { "the older destroyed", true, false, "Second" },
        { "the newer destroyed", false, true, "" },
        { "both destroyed", true, true, "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        rt::TestRuntime t;
        auto& first = t.scene().add_root("First").add_component<Sole>();
        t.frame();
        EXPECT_EQ(Sole::instance.try_get(), &first);
        auto& second = t.scene().add_root("Second").add_component<Sole>();
        t.frame();
        if (c.destroy_first)
            first.object().destroy();
        if (c.destroy_second)
            second.object().destroy();
        t.frame();
        Sole* left = Sole::instance.try_get();
        EXPECT_EQ(left ? left->object().name() : std::string(), c.left);
        EXPECT_EQ(Sole::instance.name(), "Sole.instance") << "the slot keeps its name for a missing-reference report";
        Sole::instance = nullptr;
    }
}
