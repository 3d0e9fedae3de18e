// A C++ host built against the public headers alone and linked to the shared library: the integer power
// exports throw ve::scalarPowerError out of the library, and the host catches it as itself and as
// std::exception. For each form, layout and place of the bad exponent (first, middle, last, none) the
// elements before it must hold their powers and it and the later ones their old values.
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>
#include <vecore/vecore.h>

namespace {

int failures = 0;

void Fail(const std::string& what) {
  std::printf("failed: %s\n", what.c_str());
  ++failures;
}

struct Layout {
  const char* name;
  unsigned int os, as, bs;
  bool inPlace;  // the output over the bases (same type and stride)
};

const Layout layouts[] = {
    {"unit strides", 1, 1, 1, false},     {"strided exponents", 1, 1, 3, false},
    {"strided output", 2, 1, 1, false},   {"broadcast base", 1, 0, 1, false},
    {"every stride 2 or 3", 3, 2, 2, false}, {"output over the bases", 1, 1, 1, true},
};

// The place of the bad exponent among n elements; n for none.
struct Place {
  const char* name;
  unsigned int Of(unsigned int n) const { return index < 0 ? n : index == 1 ? n / 2 : index == 2 ? n - 1 : 0; }
  int index;  // 0 first, 1 middle, 2 last, -1 none
};

const Place places[] = {{"first", 0}, {"middle", 1}, {"last", 2}, {"none", -1}};

// Fills a strided array of n elements, and the slots between them, by value(i) at element i.
template <class T, class Value>
std::vector<T> Strided(unsigned int n, unsigned int stride, T filler, Value value) {
  std::vector<T> array(stride == 0 ? 1 : (n - 1) * stride + 1, filler);
  for (unsigned int i = 0; i < n; ++i) array[i * stride] = value(i);
  return array;
}

// Bases 1 to 5 (as T or as doubles), exponents 2 but at the bad place, whose powers 1 to 25 every type holds.
// Runs the call once caught as ve::scalarPowerError and once as std::exception.
template <class T, class A, class B>
void ExpectPrefixWritten(const std::string& form,
                         void (*power)(T*, A*, B*, unsigned int, unsigned int, unsigned int, unsigned int), B bad) {
  constexpr unsigned int n = 37;  // two 16-byte vectors of bytes and more
  constexpr T filler = 99;
  for (const Layout& layout : layouts) {
    if (layout.inPlace && !std::is_same_v<T, A>) continue;
    for (const Place& place : places) {
      for (const bool asStdException : {false, true}) {
        const unsigned int at = place.Of(n);
        const auto base = [&](unsigned int i) { return static_cast<A>(layout.as == 0 ? 3 : i % 5 + 1); };
        std::vector<A> a = Strided<A>(n, layout.as, static_cast<A>(filler), base);
        std::vector<B> b = Strided<B>(n, layout.bs, static_cast<B>(filler), [&](unsigned int i) {
          return i == at ? bad : static_cast<B>(2);
        });
        std::vector<T> separate = Strided<T>(n, layout.os, filler, [&](unsigned int) { return filler; });
        T* out = separate.data();
        if constexpr (std::is_same_v<T, A>) {
          if (layout.inPlace) out = a.data();
        }
        const std::vector<T> before(out, out + (n - 1) * layout.os + 1);
        const std::string text = form + ", " + layout.name + ", bad exponent " + place.name;
        bool threw = false;
        try {
          try {
            power(out, a.data(), b.data(), layout.os, layout.as, layout.bs, n);
          } catch (const ve::scalarPowerError& caught) {
            if (asStdException) throw;
            threw = true;
            if (typeid(caught) != typeid(ve::scalarPowerError)) Fail(text + ": caught another type");
          }
        } catch (const std::exception& caught) {
          threw = asStdException && typeid(caught) == typeid(ve::scalarPowerError) &&
                  std::string(caught.what()) == std::exception().what();
          if (!threw) Fail(text + ": not the library's exception as std::exception");
        }
        if (threw != (at < n)) Fail(text + (threw ? ": threw" : ": did not throw"));
        for (unsigned int i = 0; i < n; ++i) {
          const T power_of_base = static_cast<T>(base(i) * base(i));
          const T want = i < at ? power_of_base : before[i * layout.os];
          if (out[i * layout.os] != want) {
            Fail(text + ": element " + std::to_string(i) + " is " + std::to_string(+out[i * layout.os]) +
                 ", want " + std::to_string(+want));
            break;
          }
        }
      }
    }
  }
}

// A broadcast bad exponent: nothing is written, whatever the layout of the rest.
template <class T, class A, class B>
void ExpectNothingWritten(const std::string& form,
                          void (*power)(T*, A*, B*, unsigned int, unsigned int, unsigned int, unsigned int), B bad) {
  for (const unsigned int n : {1u, 5u, 40u}) {
    std::vector<A> a(n, static_cast<A>(2));
    std::vector<T> out(n, 99);
    B exponent = bad;
    bool threw = false;
    try {
      power(out.data(), a.data(), &exponent, 1, 1, 0, n);
    } catch (const std::exception& caught) {
      threw = typeid(caught) == typeid(ve::scalarPowerError);
    }
    if (!threw) Fail(form + ", a broadcast bad exponent: no ve::scalarPowerError, n " + std::to_string(n));
    if (out != std::vector<T>(n, 99)) Fail(form + ", a broadcast bad exponent: wrote");
  }
}

template <class T>
void ExpectEveryForm(const char* type) {
  const std::string name = std::string("IntVectorPower<") + type + ">";
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (const double bad : {-1.0, 2.5, nan, -inf}) {
    const std::string form = name + ", double exponent " + std::to_string(bad);
    ExpectPrefixWritten<T, T, double>(form, ve::IntVectorPower<T>, bad);
    ExpectNothingWritten<T, T, double>(form, ve::IntVectorPower<T>, bad);
  }
  if constexpr (std::is_signed_v<T>) {
    ExpectPrefixWritten<T, T, T>(name, ve::IntVectorPower<T>, static_cast<T>(-1));
    ExpectPrefixWritten<T, T, T>(name, ve::IntVectorPower<T>, std::numeric_limits<T>::min());
    ExpectNothingWritten<T, T, T>(name, ve::IntVectorPower<T>, static_cast<T>(-1));
    ExpectPrefixWritten<T, double, T>(name + ", double base", ve::IntVectorPower<T>, static_cast<T>(-1));
    ExpectNothingWritten<T, double, T>(name + ", double base", ve::IntVectorPower<T>, static_cast<T>(-1));
  }
}

}  // namespace

int main() {
  ExpectEveryForm<signed char>("signed char");
  ExpectEveryForm<unsigned char>("unsigned char");
  ExpectEveryForm<short>("short");
  ExpectEveryForm<unsigned short>("unsigned short");
  ExpectEveryForm<int>("int");
  ExpectEveryForm<unsigned int>("unsigned int");
  ExpectEveryForm<long long>("long long");
  ExpectEveryForm<unsigned long long>("unsigned long long");
  std::printf("%s\n", failures ? "FAILED" : "ok");
  return failures != 0;
}
