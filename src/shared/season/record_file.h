/*
 * Treats a file as an array of encoded records, where record i starts at byte i * kSize. Reading
 * goes through Scan, which hands over one encoded record at a time for decoding. Insert, Replace
 * and Remove all come down to Splice, which rebuilds the file's content around the changed place.
 * The object keeps nothing but the path, so each call opens the file afresh and an index found
 * earlier holds only while the file stays as it was.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/platform/failure.h"
#include "shared/platform/files.h"
#include "shared/season/progress.h"
#include "shared/season/record_bytes.h"

namespace tarnwick {

// A file of fixed-length records, created empty if it is missing. Bytes behind the last whole
// record are no record. A change is on the disk when its call returns and touches no other byte.
template <class FileRecord>
class RecordFile {
 public:
  explicit RecordFile(Path path) : path_(std::move(path)) {}

  std::vector<FileRecord> ReadAll(const Progress& progress = NoProgress) const {
    FileReader reader(path_, IfMissing::CreateEmpty);
    std::vector<FileRecord> records;
    // The division drops an incomplete record at the end, just as Scan does.
    records.reserve(reader.Size() / kSize);
    Scan(reader, progress, [&](const char* bytes) { DecodeRecord(bytes, records.emplace_back()); });
    return records;
  }

  // Calls visit(index, record) for each record in turn, without holding the file in memory.
  void ForEach(auto visit, const Progress& progress = NoProgress) const {
    FileReader reader(path_, IfMissing::CreateEmpty);
    std::size_t index = 0;
    // One record is reused for the whole pass, so a visitor that wants to keep it must copy it.
    FileRecord record;
    Scan(reader, progress, [&](const char* bytes) {
      DecodeRecord(bytes, record);
      visit(index++, std::as_const(record));
    });
  }

  std::size_t Size() const { return FileReader(path_, IfMissing::CreateEmpty).Size() / kSize; }

  void Insert(std::size_t index, const FileRecord& record) const {
    Splice(index, 0, EncodeRecord(record));
  }
  void Replace(std::size_t index, const FileRecord& record) const {
    Splice(index, 1, EncodeRecord(record));
  }
  void Remove(std::size_t index) const { Splice(index, 1, {}); }

 private:
  static constexpr std::size_t kSize = kRecordSize<FileRecord>;
  static constexpr std::size_t kRecordsAtOnce = 256;

  // Reads blocks of up to 256 records: 600 records come as 256, 256 and 88, with progress reported
  // as 1, 257 and 513 of 600. An empty file causes neither a read nor a report.
  static void Scan(FileReader& reader, const Progress& progress, auto take) {
    const std::size_t total = reader.Size() / kSize;
    std::array<char, kRecordsAtOnce * kSize> buffer{};
    for (std::size_t done = 0; done < total; done += kRecordsAtOnce) {
      progress(static_cast<std::int64_t>(done + 1), static_cast<std::int64_t>(total));
      const std::size_t length = std::min(kRecordsAtOnce, total - done) * kSize;
      reader.Read({buffer.data(), length});
      for (std::size_t at = 0; at < length; at += kSize) take(&buffer[at]);
    }
  }

  // Replace(2, ...) keeps the bytes before 2 * kSize and resumes at 3 * kSize. Insert removes
  // nothing, so it resumes where it cut, and an index equal to Size() appends.
  void Splice(std::size_t index, std::size_t removed, std::string_view inserted) const {
    const std::string bytes = ReadFile(path_, IfMissing::CreateEmpty);
    const std::string_view old = bytes;
    const std::size_t resume = (index + removed) * kSize;
    // Checked before anything is saved, so a place that no longer exists leaves the file alone.
    if (resume > old.size()) {
      throw Failure("File cut short by another program", "saving " + path_.filename().native());
    }
    SaveFile(path_, {old.substr(0, index * kSize), inserted, old.substr(resume)});
  }

  Path path_;
};

}  // namespace tarnwick
