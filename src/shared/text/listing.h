#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tarnwick {

// A text and the column, counted from 1, in which it starts.
struct ColumnText {
  int Column;
  std::string_view Text;
};

// Lines for a text file or the printer, each ended by a carriage return and a line feed.
class Listing {
 public:
  // An item whose column has already been passed goes to that column of a new line.
  void AddLine(std::initializer_list<ColumnText> items = {});

  // The headings, and under them a line with a "-" for each of their characters.
  void AddHeadings(std::initializer_list<ColumnText> headings);

  const std::string& Text() const { return text_; }

 private:
  void TabTo(int column);
  void EndLine();

  std::string text_;
  std::size_t line_start_ = 0;
};

}  // namespace tarnwick
