#pragma once
// Reading and writing a text field's text as the program's own strings.
// Writing a different text runs the field's Change handler at once.

#include <QLineEdit>
#include <string>

namespace tonvale {

inline void SetText(QLineEdit* field, const std::string& text) {
  field->setText(QString::fromStdString(text));
}

inline std::string TextOf(const QLineEdit* field) { return field->text().toStdString(); }

}  // namespace tonvale
