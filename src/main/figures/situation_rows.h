#pragma once

#include <string_view>
#include <vector>

#include "main/figures/fav_dog_record.h"

namespace tarnwick {

// Every underdog is priced at 10 less than the line.
struct SituationReportRow {
  std::string_view Label;
  FavDogRecord Results;
};

std::vector<SituationReportRow> SumSituationRows(Games season);

}  // namespace tarnwick
