// The one way in which text is typed: a form of fields with a fixed set of editing keys.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "shared/screen/console.h"

namespace tarnwick {

enum class FieldKind {
  KindAny,     // any printable ASCII character
  KindDigits,  // digits and the blank
  KindNumber,  // those, "-" and "."
};

struct Field {
  Position At;
  std::size_t Width;
  FieldKind Kind = FieldKind::KindAny;
  std::string Text{};        // to start with; cut to the width
  bool EscLock = false;      // ESC is refused while this field is current
  bool StartsGroup = false;  // TAB jumps to the next such field
};

struct EditedField {
  std::string Text;  // without trailing blanks

  // False if the field still shows what it started with. Its value should then be kept, since the
  // field may have been too narrow to show all of it.
  bool Changed;
};

struct EditedForm {
  std::vector<EditedField> Fields;
  bool LeftWithEscape;
};

// Edits until F10, ENTER on the last field, or ESC. The caller has drawn the frame and the labels.
EditedForm FieldEditor(Console& console, const std::vector<Field>& fields, Colors colors = kPrompt);

// A form of one field; returns its text however it is left.
std::string EditField(Console& console, const Field& field, Colors colors = kPrompt);

}  // namespace tarnwick
