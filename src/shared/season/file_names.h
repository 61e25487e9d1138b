// The names of the system's own files.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

inline constexpr std::string_view kMainProgram = "QZMAIN";
inline constexpr std::string_view kPredictorProgram = "QZR-PKS";

inline constexpr std::string_view kTeamListFile = "QZTEAM.LST";
inline constexpr std::string_view kConfigFile = "QZ.CFG";
inline constexpr std::string_view kFlagFile = "SORT.TMP";

inline constexpr std::string_view kFirstIntroImage = "INT1.SCR";
inline constexpr std::string_view kSecondIntroImage = "BASE-INT.SCR";
inline constexpr std::string_view kMenuImage = "base1.scr";
inline constexpr std::string_view kEntryImage = "BASE2.SCR";
inline constexpr std::string_view kClosingImage = "INT2.SCR";

std::string GameFileName(int year);
std::string PitcherFileName(int year);

// True for any of the names above, of any season and in any letter case.
bool IsOwnFileName(std::string_view name);

}  // namespace tarnwick
