#pragma once

#include "runtime/math/Math.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"

#include <string_view>
#include <vector>

namespace rt {

class Image;
class SceneObject;

enum class Wrap { Off, Around };
enum class Drag { Off, On };

// A paged horizontal scroll view: the children of `content` are its panels, panel 0 first. The
// control owns their horizontal place, depth and scale; each panel keeps its own vertical place.
//
// Position. The view's position p is measured in panels: panel i is centred when p == i. Panel i
// sits at d = i - p panel spacings from the centre; with Wrap::Around, d is taken into
// [-N/2, N/2), so the last panel lies left of panel 0 and the first right of the last one, and
// stepping on from either end arrives at the other.
//
// Motion. GoToPanel, GoToNextPanel and GoToPreviousPanel start an eased snap from wherever the view
// is at that moment (mid-flight included) and end exactly on the target after kSnapSeconds of the
// runtime clock. Next and previous step from the panel the view is heading for: the target of a
// snap under way, else the panel nearest the centre. So every call steps once more, however
// quickly the calls follow each other (two calls in consecutive frames go two panels on).
//
// Depth. Each panel's local z is depth_for(d), an increasing function of |d| that is below
// kOffCentreDepth exactly while |d| < 1/2: at rest exactly one panel, the centred one, is shallower
// than kOffCentreDepth, and readers tell the centred panel by that. The depth is set when the
// control is enabled and in every update() while it is active, after the motion has advanced.
//
// Look. Farther panels are drawn smaller (scale_for(d) times the panel's own scale) and dimmer (a
// shade over the panel, an Image the control adds as the panel's last child, black with alpha
// shade_for(d), not a pointer target). The depth is a key, not a place in space: the control sets
// the content holder's z scale to kContentDepthScale at wake, so that the back end's perspective
// does not draw the deeper panels nearer (and bigger). It also has the content holder draw its
// children farthest first (ChildOrder::FarthestFirst), so where panels overlap the nearer one
// covers the farther, and the centred panel is drawn last and takes the presses over it.
//
// Wiring is checked when the control wakes: `content` must be set and have at least one child,
// and the spacing (set_panel_spacing, or else the first panel's width) must be positive. Only then
// is `instance` published; a mistake is logged as an error and the control stays inert. `instance`
// is cleared when the control is destroyed.
//
// Dragging (Drag::On; off unless switched on). A press inside this object's rectangle takes hold of
// the view when what the pointer hits there is the view itself, one of its descendants, nothing
// at all, or one of its grab areas (add_grab_area: touch areas laid over the view that report
// presses of their own); a press on anything else over the view (a button, a dialog) leaves it
// alone. While held, the panels follow the pointer one to one (an unwrapped position, laid out in
// every update). The release ends the hold in that frame: a step asked for in the same frame
// (GoToNextPanel or GoToPreviousPanel, from a caller that reads the release as a swipe) goes one
// panel on from the panel the press found, or to the panel nearest the centre if the drag took
// the view farther that way; with no such call, the release snaps, in late_update, to the panel
// nearest the centre, or one step on from the panel the press found once the drag has moved the
// view kFlickSpacings or more. So one swipe never steps twice, whichever of the two runs first.
// Being disabled mid-hold drops it and rests on the nearest panel.
class PanelSnapper : public ComponentOf<PanelSnapper> {
public:
    static Ref<PanelSnapper> instance;

    static constexpr float kSnapSeconds = 0.35f;
    static constexpr float kOffCentreDepth = 410;
    static constexpr float kDepthPerSpacing = 2 * kOffCentreDepth;
    static constexpr float kContentDepthScale = 1.0f / 1024;
    // A release that has dragged the view this far (in spacings) from where the press found it
    // steps one panel in that direction instead of falling back.
    static constexpr float kFlickSpacings = 0.15f;
    static constexpr std::string_view kShadeName = "PanelShade";

    // The content holder; its children at wake are the panels.
    Ref<SceneObject> content { "content" };

    float panel_spacing() const { return m_spacing; }
    // Distance between the centres of neighbouring panels in the content holder's units; 0 (the
    // default) takes the first panel's width at wake.
    void set_panel_spacing(float spacing) { m_spacing = spacing; }
    Wrap wrap() const { return m_wrap; }
    void set_wrap(Wrap wrap) { m_wrap = wrap; }
    Drag drag() const { return m_drag; }
    void set_drag(Drag drag) { m_drag = drag; }
    // A touch area laid over the view: a press that it takes also takes hold of the view.
    void add_grab_area(SceneObject& area);

    // Snaps to panel `panelNumber` (0..N-1); any other number, or a control whose wiring failed,
    // is ignored. With Wrap::Around the snap takes the shorter way round.
    void GoToPanel(int panelNumber);
    // Snaps to the panel after the one nearest the centre; from the last panel to panel 0 with
    // Wrap::Around, otherwise it stays.
    void GoToNextPanel();
    // Snaps to the panel before the nearest one; from panel 0 to the last with Wrap::Around,
    // otherwise it stays.
    void GoToPreviousPanel();

    bool ready() const { return m_ready; }
    int panel_count() const { return static_cast<int>(m_panels.size()); }
    SceneObject* panel(int index) const;
    // The view's position in panels as of the last layout (update or enable), in [0, N) at rest.
    float position() const { return m_position; }
    // The panel nearest the centre as of the last layout.
    int nearest_panel() const;
    bool moving() const { return m_moving; }
    // The panel the snap under way ends on; at rest, the last panel snapped to.
    int target_panel() const { return m_target; }
    // The pointer holds the view, or let go of it in this frame and no snap has been chosen yet.
    bool held() const { return m_dragging || m_released; }
    // The panel that GoToNextPanel or GoToPreviousPanel would snap to if called now.
    int next_panel() const;
    int previous_panel() const;
    // Where panel i sits in spacings from the centre as of the last layout.
    float distance_of(int index) const;

    static float depth_for(float distance);
    static float scale_for(float distance);
    static float shade_for(float distance);

protected:
    void awake() override;
    void on_enable() override;
    void update() override;
    void late_update() override;
    void on_disable() override;
    void on_destroy() override;

private:
    struct PanelState {
        Ref<SceneObject> object;
        Ref<Image> shade;
        float home_y { 0 };
        Vec3 home_scale { 1, 1, 1 };
    };

    bool validate();
    void snap_to(int index, float delta);
    void advance();
    void follow_drag();
    float pointer_position() const;
    bool takes_hold(Vec2 canvas_point) const;
    int next_unwrapped() const;
    int previous_unwrapped() const;
    int drag_start_panel() const;
    void lay_out();
    float wrapped(float distance) const;
    int nearest_unwrapped() const;
    int normalised(int index) const;

    std::vector<PanelState> m_panels;
    float m_spacing { 0 };
    Wrap m_wrap { Wrap::Off };
    Drag m_drag { Drag::Off };
    bool m_ready { false };

    // Unwrapped during a snap (it may pass N or go below 0); in [0, N) at rest.
    float m_position { 0 };
    bool m_moving { false };
    float m_from { 0 };
    float m_to { 0 };
    int m_target { 0 };
    float m_started_at { 0 };

    std::vector<Ref<SceneObject>> m_grab_areas;
    bool m_dragging { false };
    // Let go of in this frame; late_update snaps unless a step came first.
    bool m_released { false };
    float m_drag_start_x { 0 };
    float m_drag_start_position { 0 };
};

}
