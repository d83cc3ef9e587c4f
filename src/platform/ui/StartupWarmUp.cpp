#include "platform/ui/StartupWarmUp.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImageReader>

namespace platform::ui {

StartupWarmUp::StartupWarmUp()
    : thread_([] {
          QFontDatabase::families();
          // A reader without a file to go by asks every plugin whether it reads the format.
          QBuffer nothing;
          nothing.open(QIODevice::ReadOnly);
          QImageReader(&nothing, "png").canRead();
      })
{
}

StartupWarmUp::~StartupWarmUp()
{
    thread_.join();
}

} // namespace platform::ui
