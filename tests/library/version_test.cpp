/*
 * Matches the version text and the build date text against patterns that must cover each from end
 * to end.
 */
#include "vecore/version.h"

#include <gtest/gtest.h>
#include <regex.h>

namespace {

bool MatchesWhole(const char* text, const std::string& pattern) {
  regex_t regex;
  // A pattern that does not compile counts as no match and so fails the test.
  if (regcomp(&regex, ("^" + pattern + "$").c_str(), REG_EXTENDED | REG_NOSUB) != 0) return false;
  const bool matches = regexec(&regex, text, 0, nullptr, 0) == 0;
  regfree(&regex);
  return matches;
}

TEST(Version, TextsHaveTheirFixedForms) {
  EXPECT_PRED2(MatchesWhole, libvecore_version, "[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+");
  EXPECT_PRED2(MatchesWhole, libvecore_build_date,
               "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 1-3][0-9] [0-9]{4}");
}

}  // namespace
