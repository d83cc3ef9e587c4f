#pragma once
// The picture of a locked tour group beside the tour header, drawn in code so that it shows on any desktop
// (a symbol character needs a font that has it).
#include <QPixmap>

namespace tour::forms {

// A padlock `size` pixels square on a transparent ground.
QPixmap kilitResmi(int size);

} // namespace tour::forms
