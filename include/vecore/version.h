/* The texts that identify a build of libvecore. */
#ifndef VECORE_VERSION_H
#define VECORE_VERSION_H

#include "vecore/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Four decimal numbers separated by dots. */
VE_EXPORT extern const char* const libvecore_version;

/* Eleven characters, as in "Mar  7 2027". */
VE_EXPORT extern const char* const libvecore_build_date;

#ifdef __cplusplus
}
#endif

#endif
