/*
 * Moves the front first, because curl_step derives the fold from its position.
 */
#include "settings/CurlEf2.h"

void CurlEf2::late_update()
{
    _Front->transform().set_position(_mypoint->transform().position());
    curl_step(object());
}
