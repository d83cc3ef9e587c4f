#pragma once
// The small pictures of the previewer's toolbar buttons that have no caption,
// drawn in code so that the program needs no image files for them.
#include <QIcon>

namespace core {

enum class PreviewerGlyph { First, Prior, Next, Last, WholePage, HundredPercent, PageWidth, ZoomIn, ZoomOut, Load, Save };

QIcon previewerGlyph(PreviewerGlyph glyph);

} // namespace core
