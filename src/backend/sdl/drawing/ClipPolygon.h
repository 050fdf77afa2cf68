#pragma once

#include "backend/sdl/drawing/Projection.h"

#include <SDL_render.h>

#include <vector>

namespace backend {

// A convex polygon in renderer pixels, its corners in order (either winding).
using ClipPolygon = std::vector<SDL_FPoint>;

// The part of `subject` inside `clip`, both convex (Sutherland-Hodgman); empty when they do not
// meet.
ClipPolygon intersect(ClipPolygon const& subject, ClipPolygon const& clip);

// Whether `rect` lies wholly inside `clip` (its edges included), so that clip_mesh leaves a mesh
// within it as it is.
bool contains(ClipPolygon const& clip, SDL_FRect const& rect);

// Up to two rectangles that lie inside both `rect` and `clip` and cover as much of `rect` as a
// cut corner or edge allows: `rect` itself when `clip` contains it, none when they do not meet.
// What the clip cuts off lies within the bounding box of the cut-off corners of `rect` and the
// corners of the cut; the rectangles are what `rect` keeps beside that box, across and along.
std::vector<SDL_FRect> inscribed_rects(ClipPolygon const& clip, SDL_FRect const& rect);

// Appends to `out` the triangles of `in` cut to `clip`, with colours and texture coordinates
// interpolated along the cut edges (linearly in pixels, exact for a quad lying in the screen
// plane). Triangles wholly inside go over unchanged; those wholly outside are dropped.
void clip_mesh(Mesh const& in, ClipPolygon const& clip, Mesh& out);

}
