// Arrays for the tests of the integer array exports: placed at a chosen byte past a 16-byte boundary and read
// and written bytewise, and the paths of the SSE2 skeleton that long arrays take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ve::test {

// An array of n elements at stride, `shift` bytes past a 16-byte boundary, read and written bytewise.
template <class T>
class PlacedArray {
 public:
  PlacedArray(size_t n, size_t stride, size_t shift)
      : bytes_((n == 0 ? 1 : (n - 1) * stride + 1) * sizeof(T) + 16 + shift) {
    const auto start = reinterpret_cast<uintptr_t>(bytes_.data());
    data_ = bytes_.data() + (16 - start % 16) % 16 + shift;
    slots_ = (bytes_.size() - static_cast<size_t>(data_ - bytes_.data())) / sizeof(T);
  }
  PlacedArray(const PlacedArray&) = delete;
  T* data() { return reinterpret_cast<T*>(data_); }
  size_t slots() const { return slots_; }
  T Get(size_t i) const {
    T x;
    std::memcpy(&x, data_ + i * sizeof(T), sizeof x);
    return x;
  }
  void Set(size_t i, T x) { std::memcpy(data_ + i * sizeof(T), &x, sizeof x); }

 private:
  std::vector<std::byte> bytes_;
  std::byte* data_;
  size_t slots_;
};

// The paths of the loops for long arrays: aligned blocks; an output one element off the operands, which
// can never align with them, so that every element goes one at a time; and a strided output, which gathers
// the operands and writes results one at a time. A one-operand loop also gathers a strided input.
struct Path {
  const char* name;
  unsigned int outStride;
  size_t outShift;  // in elements
  unsigned int inStride = 1;
};

}  // namespace ve::test
