// The building blocks of the lane forms on their own: the unsigned compares across the top bit, widening and
// the packs in lane order, and the two packs that PACKUSWB and PACKSSDW alone would get wrong.
#include <cstdint>
#include <vector>

#include "int_rules/lanes/blocks.h"
#include "support/int_rows.h"
#include "support/lanes.h"

namespace ve::test {
namespace {

template <class T>
class UnsignedCompareLanes : public testing::Test {};
using UnsignedWideTypes = testing::Types<uint16_t, uint32_t>;
TYPED_TEST_SUITE(UnsignedCompareLanes, UnsignedWideTypes, IntegerTypeNames);

TYPED_TEST(UnsignedCompareLanes, OrderAsUnsignedNumbers) {
  using T = TypeParam;
  constexpr T all_ones = static_cast<T>(~T{0});
  LaneCheck greater(LanesName<T>("UnsignedGreaterLanes"), UnsignedGreaterLanes<T>,
                    [](T a, T b) { return a > b ? all_ones : T{0}; });
  LaneCheck less(LanesName<T>("UnsignedLessLanes"), UnsignedLessLanes<T>,
                 [](T a, T b) { return a < b ? all_ones : T{0}; });
  ForCrossedAndRandom(Edges<T>(), 4000, [&](T a, T b) {
    greater(a, b);
    less(a, b);
  });
}

// Widening every value and narrowing it back gives the vector unchanged, each wide lane holding its value.
TEST(WidenLanes, KeepValuesAndLaneOrder) {
  alignas(16) int8_t narrow[16], back[16];
  alignas(16) int16_t low[8], high[8];
  for (int start = -128; start < 128; start += 16) {
    for (int i = 0; i < 16; ++i) narrow[i] = static_cast<int8_t>(start + i);
    const auto wide = WidenSignedLanes(Packed<int8_t>::Load(narrow));
    wide.low.Store(low);
    wide.high.Store(high);
    SaturatingNarrow(wide.low, wide.high).Store(back);
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(low[i], narrow[i]) << "lane " << i;
      EXPECT_EQ(high[i], narrow[8 + i]) << "lane " << 8 + i;
    }
    for (int i = 0; i < 16; ++i) EXPECT_EQ(back[i], narrow[i]) << "lane " << i;
  }
  alignas(16) uint16_t words[8];
  alignas(16) uint32_t wideLow[4], wideHigh[4];
  for (int i = 0; i < 8; ++i) words[i] = static_cast<uint16_t>(0xFFFF - 0x1111 * i);
  const auto wide = WidenUnsignedLanes(Packed<uint16_t>::Load(words));
  wide.low.Store(wideLow);
  wide.high.Store(wideHigh);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(wideLow[i], words[i]) << "lane " << i;
    EXPECT_EQ(wideHigh[i], words[4 + i]) << "lane " << 4 + i;
  }
}

// Every uint16 value: those above 255 give 255, also from 32768 on, where PACKUSWB alone gives 0.
TEST(SaturatingPackUnsignedLanes, ClampsEveryValueTo255) {
  FirstMismatches mismatches("SaturatingPackUnsignedLanes");
  alignas(16) uint16_t first[8], second[8];
  alignas(16) uint8_t out[16];
  for (unsigned start = 0; start < 65536; start += 16) {
    for (unsigned i = 0; i < 8; ++i) {
      first[i] = static_cast<uint16_t>(start + i);
      second[i] = static_cast<uint16_t>(start + 8 + i);
    }
    SaturatingPackUnsignedLanes(Packed<uint16_t>::Load(first), Packed<uint16_t>::Load(second)).Store(out);
    for (unsigned i = 0; i < 16; ++i) {
      const unsigned v = start + i;
      mismatches.Expect(out[i], static_cast<uint8_t>(v > 255 ? 255 : v), static_cast<uint16_t>(v));
    }
  }
}

// The low 16 bits of each lane, in lane order, also from 32768 on, where PACKSSDW would saturate.
TEST(TruncatingPackLanes, KeepsTheLowHalfOfEveryLane) {
  FirstMismatches mismatches("TruncatingPackLanes");
  IntegerArguments arguments;
  alignas(16) int32_t first[4], second[4];
  alignas(16) uint16_t out[8];
  for (int round = 0; round < 2000; ++round) {
    for (int i = 0; i < 4; ++i) {
      first[i] = arguments.Integer<int32_t>();
      second[i] = arguments.Between(0, 65535);
    }
    TruncatingPackLanes(Packed<int32_t>::Load(first), Packed<int32_t>::Load(second)).Store(out);
    for (int i = 0; i < 4; ++i) {
      mismatches.Expect(out[i], static_cast<uint16_t>(first[i]), first[i]);
      mismatches.Expect(out[4 + i], static_cast<uint16_t>(second[i]), second[i]);
    }
  }
}

}  // namespace
}  // namespace ve::test
