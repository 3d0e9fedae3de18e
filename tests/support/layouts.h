// A differential test of an array export against its element rule, bit for bit, over the layouts that loops
// treat apart: every stride from 0 to 3 for each array, each array misaligned in turn and all together, the
// (first) output written over an operand, lengths from 0 to past three vectors, and arrays that end right
// before an unreadable page or start right after one, so that touching memory outside the n elements stops
// the test. Every slot that the call may not write, the gaps between strided elements included, must keep
// its value. An export may have several outputs of one type (sine and cosine).
//
// Loops with an alignment peel ask for more: every element offset within 16 bytes, and arrays at addresses
// that are not a multiple of their element size (LayoutCoverage).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/arguments.h"
#include "support/rows.h"

namespace ve::test {

enum class Storage { Real, Split, Interleaved };

// Element i of an array is at re[i * stride], or the pair at re[2 * i * stride] when interleaved. A split
// array has its imaginary parts at im[i * stride]; a null im makes a split operand real.
template <class T>
struct ArrayArgument {
  T* re = nullptr;
  T* im = nullptr;
  unsigned int stride = 0;
};

// The arguments of one call: the outputs, the operands in order, and n.
template <size_t Outputs, class Out, class... In>
struct ArrayCall {
  std::array<ArrayArgument<Out>, Outputs> out;
  std::tuple<ArrayArgument<In>...> in;
  unsigned int n = 0;
};

template <Storage Kind, class T>
auto PointersOf(const ArrayArgument<T>& array) {
  if constexpr (Kind == Storage::Split) {
    return std::tuple(array.re, array.im);
  } else {
    return std::tuple(array.re);
  }
}

// An export of any shape with some outputs of one type and any number of operands, called through its
// arrays. Forms without a result give 0.
template <size_t Outputs, class Out, class... In>
struct ExportWithOutputs {
  using Call = ArrayCall<Outputs, Out, In...>;

  // f takes the arguments in the order of the exports: each output's pointers (the real part, then the
  // imaginary part of a split array), each operand's, one stride per array, and n.
  template <Storage OutStorage, Storage InStorage, class F>
  static ExportWithOutputs Of(std::string name, F f) {
    return {std::move(name), OutStorage, InStorage, [f](const Call& c) -> unsigned int {
              const auto pointers = [](auto storage) {
                return [](const auto&... arrays) {
                  return std::tuple_cat(PointersOf<decltype(storage)::value>(arrays)...);
                };
              };
              const auto strides = [](const auto&... arrays) { return std::tuple(arrays.stride...); };
              const auto arguments = std::tuple_cat(
                  std::apply(pointers(std::integral_constant<Storage, OutStorage>{}), c.out),
                  std::apply(pointers(std::integral_constant<Storage, InStorage>{}), c.in),
                  std::apply(strides, c.out), std::apply(strides, c.in), std::tuple(c.n));
              if constexpr (std::is_void_v<decltype(std::apply(f, arguments))>) {
                std::apply(f, arguments);
                return 0;
              } else {
                return std::apply(f, arguments);
              }
            }};
  }

