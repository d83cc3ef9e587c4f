#include "core/TSForm.h"

#include "core/FormSettings.h"
#include "core/LogFile.h"
#include "core/LorLibWidgets.h"
#include "core/MainDM.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

namespace core {

TSForm::TSForm(QWidget* parent) : QDialog(parent)
{
    // The base design; subclasses change size and add their controls.
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    resize(389, 273);
}

platform::settings::IniFile& TSForm::settingsFile() const
{
    return settings_ ? *settings_ : formSettingsFile();
}

void TSForm::finishCreate()
{
    if (created_)
        return;
    created_ = true;
    DoCreate();
}

void TSForm::debugLine(const QString& what) const
{
    if (mDM && mDM->DebugLog)
        WriteLog(what + objectName());
}

void TSForm::DoCreate()
{
    if (mDM)
        SetButtonGlyphs(this);
    debugLine(QStringLiteral("DoCreate:"));
}

void TSForm::DoShow()
{
    oldWidth_ = width();
    oldHeight_ = height();
    if (const std::optional<QRect> applied = applyFormSet(*this, {}, settingsFile())) {
        // Where the restored size is too small for the form's content (the form would need a scroll bar),
        // that direction keeps the size the form had.
        const QSize needed = minimumSizeHint().expandedTo(minimumSize());
        const int w = applied->width() < needed.width() ? oldWidth_ : width();
        const int h = applied->height() < needed.height() ? oldHeight_ : height();
        resize(w, h);
    }
    debugLine(QStringLiteral("DoShow:"));
}

void TSForm::DoClose()
{
    SaveFormSet(*this, {}, settingsFile());
    debugLine(QStringLiteral("DoClose:"));
}

void TSForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        finishCreate();
        DoShow();
    }
    QDialog::showEvent(event);
    if (!event->spontaneous() && screenCentred_ && !shownOnce_) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        }
    }
    if (!event->spontaneous())
        shownOnce_ = true;
}

void TSForm::closeEvent(QCloseEvent* event)
{
    DoClose();
    if (!FormClose()) {
        event->ignore();
        return;
    }
    // QDialog ends a visible dialog by reject(), which comes back through done(): closed once already.
    inCloseEvent_ = true;
    QDialog::closeEvent(event);
    inCloseEvent_ = false;
}

void TSForm::done(int result)
{
    if (!inCloseEvent_) {
        DoClose();
        if (!FormClose())
            return;
    }
    QDialog::done(result);
}

} // namespace core
