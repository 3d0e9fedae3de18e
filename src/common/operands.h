// The ways a loop reads an input array. Choosing one per call keeps layout tests out of the element loop.
//
//   operand[i]         element i, read from memory at that moment
//   operand.CanPack()  whether whole aligned vectors can be read
//   operand.Vectors()  a function from an element index to the vector that starts there
#pragma once

#include <cstddef>

#include "common/packed.h"

namespace ve {

template <class T>
struct ContiguousOperand {
  const T* data;

  T operator[](size_t i) const { return data[i]; }
};

template <class T>
struct StridedOperand {
  const T* data;
  size_t stride;

  T operator[](size_t i) const { return data[i * stride]; }
  bool CanPack() const { return stride == 1 && IsAligned16(data); }
  auto Vectors() const {
    return [first = data](size_t i) { return Packed<T>::Load(first + i); };
  }
};

template <class T>
struct BroadcastOperand {
  const T* data;

  T operator[](size_t) const { return *data; }
  bool CanPack() const { return true; }
  auto Vectors() const {
    return [lanes = Packed<T>::Broadcast(*data)](size_t) { return lanes; };
  }
};

// The imaginary part of a real operand: +0 for every element.
template <class T>
struct ZeroOperand {
  T operator[](size_t) const { return 0; }
  bool CanPack() const { return true; }
  auto Vectors() const {
    return [](size_t) { return Packed<T>::Broadcast(0); };
  }
};

}  // namespace ve