  std::string name;
  Storage out, in;
  std::function<unsigned int(const Call&)> call;
};

template <class Out, class... In>
using Export = ExportWithOutputs<1, Out, In...>;

// One element of an array; the imaginary part of a real element is +0.
template <class T>
struct Element {
  T re;
  T im = 0;
};

// What an export writes for one element: one element per output.
template <size_t Outputs, class Out>
using Results = std::conditional_t<Outputs == 1, Element<Out>, std::array<Element<Out>, Outputs>>;

// The elements that an export writes for the elements of its operands, or nothing where the element has no
// real result and the export stops there, returning the number of elements left.
template <size_t Outputs, class Out, class... In>
using RuleWithOutputs = std::function<std::optional<Results<Outputs, Out>>(Element<In>...)>;

template <class Out, class... In>
using ElementRule = RuleWithOutputs<1, Out, In...>;

// What the layouts cover beyond strides, placements and in-place calls. By default a unit-stride array is
// one or two elements past a 16-byte boundary; everyElementOffset takes every element offset within 16
// bytes, with the lengths at the edges of one, two and five vectors, also where operands are strided and
// only the outputs have unit stride; oddAddresses also puts each array in turn, and all together, one byte
// past its element boundary.
struct LayoutCoverage {
  bool everyElementOffset = false;
  bool oddAddresses = false;
};

namespace harness {

enum class Placement { Heap, EndsAtUnreadablePage, StartsAfterUnreadablePage };

// The memory between two unreadable pages that part number `part` of a call uses. Returns its first and
// one-past-last byte.
std::pair<std::byte*, std::byte*> GuardedRegion(size_t part);

// Names the case that runs next, for the message of a fault: a touch of an unreadable page or a null pointer.
void SetCaseForFaultReport(const std::string& text);

}  // namespace harness

// The start of a page that may be neither read nor written: an argument that a call must leave alone.
void* UnreadableMemory();

namespace harness {

// n from 0 to past three vectors of `lanes` elements, and one length for unrolled loops to go round twice.
std::vector<unsigned int> EveryLength(size_t lanes);
// The lengths of EveryLength that sit at the edges of a vector.
std::vector<unsigned int> FewLengths(size_t lanes);
// 0, 1, L - 1, L, L + 1, 2L + 3 and 5L + 7: short loop, one block, peel, blocks and tail.
std::vector<unsigned int> VectorEdgeLengths(size_t lanes);

template <class T>
std::string DescribeValue(T x) {
  if constexpr (std::floating_point<T>) {
    return Describe(x);
  } else {
    return testing::PrintToString(+x);
  }
}

template <class T>
bool SameBits(T a, T b) {
  if constexpr (std::floating_point<T>) {
    return to_bits(a) == to_bits(b);
  } else {
    return a == b;
  }
}

template <size_t Arrays>
struct Layout {
  std::array<unsigned int, Arrays> strides{};  // the outputs' first, then each operand's
  // Elements past a 16-byte boundary on the heap: the real and the imaginary part of each array.
  std::array<size_t, 2 * Arrays> offsets{};
  Placement placement = Placement::Heap;
  int inPlaceOn = -1;  // the operand that the first output overwrites
  bool everyLength = false;
  bool vectorEdges = false;  // the lengths of VectorEdgeLengths instead
  // Bytes past the element offset on the heap, for an address that is no multiple of the element size.
  std::array<size_t, 2 * Arrays> shifts{};

