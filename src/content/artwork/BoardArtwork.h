#pragma once

#include "runtime/ui/Picture.h"

// The pictures of boards 3 to 5, drawn in code like the others in Artwork.h: one painted picture
// per size (in canvas units, as shown) and density (picture pixels to a unit), shared while shown.
namespace content::artwork {

// Board 3: a plate of dark glass behind a side's number, lit from above, with a fine light rim.
rt::PictureRef score_plate(int width, int height, float pixels_per_unit = 1);

// Board 4: the face of a display panel, a near-black rounded screen in a slightly lighter bezel.
rt::PictureRef display_panel(int width, int height, float pixels_per_unit = 1);

// Board 5: a digit tile's face, a dark drum that catches the light across its middle, and the
// shading drawn over the rolling digits so that they turn into the dark at the top and bottom.
rt::PictureRef tile_face(int width, int height, float pixels_per_unit = 1);
rt::PictureRef tile_shading(int width, int height, float pixels_per_unit = 1);

}
