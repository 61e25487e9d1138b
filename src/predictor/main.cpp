/*
 * Hands this program's identity and its start function to RunProgram.
 */
#include "predictor/menus.h"
#include "shared/season/file_names.h"

int main() {
  return tarnwick::RunProgram(tarnwick::kPredictorProgram, tarnwick::PredictorStart);
}
