#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"

#include <cstdint>

// The frame-rate governor. At start it registers itself and runs its idle check, which then
// repeats as the deferred call "MyUpdate" every 2 s: once a finger has gone down (ISGameIdle; the
// start counts as one) and 9 s have passed since the last raise (or the start), with `settings`
// closed and board 4's timer not counting (stopped, paused or over), it drops the frame rate to 5
// and switches off the per-frame work of the chooser, settings, sharing, start-up, loading and
// small input components. The gesture dispatcher raises the rate to 60 again at every
// finger-down, before it dispatches the touch. Nothing is checked per frame.
class fpsController : public rt::ComponentOf<fpsController> {
public:
    static rt::Ref<fpsController> instance;

    static constexpr int kFastFrameRate = 60;
    static constexpr int kSlowFrameRate = 5;
    static constexpr std::int32_t kWaitWhileFast = 9;
    static constexpr std::int32_t kWaitAfterLowering = 10000;
    static constexpr float kCheckEvery = 2.0f;

    // While this object is active the frame rate is held at 60 and never lowered.
    rt::Ref<rt::SceneObject> settings { "settings" };
    // Idle seconds before the next lowering: 9 while fast, 10000 after a lowering.
    std::int32_t waitTimeFPS { 0 };
    // App time after which the next check may lower the frame rate.
    float nexttime { 0 };
    // 1 after a lowering until the next raise, which then switches the components back on.
    std::int32_t once { 0 };

    void MakeFPSHigh();
    void MakeFPSLow();
    void MyUpdate();

    static void register_methods(rt::MethodTable<fpsController>&);

protected:
    void start() override;
    void on_destroy() override;
};
