// Every lane type's register: a broadcast fills each lane, and the bitwise operations and Select act on each
// lane's bits; the integer lanes' arithmetic, compares, shifts and interleaving act on each lane as the scalar
// operation of the lane type. A wrong instruction width or signedness in the traits shows as a wrong lane.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "common/packed.h"
#include "support/arguments.h"
#include "support/rows.h"

namespace ve::test {
namespace {

// The unsigned integer as wide as a lane. Comparing through it sees every bit, where == on floats
// would take -0.0 for 0 and find a NaN unequal to itself. It also gives the integer tests
// arithmetic that wraps.
template <class T>
using LaneBits = std::conditional_t<
    sizeof(T) == 1, uint8_t,
    std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;

template <class T>
class Lanes : public testing::Test {};

using LaneTypes = testing::Types<float, double, signed char, unsigned char, short, unsigned short, int,
                                 unsigned int, long long, unsigned long long>;
TYPED_TEST_SUITE(Lanes, LaneTypes);

// Each row holds an operation twice, on whole registers and on the bits of one lane. Both get the
// same inputs, and the results are compared lane by lane.
TYPED_TEST(Lanes, BitwiseOperationsActOnEveryLane) {
  using T = TypeParam;
  using P = Packed<T>;
  using U = LaneBits<T>;
  // A register is 16 bytes whatever the lane type, so the lane count runs from 2 for double to 16
  // for char, and the arrays below hold exactly one register.
  static_assert(sizeof(P) == 16 && P::Lanes * sizeof(T) == 16);

  Arguments<T> values(3);
  alignas(16) T mask[P::Lanes], a[P::Lanes], b[P::Lanes], out[P::Lanes];
  for (size_t i = 0; i < P::Lanes; ++i) {
    // Lanes 1, 4, 7 and so on are all ones and the others zero, so even a register of two lanes
    // has one of each. The cast is needed because ~ on a narrow type yields an int.
    mask[i] = std::bit_cast<T>(i % 3 == 1 ? static_cast<U>(~U{0}) : U{0});
    a[i] = values.Mixed();
    b[i] = values.Mixed();
  }
  // All rows share one signature, so the operations that need no mask simply ignore it. The
  // lambdas capture nothing and therefore convert to plain function pointers.
  const struct {
    const char* operation;
    P (*packed)(P mask, P a, P b);
    U (*lane)(U mask, U a, U b);
  } rows[] = {
      {"a & b", [](P, P x, P y) { return x & y; }, [](U, U x, U y) -> U { return x & y; }},
      {"a | b", [](P, P x, P y) { return x | y; }, [](U, U x, U y) -> U { return x | y; }},
      {"a ^ b", [](P, P x, P y) { return x ^ y; }, [](U, U x, U y) -> U { return x ^ y; }},
      {"Select(mask, a, b)", [](P m, P x, P y) { return Select(m, x, y); },
       [](U m, U x, U y) -> U { return m ? x : y; }},
  };
  for (const auto& row : rows) {
    row.packed(P::Load(mask), P::Load(a), P::Load(b)).Store(out);
    for (size_t i = 0; i < P::Lanes; ++i) {
      const U want = row.lane(std::bit_cast<U>(mask[i]), std::bit_cast<U>(a[i]), std::bit_cast<U>(b[i]));
      EXPECT_EQ(std::bit_cast<U>(out[i]), want) << row.operation << ", lane " << i;
    }
  }

  // Lane 1 exists for every lane type, since the smallest count is two.
  P::Broadcast(a[1]).Store(out);
  for (size_t i = 0; i < P::Lanes; ++i)
    EXPECT_EQ(std::bit_cast<U>(out[i]), std::bit_cast<U>(a[1])) << "lane " << i;
}

template <class T>
class IntegerLanes : public testing::Test {};

using IntegerLaneTypes =
    testing::Types<signed char, unsigned char, short, unsigned short, int, unsigned int, long long, unsigned long long>;
TYPED_TEST_SUITE(IntegerLanes, IntegerLaneTypes);

// The exact result clamped to T.
template <class T>
T Clamped(long long exact) {
  // For signed char, 100 + 100 = 200 becomes 127. The bounds must fit a long long: the maximum of
  // unsigned long long would turn into -1. The callers use only lanes of one or two bytes.
  return static_cast<T>(std::clamp<long long>(exact, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

TYPED_TEST(IntegerLanes, OperationsActOnEveryLaneAsTheLaneType) {
  using T = TypeParam;
  using P = Packed<T>;
  using U = LaneBits<T>;
  constexpr size_t L = P::Lanes;
  // What a compare leaves in a lane where it holds; a lane where it fails is zero.
  constexpr T all_ones = static_cast<T>(~U{0});
  Arguments<T> values(5);
  for (int round = 0; round < 200; ++round) {
    alignas(16) T a[L], b[L], out[L];
    for (size_t i = 0; i < L; ++i) {
      a[i] = values.Mixed();
      b[i] = round % 4 == 0 ? a[i] : values.Mixed();  // equal lanes for the compares
    }
    const P x = P::Load(a), y = P::Load(b);
    // Stores the packed result and recomputes each lane from a and b with the scalar lambda. The
    // unary plus in the message prints char lanes as numbers.
    const auto expect = [&](const char* operation, P got, auto lane) {
      got.Store(out);
      for (size_t i = 0; i < L; ++i) {
        const T want = lane(a[i], b[i]);
        EXPECT_EQ(std::bit_cast<U>(out[i]), std::bit_cast<U>(want))
            << operation << " of " << +a[i] << " and " << +b[i] << ", lane " << i;
      }
    };
    // Going through the unsigned type keeps the reference defined where signed addition would
    // overflow: for signed char, 127 + 1 is 128, which casts back to -128.
    expect("WrappingAdd", WrappingAdd(x, y), [](T p, T q) { return static_cast<T>(static_cast<U>(p) + static_cast<U>(q)); });
    expect("WrappingSubtract", WrappingSubtract(x, y), [](T p, T q) { return static_cast<T>(static_cast<U>(p) - static_cast<U>(q)); });
    expect("~a", ~x, [](T p, T) { return static_cast<T>(~p); });
    // The first operand is the inverted one, so swapping the arguments changes the result.
    expect("AndNot", AndNot(x, y), [](T p, T q) { return static_cast<T>(~p & q); });
    if constexpr (sizeof(T) <= 2) {
      // The factor 1LL widens the operands first, so the exact sum is known before it is clamped.
      expect("SaturatingAdd", SaturatingAdd(x, y), [](T p, T q) { return Clamped<T>(1LL * p + q); });
      expect("SaturatingSubtract", SaturatingSubtract(x, y), [](T p, T q) { return Clamped<T>(1LL * p - q); });
    }
    if constexpr (sizeof(T) <= 4) {
      expect("Equal", Equal(x, y), [](T p, T q) { return p == q ? all_ones : T{0}; });
    }
    if constexpr (sizeof(T) <= 4 && std::is_signed_v<T>) {
      expect("Greater", Greater(x, y), [](T p, T q) { return p > q ? all_ones : T{0}; });
    }
    // Unsigned bytes and signed 16-bit lanes are the two integer types for which SSE2 itself has
    // maximum and minimum instructions.
    if constexpr (std::is_same_v<T, unsigned char> || std::is_same_v<T, short>) {
      expect("Max", Max(x, y), [](T p, T q) { return std::max(p, q); });
      expect("Min", Min(x, y), [](T p, T q) { return std::min(p, q); });
    }
    if constexpr (sizeof(T) == 2) {
      expect("MultiplyLow", MultiplyLow(x, y), [](T p, T q) { return static_cast<T>(1LL * p * q); });
      // Here signedness matters: the bits 0xFFFF times 1 have the high half 0xFFFF as short, since
      // -1 >> 16 is -1, but 0 as unsigned short. The low half is the same for both.
      expect("MultiplyHigh", MultiplyHigh(x, y), [](T p, T q) { return static_cast<T>((1LL * p * q) >> 16); });
    }
    if constexpr (sizeof(T) >= 2) {
      // The count runs through 0 to the lane width less one, and 200 rounds reach every count even
      // for 64 bits. A scalar shift by the full width would be undefined.
      const int bits = round % (8 * sizeof(T));
      // The unsigned cast makes zeros enter from the left for signed lanes too: short -1 shifted
      // by 1 is 32767.
      expect("ShiftRightLogical", ShiftRightLogical(x, bits), [bits](T p, T) { return static_cast<T>(static_cast<U>(p) >> bits); });
      expect("ShiftLeft", ShiftLeft(x, bits), [bits](T p, T) { return static_cast<T>(static_cast<U>(p) << bits); });
    }
  }
}

// Lane i of the low halves of a and b in lanes 2i and 2i + 1, of the high halves likewise.
TYPED_TEST(IntegerLanes, InterleaveTakesTheLanesInTurn) {
  using T = TypeParam;
  using P = Packed<T>;
  constexpr size_t L = P::Lanes;
  alignas(16) T a[L], b[L], low[L], high[L];
  for (size_t i = 0; i < L; ++i) {
    // The values of a end at 16 and those of b start at 101, so a misplaced lane reveals its
    // source. The largest, 116, still fits a signed char.
    a[i] = static_cast<T>(i + 1);
    b[i] = static_cast<T>(i + 101);
  }
  InterleaveLow(P::Load(a), P::Load(b)).Store(low);
  InterleaveHigh(P::Load(a), P::Load(b)).Store(high);
  // With four lanes, a = 1, 2, 3, 4 and b = 101 to 104 give low = 1, 101, 2, 102 and high = 3,
  // 103, 4, 104.
  for (size_t i = 0; i < L / 2; ++i) {
    EXPECT_EQ(low[2 * i], a[i]) << "lane " << 2 * i;
    EXPECT_EQ(low[2 * i + 1], b[i]) << "lane " << 2 * i + 1;
    EXPECT_EQ(high[2 * i], a[L / 2 + i]) << "lane " << 2 * i;
    EXPECT_EQ(high[2 * i + 1], b[L / 2 + i]) << "lane " << 2 * i + 1;
  }
}

TEST(IsAligned16, TestsTheLowFourBits) {
  alignas(16) unsigned char bytes[32];
  // The array itself starts on a 16-byte boundary, so offsets 0 and 16 are the only aligned ones
  // among the 32.
  for (int i = 0; i < 32; ++i) EXPECT_EQ(IsAligned16(bytes + i), i % 16 == 0) << "offset " << i;
  EXPECT_TRUE(IsAligned16(bytes, bytes + 16));
  // With several pointers, one that is off the boundary is enough for a false answer.
  EXPECT_FALSE(IsAligned16(bytes, bytes + 8));
}

}  // namespace
}  // namespace ve::test
