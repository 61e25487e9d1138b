/*
 * Starts the program by handing kMainProgram and MainStart to RunProgram.
 */
#include "main/menus.h"
#include "shared/season/file_names.h"

int main() {
  return tarnwick::RunProgram(tarnwick::kMainProgram, tarnwick::MainStart);
}
