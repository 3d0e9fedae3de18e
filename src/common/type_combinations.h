// The element types that the families are exported for, written once: (result, first operand, second
// operand) for two floating-point operands, and one type for one operand, which is also the result's, and
// for the integer families of one type. The instantiation lists and the tests expand these lists.
#pragma once

// Expands to Apply(T, A, B, extra...) for each combination, with Join() between two of them: VE_SEMICOLON for
// declarations, VE_COMMA for the arguments of a template or a function. One combination per line:
// clang-format off
#define VE_FLOAT_TYPE_COMBINATIONS(Apply, Join, ...) \
  Apply(float, float, float, __VA_ARGS__) Join()     \
  Apply(float, float, double, __VA_ARGS__) Join()    \
  Apply(float, double, float, __VA_ARGS__) Join()    \
  Apply(double, double, double, __VA_ARGS__)

// Apply(T, extra...) for each type of the one-operand families.
#define VE_FLOAT_TYPES(Apply, Join, ...) \
  Apply(float, __VA_ARGS__) Join()       \
  Apply(double, __VA_ARGS__)

// Apply(T, extra...) for each integer element type, as the exports spell it: int8 to uint64.
#define VE_INTEGER_TYPES(Apply, Join, ...)       \
  Apply(signed char, __VA_ARGS__) Join()         \
  Apply(unsigned char, __VA_ARGS__) Join()       \
  Apply(short, __VA_ARGS__) Join()               \
  Apply(unsigned short, __VA_ARGS__) Join()      \
  Apply(int, __VA_ARGS__) Join()                 \
  Apply(unsigned int, __VA_ARGS__) Join()        \
  Apply(long long, __VA_ARGS__) Join()           \
  Apply(unsigned long long, __VA_ARGS__)

// Apply(T, extra...) for each element type of an array, in the library's order: the class predicates.
#define VE_ELEMENT_TYPES(Apply, Join, ...)        \
  Apply(signed char, __VA_ARGS__) Join()          \
  Apply(unsigned char, __VA_ARGS__) Join()        \
  Apply(short, __VA_ARGS__) Join()                \
  Apply(unsigned short, __VA_ARGS__) Join()       \
  Apply(int, __VA_ARGS__) Join()                  \
  Apply(unsigned int, __VA_ARGS__) Join()         \
  Apply(float, __VA_ARGS__) Join()                \
  Apply(double, __VA_ARGS__) Join()               \
  Apply(long long, __VA_ARGS__) Join()            \
  Apply(unsigned long long, __VA_ARGS__) Join()   \
  Apply(bool, __VA_ARGS__)
// clang-format on

#define VE_SEMICOLON() ;
#define VE_COMMA() ,
