#include "platform/ui/HourglassCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform::ui {

// The application's override-cursor stack gives the nesting.
HourglassCursor::HourglassCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

HourglassCursor::~HourglassCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace platform::ui
