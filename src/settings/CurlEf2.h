#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "settings/PageCurlPose.h"

// CurlEf that pulls the front to a handle first: every frame `_Front` moves to `_mypoint`'s world
// position, then the curl step runs, so dragging the handle curls the page.
class CurlEf2
    : public rt::ComponentOf<CurlEf2>
    , public PageCurlPose {
public:
    rt::Ref<rt::SceneObject> _mypoint { "_mypoint" };

protected:
    void late_update() override;
};
