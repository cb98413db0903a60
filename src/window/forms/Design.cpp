/*
 * Builds a caption label in one call: parented, placed in twips, then given its text.
 */
#include "forms/Design.h"

#include "forms/Controls.h"

namespace forms {

Label* label(QWidget* parent, int left, int top, int width, int height, const QString& caption) {
    auto* l = new Label(parent);
    l->Move(left, top, width, height);
    l->SetCaption(caption);
    return l;
}

}  // namespace forms
