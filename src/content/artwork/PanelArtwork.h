#pragma once

#include "runtime/ui/Picture.h"

// The pictures of the settings panel, drawn in code like the others in Artwork.h: one painted
// picture per size (canvas units) and density (pixels to a unit), shared while shown.
namespace content::artwork {

// The corner radius of the glass faces, in canvas units.
inline constexpr float kGlassRadius = 20;

// A panel button's face: a light glass with a fine rim, lit from above.
rt::PictureRef glass_button(int width, int height, float pixels_per_unit = 1);
// The colour-picker button's face: the glass with a ring of six colour dots in its upper part,
// where the other buttons carry their symbol.
rt::PictureRef colour_button(int width, int height, float pixels_per_unit = 1);
// A carousel card: a darker glass with a soft rim (painted a pixel to a unit: the carousel scales
// its cards as it turns).
rt::PictureRef chooser_card(int width, int height);
// A dialog's card: an opaque night-blue panel with a lighter rim and a soft shadow around it; the
// picture is larger than the card by `blur` on each side.
rt::PictureRef dialog_card(int width, int height, int blur, float pixels_per_unit = 1);

}
