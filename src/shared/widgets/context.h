#pragma once

#include <string_view>

#include "shared/screen/console.h"
#include "shared/season/data_folder.h"
#include "shared/season/season_files.h"

namespace tarnwick {

// What a menu hands to a screen. It is made afresh at every entry of a main menu.
struct Context {
  // Reads the season from the folder's configuration.
  Context(Console& console, const DataFolder& folder)
      : Ui(console), Folder(folder), Season(folder, folder.ReadConfig().Year) {}

  Console& Ui;
  const DataFolder& Folder;
  SeasonFiles Season;
};

void LoadScreenImage(Screen& screen, const DataFolder& folder, std::string_view name);

}  // namespace tarnwick
