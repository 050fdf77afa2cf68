#pragma once

#include "core/loading.h"
#include "runtime/math/Math.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/RectClip.h"

#include <vector>

namespace content {

// The main scene's loading page (built by build_loading_page, LoadingOverlay.h), one object: the
// page the loading sequence shows while the scene builds under it, and the page that peels away
// at the sequence's end. It moves its page curl's handle (CurlEf2's _mypoint): the page rests
// with a small dog-ear at its corner; a finger or the mouse pressed on the corner (grab()) drags the handle, and on release
// the page either peels away (dragged far enough) or falls back to rest. When the start-up
// sequence ends (its last row deactivates its root, `sequence`) the page peels away by itself, in
// the frame of that row, or as soon as it is back at rest if a finger held it then; a sequence that
// stops short of its last row (no board to show) leaves the page up, for a finger to peel. Once
// peeled, `page` is deactivated and the images under it let go of their pictures.
//
// The handle is moved in update(), so the curl's late step poses the page in the same frame.
class LoadingPage : public rt::ComponentOf<LoadingPage> {
public:
    enum class Phase { Resting, Dragging, Returning, Peeling, Gone };

    rt::Ref<rt::SceneObject> handle { "handle" };
    rt::Ref<rt::SceneObject> page { "page" };
    // A clear ground under the page that catches every press while the page rests or is dragged
    // (only the corner takes them): presses reach what lies under the page only once it starts
    // to peel, when the ground goes. It draws nothing, so the board shows wherever the page is
    // lifted.
    rt::Ref<rt::SceneObject> ground { "ground" };
    // What the start-up sequence works under the page is cut to the page by these clips, so it
    // is drawn only where the page still lies over it: under a lifted corner the board shows, not
    // the settings panel and the chooser (under_page, always cut) nor the other boards, which the
    // sequence shows all at once for a while (board_views, the clip of board n's view at n - 1:
    // each is cut but the one of the stored default board, which the sequence ends on). The clips
    // let go once the sequence is done (its root, `sequence`, goes inactive) or the page starts
    // to peel, whichever comes first.
    std::vector<rt::Ref<rt::RectClip>> under_page;
    std::vector<rt::Ref<rt::RectClip>> board_views;
    rt::Ref<rt::SceneObject> sequence { "sequence" };
    // The start-up sequence on that root, which the page's wiring hands the board views to.
    rt::Ref<loading> loading_sequence { "loading_sequence" };
    // The page curl's mask, where the page still lies: the region of the clips above.
    rt::Ref<rt::SceneObject> mask { "mask" };
    // The dog-eared corner a finger takes hold of; it scores nothing.
    rt::Ref<rt::SceneObject> corner_grab { "corner_grab" };
    // The page's size, for the distance that counts as peeled and the end of the peel.
    rt::Vec2 size { 1280, 720 };

    // Where the handle rests, in the corner's space: a small dog-ear.
    static constexpr rt::Vec3 kRest { 22, 26, 0 };
    // Seconds of a peel, and of the fall back to rest.
    static constexpr float kPeelSeconds = 0.85f;
    static constexpr float kReturnSeconds = 0.3f;

    // Bound to the corner's touch area: starts a drag unless the page is already going.
    void grab();
    Phase phase() const { return m_phase; }

protected:
    void start() override;
    void update() override;
    void late_update() override;

private:
    void begin(Phase, rt::Vec3 from);
    void uncover_when_done();
    bool sequence_done() const;
    rt::Vec3 pointer_in_corner_space() const;

    Phase m_phase { Phase::Resting };
    float m_phase_start { 0 };
    rt::Vec3 m_from {};
    // The phase as the frame's update found it.
    Phase m_phase_at_update { Phase::Resting };
};

}
