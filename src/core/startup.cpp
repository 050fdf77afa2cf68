#include "core/startup.h"

#include "core/Names.h"

#include "runtime/Runtime.h"

rt::Ref<startup> startup::instance { "startup.instance" };

void startup::awake()
{
    instance = *this;
    // The ratio is taken in single precision and compared with the double 1.6, so a 16:10 screen,
    // whose float ratio lies just above the double, counts as wide.
    float ratio = static_cast<float>(runtime().screen_width()) / static_cast<float>(runtime().screen_height());
    if (static_cast<double>(ratio) >= 1.6) {
        Image1->set_active(true);
        image2->set_active(false);
    } else {
        Image1->set_active(false);
        image2->set_active(true);
    }
}

void startup::start() { start_sequence(waitLoad()); }

rt::StepSequence startup::waitLoad()
{
    co_await rt::wait_seconds(1.5f);
    runtime().load_scene(scenes::myscene);
}

void startup::on_destroy()
{
    if (instance.try_get() == this)
        instance = nullptr;
}