  bool operator==(const Layout&) const = default;
};

// The layouts of a call with these parts (real and imaginary part of each array, the outputs' first) and
// these operands that the first output may overwrite. Vector paths need unit or zero strides: those layouts
// get every length and the misalignments; other strides get the lengths at the edges of a vector.
template <size_t Outputs, size_t Arrays>
std::vector<Layout<Arrays>> Layouts(const std::array<bool, 2 * Arrays>& hasPart,
                                    const std::array<bool, Arrays - Outputs>& mayOverwrite, size_t lanes,
                                    LayoutCoverage coverage) {
  using L = Layout<Arrays>;
  std::vector<L> layouts;
  const auto packs = [](const L& layout) {
    const auto operands = layout.strides.begin() + Outputs;
    return std::all_of(layout.strides.begin(), operands, [](unsigned int s) { return s == 1; }) &&
           std::all_of(operands, layout.strides.end(), [](unsigned int s) { return s <= 1; }) &&
           std::find(operands, layout.strides.end(), 1u) != layout.strides.end();
  };
  // Each stride from 0 to 3: two bits of the code per array.
  const size_t stride_codes = size_t{1} << (2 * Arrays);
  const auto withStrides = [](size_t code) {
    L layout;
    for (size_t k = 0; k < Arrays; ++k) layout.strides[k] = static_cast<unsigned int>(code >> (2 * k) & 3);
    return layout;
  };
  // Loops that peel to an alignment do so whenever the outputs have unit stride.
  const auto peels = [](const L& layout) {
    return std::all_of(layout.strides.begin(), layout.strides.begin() + Outputs,
                       [](unsigned int s) { return s == 1; });
  };
  for (size_t code = 0; code < stride_codes; ++code) {
    L layout = withStrides(code);
    layout.everyLength = packs(layout);
    layouts.push_back(layout);
    if (!layout.everyLength && !(coverage.everyElementOffset && peels(layout))) continue;
    std::vector<size_t> offsets = {1, 2};
    if (coverage.everyElementOffset) {
      offsets.clear();
      for (size_t offset = 1; offset < lanes; ++offset) offsets.push_back(offset);
    }
    L misaligned = layout;
    misaligned.everyLength = !coverage.everyElementOffset;
    misaligned.vectorEdges = coverage.everyElementOffset;
    for (size_t offset : offsets) {
      for (size_t part = 0; part < hasPart.size(); ++part) {
        if (hasPart[part]) layouts.emplace_back(misaligned).offsets[part] = offset;
      }
      layouts.emplace_back(misaligned).offsets.fill(offset);
    }
    if (coverage.oddAddresses) {
      for (size_t part = 0; part < hasPart.size(); ++part) {
        if (hasPart[part]) layouts.emplace_back(misaligned).shifts[part] = 1;
      }
      layouts.emplace_back(misaligned).shifts.fill(1);
    }
  }
  for (size_t code = 0; code < stride_codes; ++code) {
    for (Placement placement : {Placement::EndsAtUnreadablePage, Placement::StartsAfterUnreadablePage}) {
      L layout = withStrides(code);
      layout.placement = placement;
      layouts.push_back(layout);
    }
  }
  for (size_t operand = 0; operand < mayOverwrite.size(); ++operand) {
    if (!mayOverwrite[operand]) continue;
    for (auto [shared, others] : {std::pair{1u, 1u}, {1u, 0u}, {2u, 1u}}) {
      L layout;
      layout.strides.fill(others);
      layout.strides[0] = layout.strides[Outputs + operand] = shared;
      layout.inPlaceOn = static_cast<int>(operand);
      layout.everyLength = true;
      if (std::find(layouts.begin(), layouts.end(), layout) == layouts.end()) layouts.push_back(layout);
    }
  }
  return layouts;
}

// One part of an array in memory: the slots from element 0 to the last element, after `offset` slots of
// filler past a 16-byte boundary on the heap (and `shift` bytes more), or against an unreadable page. Slots
// are read and written bytewise, as they need not be aligned to T.
template <class T>
class ArrayPart {
 public:
  ArrayPart() = default;
  ArrayPart(size_t span, size_t offset, size_t shift, Placement placement, size_t slot) {
    if (placement == Placement::Heap) {
      heap_.resize((offset + span) * sizeof(T) + shift + 16);
      const auto start = reinterpret_cast<uintptr_t>(heap_.data());
      data_ = heap_.data() + ((16 - start % 16) % 16 + shift);
      first_ = offset;
      size_ = offset + span;
      return;
    }
    const auto [begin, end] = GuardedRegion(slot);
    EXPECT_LE(span * sizeof(T), static_cast<size_t>(end - begin));
    data_ = placement == Placement::EndsAtUnreadablePage ? end - span * sizeof(T) : begin;
    size_ = span;
  }
  ArrayPart(ArrayPart&&) = default;
  ArrayPart& operator=(ArrayPart&&) = default;

  // Slots count from element 0.
  T* Slot(size_t slot) { return reinterpret_cast<T*>(Address(first_ + slot)); }
  T Get(size_t slot) const { return Read(first_ + slot); }
  // Where a slot is in Contents().
  size_t ContentsIndex(size_t slot) const { return first_ + slot; }
  void Fill(auto next) {
    for (size_t i = 0; i < size_; ++i) {
      const T x = next();
      std::memcpy(Address(i), &x, sizeof x);
    }
  }
  std::vector<T> Contents() const {
    std::vector<T> contents(size_);
    for (size_t i = 0; i < size_; ++i) contents[i] = Read(i);
    return contents;
  }

