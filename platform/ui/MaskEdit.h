#pragma once
// Edit masks written as the screens give them ("99999-999;0;_": mask, whether the literals are part of the
// value, blank character) on a QLineEdit, and the one way to read such an edit's value: with the literals
// only when the mask keeps them, never with the blank characters.
#include <QString>

class QLineEdit;

namespace Ui {

// Sets the edit's input mask from the three-field text. The second field "0" leaves the literals out of
// the value; absent or any other value keeps them. An empty mask removes it.
void DefineMascara(QLineEdit &Edit, const QString &Mascara);

// The edit's value: its text without blank characters and, when its mask says so, without the literals.
// An edit without a mask gives its text as it is.
QString ValorEdit(const QLineEdit &Edit);

} // namespace Ui
