#pragma once

#include "runtime/math/Math.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"

// CurlEf2's fields and its per-frame curl step.
//
// The component's own object O is the page corner. `_Front`, the turned-over part of the page, is
// a child of O; its local position sets the fold: the front lies at the angle theta = atan2(y, x)
// from the corner, and the fold is the perpendicular bisector of corner and front. A reflection
// across that line turns the page by twice the line's angle, so the front takes the rotation
// deg = (90 - theta) * -2, the mask (whose edge is the fold) sits at the midpoint turned by deg / 2,
// and the shadow lies beside the fold, 25 canvas units lower, turned 85 degrees further.
//
// The step runs only while the front's position is finite and theta lies strictly between 0 and
// 90; otherwise the front, mask and shadow keep the pose of the last frame that did (a NaN or
// infinite front would write NaN poses that then stayed for good). O is pinned every frame: its
// x and y as found, its z from `_Pos`, no rotation.
struct PageCurlPose {
    rt::Ref<rt::SceneObject> _Front { "_Front" };
    rt::Ref<rt::SceneObject> _Mask { "_Mask" };
    rt::Ref<rt::SceneObject> _GradOutter { "_GradOutter" };
    rt::Vec3 _Pos { -240 * 0.01f, -470 * 0.01f, 0 };
    float theta { 0 };
    float deg { 0 };

    // The shadow's distance below the mask, and its turn beyond the mask's.
    static constexpr float kShadowDrop = 25;
    static constexpr float kShadowTurn = 85;

    void curl_step(rt::SceneObject& corner);
};
