// The element types that the templates are exported for, one list per kind, and the guards that make a call
// with any other type fail to compile with a message that names the list, where it would otherwise compile
// and fail to link.
//
// - Integer operations (int_arith.h, int_divpow.h, int_power.h): signed char, unsigned char, short,
//   unsigned short, int, unsigned int, long long and unsigned long long, in the 64-bit and the 32-bit build
//   alike. long and unsigned long have no exports: int64_t and uint64_t are long and unsigned long on x86-64
//   (LP64), so spell them long long and unsigned long long there; on i686 long is 32 bits wide, and still a
//   type of its own, not int.
// - IsNaN, IsInf and IsFinite, real and split (float_unary.h): those eight, float, double and bool.
// - Two-operand operations (float_binary.h), <result, first operand, second operand>: <float, float, float>,
//   <float, float, double>, <float, double, float> and <double, double, double>.
// - One-operand operations (float_unary.h), the interleaved predicates among them: float and double.
//
// A guard is an inline template beside an exported one, with the same parameters, for the other types only.
// For a listed type it drops out, so calls and the library's explicit instantiations bind to the exported
// template. From C++20 it is constrained by a concept: for another type it is the more constrained of the two
// and wins, and its body fails a static_assert whose message names the list. Before C++20 it is a deleted
// template restricted by enable_if: the call is ambiguous, and the compiler's notes show the guard's line,
// which names the list. The exported templates themselves stay unconstrained, so their symbols stay as they
// are.
#ifndef VECORE_EXPORTED_TYPES_H
#define VECORE_EXPORTED_TYPES_H

// Each list expands to Apply(types..., extra...) for each entry, with Join() between two of them:
// VE_SEMICOLON for declarations, VE_COMMA for the arguments of a template or a function. The library's
// instantiation lists and its tests expand the same lists. One entry per line:
// clang-format off
#define VE_INTEGER_TYPES(Apply, Join, ...)       \
  Apply(signed char, __VA_ARGS__) Join()         \
  Apply(unsigned char, __VA_ARGS__) Join()       \
  Apply(short, __VA_ARGS__) Join()               \
  Apply(unsigned short, __VA_ARGS__) Join()      \
  Apply(int, __VA_ARGS__) Join()                 \
  Apply(unsigned int, __VA_ARGS__) Join()        \
  Apply(long long, __VA_ARGS__) Join()           \
  Apply(unsigned long long, __VA_ARGS__)

// The element types of the class predicates, in the library's order.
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

// Apply(T, A, B, extra...): the result type and the two operand types.
#define VE_FLOAT_TYPE_COMBINATIONS(Apply, Join, ...) \
  Apply(float, float, float, __VA_ARGS__) Join()     \
  Apply(float, float, double, __VA_ARGS__) Join()    \
  Apply(float, double, float, __VA_ARGS__) Join()    \
  Apply(double, double, double, __VA_ARGS__)

// The one type of a one-operand operation, its input's and its result's.
#define VE_FLOAT_TYPES(Apply, Join, ...) \
  Apply(float, __VA_ARGS__) Join()       \
  Apply(double, __VA_ARGS__)
// clang-format on

#define VE_SEMICOLON() ;
#define VE_COMMA() ,

#if defined(__cpp_concepts) && __cpp_concepts >= 201907L

#include <concepts>

#define VE_IS_LISTED_TYPE(Listed, T) std::same_as<T, Listed>
#define VE_IS_LISTED_COMBINATION(ListedT, ListedA, ListedB, T, A, B) \
  (std::same_as<T, ListedT> && std::same_as<A, ListedA> && std::same_as<B, ListedB>)
#define VE_OR() ||

