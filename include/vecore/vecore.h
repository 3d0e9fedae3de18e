/* Everything libvecore exports. C sees the scalar API and the version texts; C++ the array operations too. */
#ifndef VECORE_VECORE_H
#define VECORE_VECORE_H

#include "vecore/scalar.h"
#include "vecore/version.h"

#ifdef __cplusplus
#include "vecore/code_body.h"
#include "vecore/exceptions.h"
#include "vecore/float_binary.h"
#include "vecore/float_unary.h"
#include "vecore/int_arith.h"
#include "vecore/int_divpow.h"
#include "vecore/int_power.h"
#include "vecore/int_rules.h"
#endif

#endif
