// The page holds the stub, then the body and a ret. The stub is a cdecl function without arguments: it keeps
// the caller's EBX, ESI, EDI and EBP on the stack, loads the record's A and B and the known values, calls
// the body, and stores what came back into the record.
#include "int_rules/codebody/body_runner.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace ve::test {
namespace {

// What EBX, ESI, EDI and EBP hold while the body runs.
constexpr std::uint32_t kept_ebx = 0x0EB0EB01, kept_esi = 0x0E510E51, kept_edi = 0x0ED10ED1,
                        kept_ebp = 0x0EB90EB9;

class Code {
 public:
  void Bytes(std::initializer_list<unsigned char> bytes) { bytes_.insert(bytes_.end(), bytes); }
  void Word(std::uint32_t word) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<unsigned char>(word >> 8 * i));
  }
  void Address(const void* at) { Word(reinterpret_cast<std::uint32_t>(at)); }
  std::size_t size() const { return bytes_.size(); }
  const std::vector<unsigned char>& bytes() const { return bytes_; }

 private:
  std::vector<unsigned char> bytes_;
};

}  // namespace

std::vector<unsigned char> WithWord(std::vector<unsigned char> bytes, std::size_t offset,
                                    std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<unsigned char>(value >> 8 * i);
  return bytes;
}

BodyRunner::BodyRunner(const std::vector<unsigned char>& bytes) {
  page_size_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  Code stub;
  stub.Bytes({0x55, 0x53, 0x56, 0x57});  // push ebp, ebx, esi, edi
  stub.Bytes({0xA1});                    // mov eax, [a]
  stub.Address(&record_.a);
  stub.Bytes({0x8B, 0x0D});  // mov ecx, [b]
  stub.Address(&record_.b);
  stub.Bytes({0xBB});  // mov ebx, kept_ebx
  stub.Word(kept_ebx);
  stub.Bytes({0xBE});  // mov esi, kept_esi
  stub.Word(kept_esi);
  stub.Bytes({0xBF});  // mov edi, kept_edi
  stub.Word(kept_edi);
  stub.Bytes({0xBD});  // mov ebp, kept_ebp
  stub.Word(kept_ebp);
  stub.Bytes({0x89, 0x25});  // mov [esp_before], esp
  stub.Address(&record_.esp_before);
  stub.Bytes({0xE8});  // call body, its displacement written below
  stub.Word(0);
  const std::size_t after_call = stub.size();
  stub.Bytes({0x89, 0x25});  // mov [esp_after], esp
  stub.Address(&record_.esp_after);
  stub.Bytes({0xA3});  // mov [result], eax
  stub.Address(&record_.result);
  stub.Bytes({0x89, 0x1D});  // mov [ebx], ebx
  stub.Address(&record_.ebx);
  stub.Bytes({0x89, 0x35});  // mov [esi], esi
  stub.Address(&record_.esi);
  stub.Bytes({0x89, 0x3D});  // mov [edi], edi
  stub.Address(&record_.edi);
  stub.Bytes({0x89, 0x2D});  // mov [ebp], ebp
  stub.Address(&record_.ebp);
  stub.Bytes({0x5F, 0x5E, 0x5B, 0x5D, 0xC3});  // pop edi, esi, ebx, ebp; ret

  // The call jumps over the rest of the stub to the body.
  std::vector<unsigned char> code = WithWord(stub.bytes(), after_call - 4, stub.size() - after_call);
  const std::size_t body_offset = code.size();
  code.insert(code.end(), bytes.begin(), bytes.end());
  code.push_back(0xC3);  // ret
  if (code.size() > page_size_) throw std::length_error("a code body larger than a page");

  void* page = mmap(nullptr, page_size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (page == MAP_FAILED) throw std::runtime_error("mmap failed");
  page_ = static_cast<unsigned char*>(page);
  std::memcpy(page_, code.data(), code.size());
  if (mprotect(page_, page_size_, PROT_READ | PROT_EXEC) != 0) {
    munmap(page_, page_size_);
    throw std::runtime_error("mprotect failed");
  }
  body_ = page_ + body_offset;
}

BodyRunner::~BodyRunner() { munmap(page_, page_size_); }

std::uint32_t BodyRunner::Run(std::uint32_t a, std::uint32_t b) {
  record_ = {};
  record_.a = a;
  record_.b = b;
  // The stub reads and writes the record behind the compiler's back.
  asm volatile("" ::: "memory");
  reinterpret_cast<void (*)()>(page_)();
  asm volatile("" ::: "memory");
  return record_.result;
}

bool BodyRunner::KeptRegisters() const {
  return record_.ebx == kept_ebx && record_.esi == kept_esi && record_.edi == kept_edi &&
         record_.ebp == kept_ebp && record_.esp_after == record_.esp_before;
}

}  // namespace ve::test