// The lists as text, for the messages.
#define VE_TYPE_TEXT(Listed, ...) #Listed
#define VE_COMBINATION_TEXT(ListedT, ListedA, ListedB, ...) "<" #ListedT ", " #ListedA ", " #ListedB ">"
#define VE_TEXT_COMMA() ", "
#define VE_INTEGER_TYPES_TEXT VE_INTEGER_TYPES(VE_TYPE_TEXT, VE_TEXT_COMMA, ~)
#define VE_ELEMENT_TYPES_TEXT VE_ELEMENT_TYPES(VE_TYPE_TEXT, VE_TEXT_COMMA, ~)
#define VE_FLOAT_TYPES_TEXT VE_FLOAT_TYPES(VE_TYPE_TEXT, VE_TEXT_COMMA, ~)
#define VE_FLOAT_TYPE_COMBINATIONS_TEXT VE_FLOAT_TYPE_COMBINATIONS(VE_COMBINATION_TEXT, VE_TEXT_COMMA, ~)
#define VE_LONG_TEXT                                                                                       \
  " (long and unsigned long have none, and int64_t and uint64_t are those on x86-64: write long long and " \
  "unsigned long long)"

namespace ve {

template <class T>
concept ExportedIntegerType = VE_INTEGER_TYPES(VE_IS_LISTED_TYPE, VE_OR, T);
template <class T>
concept ExportedElementType = VE_ELEMENT_TYPES(VE_IS_LISTED_TYPE, VE_OR, T);
template <class T>
concept ExportedFloatType = VE_FLOAT_TYPES(VE_IS_LISTED_TYPE, VE_OR, T);
template <class T, class A, class B>
concept ExportedFloatCombination = VE_FLOAT_TYPE_COMBINATIONS(VE_IS_LISTED_COMBINATION, VE_OR, T, A, B);

// False for every type, but only once a guard is instantiated for one.
template <class...>
constexpr bool exported_for = false;

template <class T>
void RejectUnexportedIntegerType() {
  static_assert(exported_for<T>, "libvecore exports the integer operations for T = " VE_INTEGER_TYPES_TEXT
                                 " only" VE_LONG_TEXT);
}

template <class T>
void RejectUnexportedElementType() {
  static_assert(exported_for<T>, "libvecore exports IsNaN, IsInf and IsFinite for T = " VE_ELEMENT_TYPES_TEXT
                                 " only" VE_LONG_TEXT);
}

template <class T>
void RejectUnexportedFloatType() {
  static_assert(exported_for<T>,
                "libvecore exports the one-operand operations for T = " VE_FLOAT_TYPES_TEXT " only");
}

template <class T, class A, class B>
void RejectUnexportedFloatCombination() {
  static_assert(
      exported_for<T, A, B>,
      "libvecore exports the two-operand operations for <T, A, B> = " VE_FLOAT_TYPE_COMBINATIONS_TEXT
      " only");
}

}  // namespace ve

#undef VE_IS_LISTED_TYPE
#undef VE_IS_LISTED_COMBINATION
#undef VE_OR
#undef VE_TYPE_TEXT
#undef VE_COMBINATION_TEXT
#undef VE_TEXT_COMMA
#undef VE_INTEGER_TYPES_TEXT
#undef VE_ELEMENT_TYPES_TEXT
#undef VE_FLOAT_TYPES_TEXT
#undef VE_FLOAT_TYPE_COMBINATIONS_TEXT
#undef VE_LONG_TEXT

// The guard of the exported template Name whose parameter types follow Name: the same template head and
// parameters, for the types outside its list. Its body compiles for no type, so it needs no return value.
#define VE_GUARD_INTEGER_TYPE(Result, Name, ...)                            \
  template <class T>                                                        \
  requires(!::ve::ExportedIntegerType<T>) inline Result Name(__VA_ARGS__) { \
    ::ve::RejectUnexportedIntegerType<T>();                                 \
    __builtin_unreachable();                                                \
  }
#define VE_GUARD_ELEMENT_TYPE(Result, Name, ...)                            \
  template <class T>                                                        \
  requires(!::ve::ExportedElementType<T>) inline Result Name(__VA_ARGS__) { \
    ::ve::RejectUnexportedElementType<T>();                                 \
    __builtin_unreachable();                                                \
  }
