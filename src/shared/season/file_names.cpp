/*
 * Builds the names of season files and recognises the system's own files by name alone, without
 * looking at the disk. Builders and recogniser share the prefixes and the suffix, so a change to
 * one of these reaches both.
 */
#include "shared/season/file_names.h"

#include <algorithm>
#include <array>

#include "shared/text/numbers.h"
#include "shared/text/strings.h"

namespace tarnwick {
namespace {

constexpr std::string_view kGameFilePrefix = "QZR-";
constexpr std::string_view kPitcherFilePrefix = "PIT-";
constexpr std::string_view kSeasonFileSuffix = ".DAT";

// Expects a name already in capitals. "QZR-1998.DAT" leaves "1998" and passes; "QZR-.DAT" leaves
// nothing and fails, as does a name with a letter in the middle.
bool IsSeasonFileName(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix) || !name.ends_with(kSeasonFileSuffix)) return false;
  name.remove_prefix(prefix.size());
  name.remove_suffix(kSeasonFileSuffix.size());
  return !name.empty() && name.find_first_not_of("-0123456789") == std::string_view::npos;
}

}  // namespace

std::string GameFileName(int year) {
  return Join(kGameFilePrefix, NumberText(year), kSeasonFileSuffix);
}

std::string PitcherFileName(int year) {
  return Join(kPitcherFilePrefix, NumberText(year), kSeasonFileSuffix);
}

bool IsOwnFileName(std::string_view name) {
  constexpr std::array kFixedNames{kMainProgram, kPredictorProgram, kTeamListFile,     kConfigFile,
                                   kFlagFile,    kFirstIntroImage,  kSecondIntroImage, kMenuImage,
                                   kEntryImage,  kClosingImage};
  const std::string upper = UpperCase(name);
  return IsSeasonFileName(upper, kGameFilePrefix) || IsSeasonFileName(upper, kPitcherFilePrefix) ||
         std::ranges::any_of(kFixedNames, [&](auto own) { return UpperCase(own) == upper; });
}

}  // namespace tarnwick
