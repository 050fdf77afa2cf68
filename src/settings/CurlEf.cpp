/*
 * Runs the shared curl step with its own object as corner.
 */
#include "settings/CurlEf.h"

void CurlEf::late_update() { curl_step(object()); }
