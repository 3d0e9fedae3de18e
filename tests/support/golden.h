// The committed golden vectors: fdlibm 5.3's results of the double functions, made by
// golden/GenerateVectors.java. Set VECORE_GOLDEN_DIR to read a larger set.
#pragma once

#include <string>
#include <vector>

namespace ve::test {

// The arguments of each record, then its result.
struct GoldenRecord {
  std::vector<double> arguments;
  double result;
};

// The records of golden/<name>.bin, each `arity` arguments and a result. Fails the test when the file is
// missing, empty, or ends inside a record.
std::vector<GoldenRecord> ReadGoldenRecords(const std::string& name, size_t arity);

}  // namespace ve::test
