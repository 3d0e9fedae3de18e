// An array for the tests of integer array exports: placed a given number of bytes past a 16-byte boundary,
// so that a loop's peel and its arrays that never align show, and read and written bytewise.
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

}  // namespace ve::test
