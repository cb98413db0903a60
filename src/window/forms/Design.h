#pragma once
// What the subsystems' design files share to make their controls.

#include <QString>

class QWidget;

namespace forms {

class Label;

// A label at its design place (twips) with its caption.
Label* label(QWidget* parent, int left, int top, int width, int height, const QString& caption);

}  // namespace forms
