/*
 * Runs a form as a loop of draw, wait for a key, and act on it. Printable characters are checked
 * against the kind of the current field and typed; keys that end the form are tested next; the
 * rest go to the Editor, which moves the caret or changes the text. The Editor holds one padded
 * copy of each text, the current field and the place in it, and builds the trimmed result when the
 * loop ends.
 */
#include "shared/widgets/field_editor.h"

#include <algorithm>
#include <string_view>

#include "shared/text/strings.h"

namespace tarnwick {
namespace {

// The blank passes for every kind because fields are padded with blanks, and typing one is a way
// to erase. The sign and the point are not checked for position or number.
bool Accepts(FieldKind kind, char character) {
  if (kind == FieldKind::KindAny || character == ' ') return true;
  if (character == '-' || character == '.') return kind == FieldKind::KindNumber;
  return character >= '0' && character <= '9';
}

// Every text is exactly as long as its field for as long as it is edited.
class Editor {
 public:
  explicit Editor(const std::vector<Field>& fields) : fields_(fields) {
    for (const Field& field : fields) texts_.push_back(FitToWidth(field.Text, field.Width));
  }

  const Field& CurrentField() const { return fields_[current_]; }
  bool IsOnLastField() const { return current_ + 1 == fields_.size(); }

  Caret CurrentCaret() const {
    const Position at = CurrentField().At;
    return {at.Row, at.Column + static_cast<int>(place_), inserting_};
  }

  void Draw(Screen& screen, Colors colors) const {
    for (std::size_t i = 0; i < fields_.size(); ++i) screen.Write(fields_[i].At, colors, texts_[i]);
  }

  void Type(char character) {
    if (inserting_) {
      // The last character drops out to keep the length: X typed at the start of "AB " gives
      // "XAB", and typed into a full "ABC" it pushes out the C.
      Text().insert(place_, 1, character).pop_back();
    } else {
      Text()[place_] = character;
    }
    GoToPlace(place_ + 1);
  }

  // The three steps handle separate sets of keys, so at most one of them acts on a key and their
  // order does not matter.
  void Obey(Key key) {
    MoveInField(key);
    MoveBetweenFields(key);
    Edit(key);
  }

  EditedForm Result(bool left_with_escape) const {
    EditedForm form{{}, left_with_escape};
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      // Compared with the starting text as cut to the width, not as given: "ABCDEF" in a field of
      // 4 shows "ABCD" and counts as unchanged if left so. Retyping the same text counts as
      // unchanged too.
      const bool changed = texts_[i] != FitToWidth(fields_[i].Text, fields_[i].Width);
      form.Fields.push_back({std::string(TrimRight(texts_[i])), changed});
    }
    return form;
  }

 private:
  std::string& Text() { return texts_[current_]; }
  std::size_t Width() const { return CurrentField().Width; }

  // Stops on the last character, so typing at the end of a field overwrites that character again
  // and does not run into the next field. The width must be at least 1, or the subtraction wraps
  // around.
  void GoToPlace(std::size_t place) { place_ = std::min(place, Width() - 1); }

  void GoToField(std::size_t field) {
    // Too large a number means the last field, which PgDn relies on. The form needs at least one
    // field.
    current_ = std::min(field, fields_.size() - 1);
    place_ = 0;
  }

  void MoveInField(Key key) {
    const bool blank = Trim(Text()).empty();
    switch (key) {
      case Key::Right:
      case Key::CtrlD: return GoToPlace(place_ + 1);
      case Key::Left:
      case Key::CtrlS: return GoToPlace(place_ == 0 ? 0 : place_ - 1);
      // In a blank field the search would find nothing and its huge result would be cut to the
      // last place, so a blank field goes to its start.
      case Key::Home: return GoToPlace(blank ? 0 : Text().find_first_not_of(' '));
      // One past the last visible character, ready to append; a full field stops on its last
      // character.
      case Key::End: return GoToPlace(blank ? Width() : TrimRight(Text()).size());
      case Key::CtrlHome: return GoToPlace(0);
      case Key::CtrlEnd: return GoToPlace(Width());
      default: return;
    }
  }

  void MoveBetweenFields(Key key) {
    switch (key) {
      case Key::Enter:
      case Key::Down:
      case Key::CtrlX: return GoToField(current_ + 1);
      case Key::Up:
      case Key::CtrlE: return GoToField(current_ == 0 ? 0 : current_ - 1);
      case Key::PgUp: return GoToField(0);
      case Key::PgDn: return GoToField(fields_.size());
      case Key::Tab: return GoToNextGroup();
      default: return;
    }
  }

  void GoToNextGroup() {
    // Looks at the other fields once, wrapping at the end: from field 2 of 4 it tries 3, 0 and 1.
    // If none starts a group, the caret stays where it is.
    for (std::size_t step = 1; step < fields_.size(); ++step) {
      const std::size_t field = (current_ + step) % fields_.size();
      if (fields_[field].StartsGroup) return GoToField(field);
    }
  }

  void Edit(Key key) {
    switch (key) {
      case Key::Ins: inserting_ = !inserting_; break;
      case Key::Del: Text().erase(place_, 1).push_back(' '); break;
      case Key::Backspace:
        // The place steps back first, so the character left of the caret goes, and the blank at
        // the end restores the length.
        if (place_ > 0) Text().erase(--place_, 1).push_back(' ');
        break;
      case Key::CtrlF3:
        Text() = FitToWidth("", Width());
        GoToPlace(0);
        break;
      case Key::CtrlF4: clipboard_ = Text(); break;
      // The clipboard may come from a field of another width, so it is fitted again.
      case Key::CtrlF5: Text() = FitToWidth(clipboard_, Width()); break;
      case Key::CtrlF6:
        Center();
        GoToField(current_ + 1);
        break;
      default: break;
    }
  }

  void Center() {
    const std::string_view core = Trim(Text());
    // An odd blank ends up on the right: 4 characters in a field of 7 get one blank before and two
    // after.
    Text() = FitToWidth(Join(std::string((Width() - core.size()) / 2, ' '), core), Width());
  }

  // A reference to the caller's fields, which must outlive the editor; the starting texts are
  // needed again for the result.
  const std::vector<Field>& fields_;
  std::vector<std::string> texts_;
  std::size_t current_ = 0;
  std::size_t place_ = 0;
  bool inserting_ = false;
  std::string clipboard_;
};

}  // namespace

EditedForm FieldEditor(Console& console, const std::vector<Field>& fields, Colors colors) {
  Editor editor(fields);
  while (true) {
    editor.Draw(console, colors);
    const Keystroke key = console.AwaitKeystroke(editor.CurrentCaret());
    const Field& field = editor.CurrentField();
    if (key.IsPrintable()) {
      Accepts(field.Kind, key.Character()) ? editor.Type(key.Character()) : console.Beep();
    } else if (key.Code == Key::Escape) {
      if (!field.EscLock) return editor.Result(/*left_with_escape=*/true);
      console.Beep();
    } else if (key.Code == Key::F10 || (key.Code == Key::Enter && editor.IsOnLastField())) {
      return editor.Result(/*left_with_escape=*/false);
    } else {
      editor.Obey(key.Code);
    }
  }
}

std::string EditField(Console& console, const Field& field, Colors colors) {
  return FieldEditor(console, {field}, colors).Fields.front().Text;
}

}  // namespace tarnwick
