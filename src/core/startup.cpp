#include "core/startup.h"

#include "core/Names.h"

#include "runtime/Runtime.h"
#include "runtime/scene/SoleInstance.h"

rt::Ref<startup> startup::instance { "startup.instance" };

// The ratio is taken in single precision and compared with the double 1.6, so a 16:10 screen, whose
// float ratio lies just above the double, counts as wide.
bool startup::is_wide(int screen_width, int screen_height)
{
    float ratio = static_cast<float>(screen_width) / static_cast<float>(screen_height);
    return static_cast<double>(ratio) >= 1.6;
}

void startup::awake()
{
    rt::claim_instance(instance, *this);
    bool wide = is_wide(runtime().screen_width(), runtime().screen_height());
    Image1->set_active(wide);
    image2->set_active(!wide);
}

void startup::start() { start_sequence(waitLoad()); }

rt::StepSequence startup::waitLoad()
{
    co_await rt::wait_seconds(1.5f);
    runtime().load_scene(scenes::myscene);
}

void startup::on_destroy() { rt::release_instance(instance, *this); }
