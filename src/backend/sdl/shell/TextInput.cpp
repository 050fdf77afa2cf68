/*
 * Keeps SDL's text input in step with the field being edited. sync() acts when the field pointer
 * differs from the one remembered, and works out the field's window rectangle at that moment only.
 * The remembered pointer starts null, so a first sync() with no field changes nothing and relies
 * on stop() having run.
 */
#include "backend/sdl/shell/TextInput.h"

#include "backend/sdl/output/Output.h"
#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/InputField.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace backend {

void TextInput::stop() { SDL_StopTextInput(); }

void TextInput::sync(rt::Runtime& runtime, Output const& output)
{
    rt::InputField* field = runtime.event_system().editing_field();
    if (field == m_field)
        return;
    m_field = field;
    if (!field) {
        SDL_StopTextInput();
        return;
    }
    // Where the field is, in window units.
    auto const& o = field->object();
    auto const& r = o.rect();
    rt::Affine world = o.transform().world_matrix();
    float output_width = static_cast<float>(std::max(1, output.output_width()));
    float output_height = static_cast<float>(std::max(1, output.output_height()));
    // Out-of-range starting values let the first corner set both ends.
    float min_x = 1e9f, min_y = 1e9f, max_x = -1e9f, max_y = -1e9f;
    // All four corners are mapped, since a rotated or mirrored field has no fixed smallest corner.
    for (auto [u, v] : { std::pair { 0.0f, 0.0f }, { 1.0f, 0.0f }, { 0.0f, 1.0f }, { 1.0f, 1.0f } }) {
        rt::Vec3 c = world.apply({ (u - r.pivot.x) * r.width, (v - r.pivot.y) * r.height, 0 });
        rt::Vec2 s = runtime.canvas().canvas_to_screen({ c.x, c.y });
        float wx = s.x * static_cast<float>(output.window_width()) / output_width;
        // Screen y grows upwards and window y downwards: with an output 1200 high, a window 600
        // high and s.y 900, this gives 150.
        float wy = (static_cast<float>(output.output_height()) - s.y) * static_cast<float>(output.window_height()) / output_height;
        min_x = std::min(min_x, wx);
        max_x = std::max(max_x, wx);
        min_y = std::min(min_y, wy);
        max_y = std::max(max_y, wy);
    }
    SDL_Rect rect { static_cast<int>(min_x), static_cast<int>(min_y), static_cast<int>(max_x - min_x), static_cast<int>(max_y - min_y) };
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

}
