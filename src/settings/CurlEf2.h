#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "settings/PageCurlPose.h"

// A page curl on its object, the page corner (see PageCurlPose), moved by a handle: every frame
// `_Front` moves to `_mypoint`'s world position, then the curl step runs, so whatever moves the
// handle (a finger's drag, a peel, an animation) curls the page. The step runs in late_update,
// after the updates and the animators, so it sees the handle where they left it in this frame.
class CurlEf2
    : public rt::ComponentOf<CurlEf2>
    , public PageCurlPose {
public:
    rt::Ref<rt::SceneObject> _mypoint { "_mypoint" };

protected:
    void late_update() override;
};
