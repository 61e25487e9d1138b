/*
 * Builds up one growing string, in which line_start_ marks where the unfinished line begins, so
 * that columns can be reached by padding with blanks.
 */
#include "shared/text/listing.h"

namespace tarnwick {

void Listing::AddLine(std::initializer_list<ColumnText> items) {
  for (const ColumnText& item : items) {
    TabTo(item.Column);
    text_ += item.Text;
  }
  EndLine();
}

void Listing::AddHeadings(std::initializer_list<ColumnText> headings) {
  AddLine(headings);
  for (const ColumnText& heading : headings) {
    TabTo(heading.Column);
    text_.append(heading.Text.size(), '-');
  }
  EndLine();
}

void Listing::TabTo(int column) {
  const auto indent = static_cast<std::size_t>(column - 1);
  // A text that ends just before the column still fits. Columns must be at least 1, or the
  // unsigned indent becomes huge.
  if (text_.size() > line_start_ + indent) EndLine();
  text_.resize(line_start_ + indent, ' ');
}

void Listing::EndLine() {
  text_ += "\r\n";
  line_start_ = text_.size();
}

}  // namespace tarnwick
