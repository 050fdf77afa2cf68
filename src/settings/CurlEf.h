#pragma once

#include "runtime/scene/Component.h"
#include "settings/PageCurlPose.h"

// A page curl on its object, the page corner (see PageCurlPose): whatever moves `_Front` (an
// animation, another component) curls the page. The step runs in late_update, after the
// animators, so it sees the front where they left it in this frame.
class CurlEf
    : public rt::ComponentOf<CurlEf>
    , public PageCurlPose {
protected:
    void late_update() override;
};
