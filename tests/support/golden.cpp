/*
 * Reads a headerless file of raw doubles in the machine's own byte order; its checks are
 * non-fatal, so the caller still gets the whole records read.
 */
#include "support/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace ve::test {

std::vector<GoldenRecord> ReadGoldenRecords(const std::string& name, size_t arity) {
  const char* directory = std::getenv("VECORE_GOLDEN_DIR");
  std::ifstream file(std::string(directory ? directory : VE_GOLDEN_DIR) + "/" + name + ".bin",
                     std::ios::binary);
  // peek gives EOF both for a file that did not open and for an empty one.
  EXPECT_NE(file.peek(), EOF) << "no vectors for " << name;

  std::vector<GoldenRecord> records;
  std::vector<double> record(arity + 1);
  const auto bytes = static_cast<std::streamsize>(record.size() * sizeof(double));
  while (file.read(reinterpret_cast<char*>(record.data()), bytes)) {
    records.push_back({{record.begin(), record.end() - 1}, record.back()});
  }
  // The last read got 0 bytes at a clean end; with arity 1, a 40-byte file gives two records and
  // leaves 8.
  EXPECT_EQ(file.gcount(), 0) << name << " ends inside a record";
  return records;
}

}  // namespace ve::test
