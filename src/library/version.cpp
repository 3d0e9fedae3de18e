/*
 * Holds the version and build date as constant strings.
 */
#include "vecore/version.h"

const char* const libvecore_version = VE_VERSION;
// Changes only when this file is recompiled.
const char* const libvecore_build_date = __DATE__;