 private:
  std::byte* Address(size_t i) const { return data_ + i * sizeof(T); }
  T Read(size_t i) const {
    T x;
    std::memcpy(&x, Address(i), sizeof x);
    return x;
  }

  std::vector<std::byte> heap_;
  std::byte* data_ = nullptr;
  size_t first_ = 0;
  size_t size_ = 0;
};

// The values of every slot of both parts of an array.
template <class T>
struct Snapshot {
  std::vector<T> re, im;
};

// An array of one call, filled with values throughout.
template <class T>
class TestArray {
 public:
  TestArray(Storage storage, bool real, unsigned int stride, unsigned int n, std::array<size_t, 2> offsets,
            std::array<size_t, 2> shifts, Placement placement, size_t slot, Arguments<T>& values)
      : storage_(storage), split_(storage == Storage::Split && !real), step_(stride * Width()) {
    const size_t span = n == 0 ? 0 : (n - 1) * step_ + Width();
    re_ = ArrayPart<T>(span, offsets[0], shifts[0], placement, slot);
    re_.Fill([&] { return values.Mixed(); });
    if (split_) {
      im_ = ArrayPart<T>(span, offsets[1], shifts[1], placement, slot + 1);
      im_.Fill([&] { return values.Mixed(); });
    }
  }
  // Element offsets only, no bytes past them.
  TestArray(Storage storage, bool real, unsigned int stride, unsigned int n, size_t reOffset, size_t imOffset,
            Placement placement, size_t slot, Arguments<T>& values)
      : TestArray(storage, real, stride, n, {reOffset, imOffset}, {0, 0}, placement, slot, values) {}

  Element<T> At(size_t i) {
    const T re = re_.Get(i * step_);
    if (storage_ == Storage::Interleaved) return {re, re_.Get(i * step_ + 1)};
    return {re, split_ ? im_.Get(i * step_) : T{0}};
  }

  void Write(Snapshot<T>& snapshot, size_t i, Element<T> element) const {
    snapshot.re[re_.ContentsIndex(i * step_)] = element.re;
    if (storage_ == Storage::Interleaved) snapshot.re[re_.ContentsIndex(i * step_ + 1)] = element.im;
    if (split_) snapshot.im[im_.ContentsIndex(i * step_)] = element.im;
  }

  ArrayArgument<T> Argument(unsigned int stride) {
    return {re_.Slot(0), split_ ? im_.Slot(0) : nullptr, stride};
  }

  Snapshot<T> Contents() const { return {re_.Contents(), im_.Contents()}; }

 private:
  size_t Width() const { return storage_ == Storage::Interleaved ? 2 : 1; }

  Storage storage_;
  bool split_;
  size_t step_;
  ArrayPart<T> re_, im_;
};

template <class T>
testing::AssertionResult SameContents(const std::string& array, const Snapshot<T>& got,
                                      const Snapshot<T>& want) {
  for (auto [part, gotPart, wantPart] : {std::tuple{"re", &got.re, &want.re}, {"im", &got.im, &want.im}}) {
    for (size_t i = 0; i < gotPart->size(); ++i) {
      if (!SameBits((*gotPart)[i], (*wantPart)[i])) {
        return testing::AssertionFailure()
               << array << " " << part << " slot " << i << ": got " << DescribeValue((*gotPart)[i])
               << ", want " << DescribeValue((*wantPart)[i]);
      }
    }
  }
  return testing::AssertionSuccess();
}

template <size_t Outputs, class Out, class... In>
class LayoutTest {
  static constexpr size_t Arrays = Outputs + sizeof...(In);
  static constexpr size_t lanes = 16 / std::min({sizeof(Out), sizeof(In)...});

 public:
  LayoutTest(const ExportWithOutputs<Outputs, Out, In...>& form,
             const RuleWithOutputs<Outputs, Out, In...>& rule)
      : form_(form), rule_(rule) {}

