// Every lane type's register: a broadcast fills each lane, and the bitwise operations and Select act on each
// lane's bits. A wrong instruction width in the traits shows as a wrong lane.
#include <bit>
#include <cstdint>
#include <type_traits>

#include "common/packed.h"
#include "support/arguments.h"
#include "support/rows.h"

namespace ve::test {
namespace {

template <class T>
using LaneBits = std::conditional_t<
    sizeof(T) == 1, uint8_t,
    std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;

template <class T>
class Lanes : public testing::Test {};

using LaneTypes = testing::Types<float, double, signed char, unsigned char, short, unsigned short, int,
                                 unsigned int, long long, unsigned long long>;
TYPED_TEST_SUITE(Lanes, LaneTypes);

TYPED_TEST(Lanes, BitwiseOperationsActOnEveryLane) {
  using T = TypeParam;
  using P = Packed<T>;
  using U = LaneBits<T>;
  static_assert(sizeof(P) == 16 && P::Lanes * sizeof(T) == 16);

  Arguments<T> values(3);
  alignas(16) T mask[P::Lanes], a[P::Lanes], b[P::Lanes], out[P::Lanes];
  for (size_t i = 0; i < P::Lanes; ++i) {
    mask[i] = std::bit_cast<T>(i % 3 == 1 ? static_cast<U>(~U{0}) : U{0});
    a[i] = values.Mixed();
    b[i] = values.Mixed();
  }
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

  P::Broadcast(a[1]).Store(out);
  for (size_t i = 0; i < P::Lanes; ++i)
    EXPECT_EQ(std::bit_cast<U>(out[i]), std::bit_cast<U>(a[1])) << "lane " << i;
}

}  // namespace
}  // namespace ve::test
