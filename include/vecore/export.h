/* Marks a declaration as part of libvecore's ABI. Everything without the mark is hidden. */
#ifndef VECORE_EXPORT_H
#define VECORE_EXPORT_H

#define VE_EXPORT __attribute__((visibility("default")))

#endif