  void ExpectEveryLayout(unsigned int lastRealOperands, LayoutCoverage coverage) {
    std::vector<unsigned int> every = EveryLength(lanes);
    if (coverage.everyElementOffset) {
      for (unsigned int n : VectorEdgeLengths(lanes)) {
        if (std::find(every.begin(), every.end(), n) == every.end()) every.push_back(n);
      }
    }
    const std::vector<unsigned int> few = FewLengths(lanes);
    const std::vector<unsigned int> edges = VectorEdgeLengths(lanes);
    for (unsigned int realOperands = 0; realOperands <= lastRealOperands; ++realOperands) {
      for (const Layout<Arrays>& layout :
           Layouts<Outputs, Arrays>(Parts(realOperands), MayOverwrite(realOperands), lanes, coverage)) {
        if (layout == Layout<Arrays>{layout.strides, {}, Placement::Heap, -1, layout.everyLength}) {
          const std::string text = Describe(layout, realOperands, 0) + ", null pointers";
          SetCaseForFaultReport(text);
          ASSERT_EQ(CallOnNull(layout, std::make_index_sequence<Outputs>{}, std::index_sequence_for<In...>{}),
                    0u)
              << text;
        }
        for (unsigned int n : layout.vectorEdges ? edges : layout.everyLength ? every : few) {
          ASSERT_TRUE(Run(layout, realOperands, n, std::make_index_sequence<Outputs>{},
                          std::index_sequence_for<In...>{}));
        }
      }
    }
  }

 private:
  std::array<bool, 2 * Arrays> Parts(unsigned int realOperands) const {
    std::array<bool, 2 * Arrays> parts{};
    for (size_t k = 0; k < Arrays; ++k) {
      const bool output = k < Outputs;
      parts[2 * k] = true;
      parts[2 * k + 1] = output ? form_.out == Storage::Split
                                : form_.in == Storage::Split && !(realOperands >> (k - Outputs) & 1);
    }
    return parts;
  }

  std::array<bool, sizeof...(In)> MayOverwrite(unsigned int realOperands) const {
    constexpr std::array<bool, sizeof...(In)> same_type = {std::is_same_v<In, Out>...};
    std::array<bool, sizeof...(In)> may{};
    for (size_t k = 0; k < may.size(); ++k) {
      may[k] = same_type[k] && form_.in == form_.out && !(realOperands >> k & 1);
    }
    return may;
  }

  template <size_t... J, size_t... K>
  unsigned int CallOnNull(const Layout<Arrays>& layout, std::index_sequence<J...>,
                          std::index_sequence<K...>) const {
    return form_.call({{ArrayArgument<Out>{nullptr, nullptr, layout.strides[J]}...},
                       {ArrayArgument<In>{nullptr, nullptr, layout.strides[Outputs + K]}...},
                       0});
  }

  std::string Describe(const Layout<Arrays>& layout, unsigned int realOperands, unsigned int n) const {
    static constexpr const char* placements[] = {"on the heap", "ending at an unreadable page",
                                                 "starting after an unreadable page"};
    std::string text = form_.name + ", n " + std::to_string(n) + ", strides";
    for (unsigned int stride : layout.strides) text += " " + std::to_string(stride);
    text += ", offsets " + testing::PrintToString(layout.offsets) + ", " +
            placements[static_cast<int>(layout.placement)];
    if (layout.shifts != decltype(layout.shifts){})
      text += ", bytes past them " + testing::PrintToString(layout.shifts);
    if (layout.inPlaceOn >= 0) text += ", output on operand " + std::to_string(layout.inPlaceOn);
    if (realOperands != 0) text += ", real operands " + std::to_string(realOperands);
    return text;
  }

