// How records lie in their files: field after field without gaps, numbers little-endian. Each
// layout is listed once and serves both reading and writing, so every byte survives the trip.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>

#include "shared/season/records.h"

namespace tarnwick {

// The order of the fields here is their order in the file. Swapping two keeps the record's size,
// so the assertion on sizes below would not notice it.
constexpr void VisitFields(TeamSide& s, auto&& visit) {
  visit(s.Team, s.Division, s.Pitcher, s.Arm, s.Runs);
  visit(s.BatAB, s.BatR, s.BatH, s.BatRBI, s.BatBB, s.BatSO);
  visit(s.PitIP, s.PitH, s.PitR, s.PitER, s.PitBB, s.PitSO, s.PitHR, s.PitPT, s.PitST, s.PitBF);
}

// Line and OU lie between the two sides, so one record takes several calls of `visit`, and a
// visitor must carry its position from call to call.
constexpr void VisitFields(GameRecord& game, auto&& visit) {
  visit(game.Reserved, game.Date, game.FavSite, game.Surface, game.Stadium);
  VisitFields(game.Fav, visit);
  visit(game.Line, game.OU);
  VisitFields(game.Dog, visit);
}

constexpr void VisitFields(TeamRecord& team, auto&& visit) {
  visit(team.Name, team.Surface, team.Stadium, team.League, team.Division);
}

constexpr void VisitFields(PitcherRecord& pitcher, auto&& visit) {
  visit(pitcher.Name, pitcher.Team, pitcher.Arm);
}

constexpr void VisitFields(ConfigRecord& config, auto&& visit) {
  visit(config.Year);
  // Unpacks the counts into separate fields. CopyField reverses only scalars, so an array visited
  // whole would keep the machine's byte order on a big-endian machine.
  std::apply(visit, config.GameCounts);
  visit(config.Reserved, config.FavAdvantage, config.DogAdvantage, config.HomeAdvantage);
}

constexpr void VisitFields(FlagRecord& flag, auto&& visit) {
  visit(flag.ReturnFlag);
}

template <class FileRecord>
inline constexpr std::size_t kRecordSize = [] {
  FileRecord record;
  std::size_t size = 0;
  // Sums the fields instead of taking sizeof the record, which may include padding that the files
  // do not have.
  VisitFields(record, [&](const auto&... fields) { size += (sizeof fields + ...); });
  return size;
}();

// A field whose changed type alters a record's size stops the build here, before it can shift the
// fields behind it in existing files.
static_assert(kRecordSize<GameRecord> == 152 && kRecordSize<TeamRecord> == 22 &&
              kRecordSize<PitcherRecord> == 29 && kRecordSize<ConfigRecord> == 64 &&
              kRecordSize<FlagRecord> == 2);

// Copies one field between a file's bytes and memory, in either direction.
template <class Field>
void CopyField(void* to, const void* from) {
  std::memcpy(to, from, sizeof(Field));
  // Numbers and enumerations are scalars and get reversed; character arrays keep their order.
  if constexpr (std::endian::native == std::endian::big && std::is_scalar_v<Field>) {
    std::reverse(static_cast<char*>(to), static_cast<char*>(to) + sizeof(Field));
  }
}

// Reads kRecordSize<FileRecord> bytes.
template <class FileRecord>
void DecodeRecord(const char* bytes, FileRecord& record) {
  // The comma fold runs from left to right and `bytes` is captured by reference, so each field
  // starts where the last one ended, across calls of the visitor too.
  VisitFields(record, [&]<class... Fields>(Fields&... fields) {
    ((CopyField<Fields>(&fields, bytes), bytes += sizeof(Fields)), ...);
  });
}

// Takes a copy because VisitFields asks for a record that may be changed, though encoding only
// reads it.
template <class FileRecord>
std::string EncodeRecord(FileRecord record) {
  std::string bytes(kRecordSize<FileRecord>, '\0');
  char* at = bytes.data();
  VisitFields(record, [&]<class... Fields>(const Fields&... fields) {
    ((CopyField<Fields>(at, &fields), at += sizeof(Fields)), ...);
  });
  return bytes;
}

std::string EncodeRecords(const auto& records) {
  std::string bytes;
  // Records follow one another without separators: in a list of games the third starts at byte
  // 304. An empty list gives an empty string.
  for (const auto& record : records) bytes += EncodeRecord(record);
  return bytes;
}

}  // namespace tarnwick
