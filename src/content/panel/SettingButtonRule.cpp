/*
 * Turns each activity switch of a watched object into a fresh computation of the button's flag
 * from all the objects, so no count or earlier state can drift.
 */
#include "content/panel/SettingButtonRule.h"

#include "content/ActivityHook.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"

#include <algorithm>
#include <memory>

namespace content {

namespace {

struct Rule {
    rt::Ref<rt::SceneObject> button { "SettingButton" };
    std::vector<rt::Ref<rt::SceneObject>> views;
    std::vector<rt::Ref<rt::SceneObject>> panel;

    void apply() const
    {
        auto shown = [](rt::Ref<rt::SceneObject> const& o) { return o->active_self(); };
        // With no views any_of gives false, so the button stays off; an empty panel list never
        // holds it back.
        button->set_active(std::any_of(views.begin(), views.end(), shown) && std::none_of(panel.begin(), panel.end(), shown));
    }
};

}

void keep_setting_button(rt::SceneObject& button, std::vector<rt::SceneObject*> views, std::vector<rt::SceneObject*> panel)
{
    // The hooks' lambdas share ownership, keeping the rule alive after this function returns.
    auto rule = std::make_shared<Rule>();
    rule->button = button;
    for (auto* view : views)
        rule->views.emplace_back(*view);
    for (auto* object : panel)
        rule->panel.emplace_back(*object);
    for (auto const& watched : { views, panel }) {
        for (auto* object : watched) {
            auto& hook = object->add_component<ActivityHook>();
            hook.on_active = [rule] { rule->apply(); };
            hook.on_inactive = [rule] { rule->apply(); };
        }
    }
    // Sets the button from the current flags, without waiting for a switch.
    rule->apply();
}

}
