// Runs a copy of a 32-bit code body as a code generator's output would: in an executable page of its own,
// behind a stub that loads A into EAX and B into ECX and known values into EBX, ESI, EDI and EBP, calls the
// copy (which a ret closes) and records EAX and the registers the body must keep. 32-bit x86 only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ve::test {

class BodyRunner {
 public:
  // Copies bytes, followed by a ret, into a new page, which is made executable and no longer writable.
  explicit BodyRunner(const std::vector<unsigned char>& bytes);
  ~BodyRunner();
  BodyRunner(const BodyRunner&) = delete;
  BodyRunner& operator=(const BodyRunner&) = delete;

  // EAX after the body, A and B as they stand in EAX and ECX before it.
  std::uint32_t Run(std::uint32_t a, std::uint32_t b);

  // Whether the last Run came back with EBX, ESI, EDI, EBP and ESP as they were before the body.
  bool KeptRegisters() const;

  // Where the copy of the body starts.
  const unsigned char* body() const { return body_; }

 private:
  // The stub reads and writes these through their absolute addresses.
  struct Record {
    std::uint32_t a, b, result;
    std::uint32_t esp_before, esp_after, ebx, esi, edi, ebp;
  };

  Record record_ = {};
  unsigned char* page_ = nullptr;
  std::size_t page_size_ = 0;
  const unsigned char* body_ = nullptr;
};

// bytes with the 4 bytes at offset replaced by value, little-endian.
std::vector<unsigned char> WithWord(std::vector<unsigned char> bytes, std::size_t offset,
                                    std::uint32_t value);

}  // namespace ve::test
