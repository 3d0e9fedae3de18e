/*
 * Gives the layout harness its guarded memory, its fault messages and its array lengths. Each
 * array part gets its own mapping with an inaccessible page at either end, so a stray access
 * raises a signal at once. The harness stores a description of the case before each call, and the
 * handler prints that text before the process dies. The length lists depend on the lanes per
 * vector.
 */
#include "support/layouts.h"

#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace ve::test::harness {
namespace {

// Room for the longest array of a case: 135 int8 elements at stride 3, or 39 complex doubles at stride 3.
constexpr size_t usable_pages = 2;
// Each array takes two parts, 2k for real and 2k + 1 for imaginary, so eight serve calls of up to
// four arrays.
constexpr size_t guarded_parts = 8;

// A fixed buffer, so that the handler needs no allocation. It has no terminator; the length beside
// it bounds the text.
char fault_report[512];
size_t fault_report_length = 0;

void ReportFault(int signal) {
  constexpr char intro[] = "\nTouched memory outside its arrays: ";
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, intro, sizeof intro - 1);
  written = write(STDERR_FILENO, fault_report, fault_report_length);
  written = write(STDERR_FILENO, "\n", 1);
  // The signal stays blocked while its handler runs, so the raised one is delivered on return and
  // ends the process by the default action.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

// A part is mapped on first use and then kept, so later calls get the same bytes with their old
// contents.
std::pair<std::byte*, std::byte*> GuardedRegion(size_t part) {
  static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  static std::array<std::byte*, guarded_parts> regions{};
  if (part >= regions.size()) throw std::out_of_range("more array parts than guarded regions");
  if (!regions[part]) {
    void* memory =
        mmap(nullptr, (usable_pages + 2) * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("mmap failed");
    auto* first = static_cast<std::byte*>(memory);
    if (mprotect(first, page, PROT_NONE) != 0 ||
        mprotect(first + (usable_pages + 1) * page, page, PROT_NONE) != 0) {
      throw std::runtime_error("mprotect failed");
    }
    regions[part] = first + page;
  }
  return {regions[part], regions[part] + usable_pages * page};
}

void SetCaseForFaultReport(const std::string& text) {
  [[maybe_unused]] static const bool installed = [] {
    struct sigaction action = {};
    action.sa_handler = ReportFault;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGSEGV, &action, nullptr) == 0 && sigaction(SIGBUS, &action, nullptr) == 0;
  }();
  // Longer text is cut to the buffer's 512 bytes.
  fault_report_length = std::min(text.size(), sizeof fault_report);
  std::memcpy(fault_report, text.data(), fault_report_length);
}

std::vector<unsigned int> EveryLength(size_t lanes) {
  std::vector<unsigned int> lengths;
  // 16 lanes give 0 to 49 and then 135; 2 lanes give 0 to 13 and then 39.
  for (size_t n = 0; n <= std::max<size_t>(3 * lanes + 1, 13); ++n)
    lengths.push_back(static_cast<unsigned int>(n));
  // Loops unrolled four times over vectors, twice round and a remainder.
  lengths.push_back(static_cast<unsigned int>(std::max<size_t>(8 * lanes + 7, 39)));
  return lengths;
}

std::vector<unsigned int> FewLengths(size_t lanes) {
  const std::vector<unsigned int> every = EveryLength(lanes);
  std::vector<unsigned int> lengths;
  for (size_t n :
       {size_t{0}, size_t{1}, size_t{2}, lanes - 1, lanes, lanes + 1, 2 * lanes + 1, 3 * lanes + 1}) {
    lengths.push_back(static_cast<unsigned int>(n));
  }
  lengths.push_back(every.back());
  std::sort(lengths.begin(), lengths.end());
  // Small vectors repeat lengths: with 2 lanes, lanes - 1 is 1 again. unique drops only adjacent
  // duplicates, hence the sort.
  lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
  return lengths;
}

std::vector<unsigned int> VectorEdgeLengths(size_t lanes) {
  std::vector<unsigned int> lengths;
  for (size_t n : {size_t{0}, size_t{1}, lanes - 1, lanes, lanes + 1, 2 * lanes + 3, 5 * lanes + 7})
    lengths.push_back(static_cast<unsigned int>(n));
  std::sort(lengths.begin(), lengths.end());
  lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
  return lengths;
}

}  // namespace ve::test::harness

namespace ve::test {

void* UnreadableMemory() {
  static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  // Steps back from the first usable byte of part 0 onto its leading guard page.
  return harness::GuardedRegion(0).first - page;
}

}  // namespace ve::test
