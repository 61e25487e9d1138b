#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/platform/paths.h"
#include "shared/season/records.h"
#include "shared/text/listing.h"

namespace tarnwick {

// The folder that both programs work on, and those of its files that belong to no one season.
// Whatever goes wrong is thrown as a Failure.
class DataFolder {
 public:
  explicit DataFolder(Path path) : path_(std::move(path)) {}

  Path PathOf(std::string_view name) const { return Locate(path_, name); }

  std::vector<TeamRecord> ReadTeams() const;

  // The file must exist. What it is too short to hold reads as zeros.
  ConfigRecord ReadConfig() const;

  // Every byte that `change` leaves alone stays as it is.
  void UpdateConfig(const std::function<void(ConfigRecord&)>& change) const;

  // The flag tells the main program that it was started by the predictor. Taking it deletes it.
  void SetReturnFlag() const;
  bool TakeReturnFlag() const;

  // False for a name that is empty, or that leads, by whatever path or link, to one of the
  // system's own files or to something other than an ordinary file.
  bool MayWriteListing(std::string_view name) const;
  void WriteListing(std::string_view name, const Listing& listing) const;

  void PrintListing(const Listing& listing) const;

 private:
  Path path_;
};

}  // namespace tarnwick
