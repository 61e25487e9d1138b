/*
 * Reads and writes the files of one folder, finding each by name through PathOf. Configuration and
 * flag are single records at the start of their files, decoded by FirstRecord and encoded by
 * EncodeRecord. WriteListing saves under whatever name it gets, so a caller asks MayWriteListing
 * first.
 */
#include "shared/season/data_folder.h"

#include <algorithm>

#include "shared/platform/files.h"
#include "shared/platform/printer.h"
#include "shared/season/file_names.h"
#include "shared/season/record_bytes.h"
#include "shared/season/record_file.h"

namespace tarnwick {
namespace {

template <class FileRecord>
FileRecord FirstRecord(std::string bytes) {
  // Pads short contents with zeros and cuts long ones, so that DecodeRecord finds exactly the
  // bytes it reads.
  bytes.resize(kRecordSize<FileRecord>, '\0');
  FileRecord record;
  DecodeRecord(bytes.data(), record);
  return record;
}

bool HasOwnFileName(const Path& path) {
  return IsOwnFileName(path.filename().native());
}

}  // namespace

std::vector<TeamRecord> DataFolder::ReadTeams() const {
  return RecordFile<TeamRecord>(PathOf(kTeamListFile)).ReadAll();
}

ConfigRecord DataFolder::ReadConfig() const {
  return FirstRecord<ConfigRecord>(ReadFile(PathOf(kConfigFile), IfMissing::Fail));
}

void DataFolder::UpdateConfig(const std::function<void(ConfigRecord&)>& change) const {
  const Path path = PathOf(kConfigFile);
  std::string bytes = ReadFile(path, IfMissing::Fail);
  auto config = FirstRecord<ConfigRecord>(bytes);
  // If `change` throws, nothing has been saved yet.
  change(config);
  // Only the record at the front is replaced, so bytes behind it survive; a shorter file grows to
  // the record's 64 bytes.
  SaveFile(path, {bytes.replace(0, kRecordSize<ConfigRecord>, EncodeRecord(config))});
}

void DataFolder::SetReturnFlag() const {
  SaveFile(PathOf(kFlagFile), {EncodeRecord(FlagRecord{.ReturnFlag = 1})});
}

bool DataFolder::TakeReturnFlag() const {
  const Path path = PathOf(kFlagFile);
  if (!HasEntry(path)) return false;
  // An empty flag file decodes to 0 and so counts as not set. The value must be read before the
  // file is removed.
  const auto flag = FirstRecord<FlagRecord>(ReadFile(path, IfMissing::CreateEmpty));
  RemoveFile(path);
  return flag.ReturnFlag != 0;
}

bool DataFolder::MayWriteListing(std::string_view name) const {
  const Path path = PathOf(name);
  if (!Path(name).has_filename() || IsSpecialFile(path)) return false;
  // The name is judged as given and again where its links end, since a name of another form may
  // lead to an own file.
  if (HasOwnFileName(path) || HasOwnFileName(FollowLinks(path))) return false;
  // An own file may itself be a link to a file of some other name.
  return std::ranges::none_of(FolderEntries(path_), [&](const Path& entry) {
    return HasOwnFileName(entry) && LeadToSameFile(entry, path);
  });
}

void DataFolder::WriteListing(std::string_view name, const Listing& listing) const {
  SaveFile(PathOf(name), {listing.Text()});
}

void DataFolder::PrintListing(const Listing& listing) const {
  Print(path_, listing.Text());
}

}  // namespace tarnwick
