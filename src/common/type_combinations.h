// The combinations of element types that the floating-point two-operand families are exported for, written
// once: (result, first operand, second operand). The instantiation lists and the tests expand this list.
#pragma once

// Expands to Apply(T, A, B, extra...) for each combination, with Join() between two of them: VE_SEMICOLON for
// declarations, VE_COMMA for the arguments of a template or a function. One combination per line:
// clang-format off
#define VE_FLOAT_TYPE_COMBINATIONS(Apply, Join, ...) \
  Apply(float, float, float, __VA_ARGS__) Join()     \
  Apply(float, float, double, __VA_ARGS__) Join()    \
  Apply(float, double, float, __VA_ARGS__) Join()    \
  Apply(double, double, double, __VA_ARGS__)
// clang-format on

#define VE_SEMICOLON() ;
#define VE_COMMA() ,