#define VE_GUARD_FLOAT_TYPE(Result, Name, ...)                            \
  template <class T>                                                      \
  requires(!::ve::ExportedFloatType<T>) inline Result Name(__VA_ARGS__) { \
    ::ve::RejectUnexportedFloatType<T>();                                 \
    __builtin_unreachable();                                              \
  }
#define VE_GUARD_FLOAT_COMBINATION(Result, Name, ...)                                  \
  template <class T, class A, class B>                                                 \
  requires(!::ve::ExportedFloatCombination<T, A, B>) inline Result Name(__VA_ARGS__) { \
    ::ve::RejectUnexportedFloatCombination<T, A, B>();                                 \
    __builtin_unreachable();                                                           \
  }

#else

#include <type_traits>

#define VE_IS_LISTED_TYPE(Listed, T) std::is_same<T, Listed>::value
#define VE_IS_LISTED_COMBINATION(ListedT, ListedA, ListedB, T, A, B) \
  (std::is_same<T, ListedT>::value && std::is_same<A, ListedA>::value && std::is_same<B, ListedB>::value)
#define VE_OR() ||

namespace ve {

template <class T>
struct IsExportedIntegerType : std::integral_constant<bool, VE_INTEGER_TYPES(VE_IS_LISTED_TYPE, VE_OR, T)> {};
template <class T>
struct IsExportedElementType : std::integral_constant<bool, VE_ELEMENT_TYPES(VE_IS_LISTED_TYPE, VE_OR, T)> {};
template <class T>
struct IsExportedFloatType : std::integral_constant<bool, VE_FLOAT_TYPES(VE_IS_LISTED_TYPE, VE_OR, T)> {};
template <class T, class A, class B>
struct IsExportedFloatCombination
    : std::integral_constant<bool, VE_FLOAT_TYPE_COMBINATIONS(VE_IS_LISTED_COMBINATION, VE_OR, T, A, B)> {};

}  // namespace ve

#undef VE_IS_LISTED_TYPE
#undef VE_IS_LISTED_COMBINATION
#undef VE_OR

// Before C++20 a guard is a deleted template beside the exported one, for the other types only (by
// enable_if). Neither of the two is more specialized, so a call with such a type is ambiguous: the compiler
// rejects it and shows the guard's line below, which names the list. (Each line keeps its text whole.)
// clang-format off
#define VE_GUARD_INTEGER_TYPE(Result, Name, ...) \
  template <class T, typename std::enable_if<!::ve::IsExportedIntegerType<T>::value, int>::type = 0> \
  Result Name(__VA_ARGS__) = delete; /* not exported: libvecore exports the integer operations for T = signed char, unsigned char, short, unsigned short, int, unsigned int, long long, unsigned long long only (long and unsigned long have none, and int64_t and uint64_t are those on x86-64: write long long and unsigned long long) */
#define VE_GUARD_ELEMENT_TYPE(Result, Name, ...) \
  template <class T, typename std::enable_if<!::ve::IsExportedElementType<T>::value, int>::type = 0> \
  Result Name(__VA_ARGS__) = delete; /* not exported: libvecore exports IsNaN, IsInf and IsFinite for T = signed char, unsigned char, short, unsigned short, int, unsigned int, float, double, long long, unsigned long long, bool only (long and unsigned long have none, and int64_t and uint64_t are those on x86-64: write long long and unsigned long long) */
#define VE_GUARD_FLOAT_TYPE(Result, Name, ...) \
  template <class T, typename std::enable_if<!::ve::IsExportedFloatType<T>::value, int>::type = 0> \
  Result Name(__VA_ARGS__) = delete; /* not exported: libvecore exports the one-operand operations for T = float, double only */
#define VE_GUARD_FLOAT_COMBINATION(Result, Name, ...) \
  template <class T, class A, class B, typename std::enable_if<!::ve::IsExportedFloatCombination<T, A, B>::value, int>::type = 0> \
  Result Name(__VA_ARGS__) = delete; /* not exported: libvecore exports the two-operand operations for <T, A, B> = <float, float, float>, <float, float, double>, <float, double, float>, <double, double, double> only */
// clang-format on

#endif

#endif