  template <size_t... J, size_t... K>
  testing::AssertionResult Run(const Layout<Arrays>& layout, unsigned int realOperands, unsigned int n,
                               std::index_sequence<J...>, std::index_sequence<K...>) {
    const auto array = [&]<class T>(Arguments<T>& values, size_t k, Storage storage, bool real) {
      return TestArray<T>(storage, real, layout.strides[k], n,
                          {layout.offsets[2 * k], layout.offsets[2 * k + 1]},
                          {layout.shifts[2 * k], layout.shifts[2 * k + 1]}, layout.placement, 2 * k, values);
    };
    std::array<TestArray<Out>, Outputs> separate = {array(std::get<0>(values_), J, form_.out, false)...};
    std::tuple<TestArray<In>...> operands{array(std::get<K + 1>(values_), Outputs + K, form_.in,
                                                static_cast<bool>(realOperands >> K & 1))...};

    std::array<TestArray<Out>*, Outputs> outs = {&separate[J]...};
    const auto overwrite = [&]<size_t k>(std::integral_constant<size_t, k>) {
      if constexpr (std::is_same_v<std::tuple_element_t<k, std::tuple<In...>>, Out>) {
        if (layout.inPlaceOn == static_cast<int>(k)) outs[0] = &std::get<k>(operands);
      }
    };
    (overwrite(std::integral_constant<size_t, K>{}), ...);

    const std::tuple before{std::get<K>(operands).Contents()...};
    std::array<Snapshot<Out>, Outputs> want = {outs[J]->Contents()...};
    unsigned int left = 0;
    for (size_t i = 0; i < n; ++i) {
      const std::optional<Results<Outputs, Out>> result = rule_(std::get<K>(operands).At(i)...);
      if (!result) {
        left = static_cast<unsigned int>(n - i);
        break;
      }
      if constexpr (Outputs == 1) {
        outs[0]->Write(want[0], i, *result);
      } else {
        (outs[J]->Write(want[J], i, (*result)[J]), ...);
      }
    }

    const std::string text = Describe(layout, realOperands, n);
    SetCaseForFaultReport(text);
    const unsigned int got = form_.call({{outs[J]->Argument(layout.strides[J])...},
                                         {std::get<K>(operands).Argument(layout.strides[Outputs + K])...},
                                         n});

    if (got != left) return testing::AssertionFailure() << text << ": returned " << got << ", want " << left;
    for (size_t j = 0; j < Outputs; ++j) {
      const std::string name = Outputs == 1 ? "output" : "output " + std::to_string(j);
      if (auto same = SameContents(name, outs[j]->Contents(), want[j]); !same) return same << " in " << text;
    }
    testing::AssertionResult operandsKept = testing::AssertionSuccess();
    const auto expectKept = [&](auto& operand, const auto& contents, size_t k) {
      if (operandsKept && static_cast<const void*>(&operand) != static_cast<const void*>(outs[0])) {
        operandsKept = SameContents("operand " + std::to_string(k), operand.Contents(), contents);
      }
    };
    (expectKept(std::get<K>(operands), std::get<K>(before), K), ...);
    if (!operandsKept) return operandsKept << " in " << text;
    return testing::AssertionSuccess();
  }

  // One source per array, so that two operands of one type differ.
  static auto Sources() {
    return []<size_t... K>(std::index_sequence<K...>) {
      return std::tuple<Arguments<Out>, Arguments<In>...>{Arguments<Out>(1), Arguments<In>(K + 2)...};
    }
    (std::index_sequence_for<In...>{});
  }

  const ExportWithOutputs<Outputs, Out, In...>& form_;
  const RuleWithOutputs<Outputs, Out, In...>& rule_;
  std::tuple<Arguments<Out>, Arguments<In>...> values_ = Sources();
};

}  // namespace harness

// Checks that form writes what rule gives in every layout. Each value up to lastRealOperands, read as bits,
// also runs a split form with the imaginary arrays of those operands null: bit k for operand k.
template <size_t Outputs, class Out, class... In>
void ExpectRuleInEveryLayout(const ExportWithOutputs<Outputs, Out, In...>& form,
                             const std::type_identity_t<RuleWithOutputs<Outputs, Out, In...>>& rule,
                             unsigned int lastRealOperands = 0, LayoutCoverage coverage = {}) {
  harness::LayoutTest<Outputs, Out, In...>(form, rule).ExpectEveryLayout(lastRealOperands, coverage);
}

}  // namespace ve::test
