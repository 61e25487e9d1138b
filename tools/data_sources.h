// Readers for the text files in data/. Empty lines and lines that start with "#" are skipped, and
// anything else that is not understood is thrown as a Failure.
#pragma once

#include <vector>

#include "shared/platform/paths.h"
#include "shared/platform/terminal.h"
#include "shared/season/records.h"

namespace tarnwick {

std::vector<TeamRecord> ReadTeamSource(const Path& path);

ConfigRecord ReadSettingsSource(const Path& path);

// Lines such as "ink a Yellow on Blue" give colours a letter. Then come the picture's 25 rows and
// 25 rows of those letters, each row between two "|".
CellGrid ReadImageSource(const Path& path);

}  // namespace tarnwick
