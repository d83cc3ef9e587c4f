/*
 * Builds and runs the preview window. The constructor lays out a toolbar row, the ReportViewer and
 * a status bar, and wires the viewer's page, print-state, status and zoom signals back into the
 * form. Button clicks, page-number entries and previewed keys all run through runUserAction. The
 * output buttons stay disabled until a non-spontaneous show, when FormShow also sets page-width
 * zoom and the at-rest close caption. An application-wide event filter, installed in the
 * constructor and removed in the destructor, lets the form see keys before the focused control
 * does.
 */
#include "core/PreviewerForm.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/PreviewerGlyphs.h"
#include "platform/report/ReportPrinter.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/UserActionGuard.h"

namespace core {

namespace {

constexpr int verticalScrollStep = 60; // pixels per Up or Down key

} // namespace

TmyPrintPreview::TmyPrintPreview(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TmyPrintPreview"));
    setWindowTitle(QStringLiteral("Rapor Ön İzleme"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ToolbarPanel"));
    buildToolbar(panel);
    layout->addWidget(panel);
    ppViewer1 = new report::ReportViewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    layout->addWidget(ppViewer1, 1);
    // FormCreate creates the status bar, so it has to run before statusBar_ is added to the
    // layout. The viewer's stretch factor of 1 gives it all the spare height.
    FormCreate();
    layout->addWidget(statusBar_);

    // The connections come after both the viewer and the toggle buttons exist, because
    // setZoomTogglesFromViewer reads one and writes the other.
    connect(ppViewer1, &report::ReportViewer::pageChanged, this, &TmyPrintPreview::ppViewer1PageChange);
    connect(ppViewer1, &report::ReportViewer::printStateChanged, this, &TmyPrintPreview::ppViewer1PrintStateChange);
    connect(ppViewer1, &report::ReportViewer::statusChanged, this, &TmyPrintPreview::ppViewerStatusChange);
    connect(ppViewer1, &report::ReportViewer::zoomChanged, this, &TmyPrintPreview::setZoomTogglesFromViewer);
    setZoomTogglesFromViewer();

    // Centred on the desktop.
    const QRect desktop = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // The window takes 4/5 of the available width and 9/10 of the height; for example, 1920×1040
    // gives 1536×936. The window is then moved so that its centre meets the screen's centre.
    // Without a screen, a 1024×768 area is assumed.
    resize(desktop.width() * 4 / 5, desktop.height() * 9 / 10);
    move(desktop.center() - QPoint(width() / 2, height() / 2));

    // Because every event of the application passes this filter, keys reach FormKeyDown before the
    // focused control; eventFilter drops the ones meant for other windows.
    qApp->installEventFilter(this); // key preview
}

// The filter is application-wide, so it must be removed here; otherwise a destroyed form would
// still be called for every event.
TmyPrintPreview::~TmyPrintPreview() { qApp->removeEventFilter(this); }

void TmyPrintPreview::FormCreate()
{
    // The dialog already has its own size grip, so the status bar's grip is turned off.
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    statusBar_->setSizeGripEnabled(false);
}

void TmyPrintPreview::buildToolbar(QWidget* panel)
{
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 3, 4, 3);
    row->setSpacing(2);
    // Gives the caption-less buttons their drawn 24-pixel icon; buttons with captions call
    // addButton directly.
    const auto glyphButton = [&](const char* name, PreviewerGlyph glyph, const QString& hint,
                                 void (TmyPrintPreview::*handler)()) {
        QToolButton* button = addButton(panel, name, QString(), hint, handler);
        button->setIcon(previewerGlyph(glyph));
        button->setIconSize(QSize(24, 24));
        return button;
    };

    spbPreviewFirst = glyphButton("spbPreviewFirst", PreviewerGlyph::First, QStringLiteral("İlk Sayfa (Home)"),
                                  &TmyPrintPreview::spbPreviewFirstClick);
    spbPreviewPrior = glyphButton("spbPreviewPrior", PreviewerGlyph::Prior, QStringLiteral("Önceki Sayfa (PageUp)"),
                                  &TmyPrintPreview::spbPreviewPriorClick);
    PageNumberEdit = new QSpinBox(panel);
    PageNumberEdit->setObjectName(QStringLiteral("PageNumberEdit"));
    PageNumberEdit->setKeyboardTracking(false); // go to the page once the number is complete
    PageNumberEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    PageNumberEdit->setAlignment(Qt::AlignCenter);
    PageNumberEdit->setMinimumWidth(48);
    // ppViewer1PageChange blocks this signal when it writes the page number, so only a number the
    // user enters reaches PageNumberEntered.
    connect(PageNumberEdit, &QSpinBox::valueChanged, this,
            [this] { platform::ui::runUserAction([this] { PageNumberEntered(); }); });
    row->addWidget(PageNumberEdit);
    spbPreviewNext = glyphButton("spbPreviewNext", PreviewerGlyph::Next, QStringLiteral("Sonraki Sayfa (PageDown)"),
                                 &TmyPrintPreview::spbPreviewNextClick);
    spbPreviewLast = glyphButton("spbPreviewLast", PreviewerGlyph::Last, QStringLiteral("Son Sayfa (End)"),
                                 &TmyPrintPreview::spbPreviewLastClick);
    row->addSpacing(10);
    spbPreviewWhole = glyphButton("spbPreviewWhole", PreviewerGlyph::WholePage, QStringLiteral("Sayfayı ekrana sığdır."),
                                  &TmyPrintPreview::spbPreviewWholeClick);
    spbPreview100Percent =
        glyphButton("spbPreview100Percent", PreviewerGlyph::HundredPercent,
                    QStringLiteral("Sayfayı gerçek boyutta ekrana getir."), &TmyPrintPreview::spbPreview100PercentClick);
    spbPreviewWidth =
        glyphButton("spbPreviewWidth", PreviewerGlyph::PageWidth, QStringLiteral("Sayfa genişliğini ekrana göre ayarla."),
                    &TmyPrintPreview::spbPreviewWidthClick);
    // Only the three zoom presets are checkable. Their click handlers overwrite the checked state
    // from the viewer's setting right after the click has toggled it.
    for (QToolButton* toggle : {spbPreviewWhole, spbPreview100Percent, spbPreviewWidth})
        toggle->setCheckable(true);
    ZoomIn = glyphButton("ZoomIn", PreviewerGlyph::ZoomIn, QStringLiteral("Büyült  (+)"), &TmyPrintPreview::ZoomInClick);
    ZoomOut = glyphButton("ZoomOut", PreviewerGlyph::ZoomOut, QStringLiteral("Küçült (-)"), &TmyPrintPreview::ZoomOutClick);
    row->addSpacing(10);
    Load = glyphButton("Load", PreviewerGlyph::Load, QStringLiteral("Önceden kaydedilmiş Rapor dosyasını aç. (F5)"),
                       &TmyPrintPreview::LoadClick);
    Save = glyphButton("Save", PreviewerGlyph::Save, QStringLiteral("Rapor Dosyasını Sakla. (F6)"),
                       &TmyPrintPreview::SaveClick);
    row->addSpacing(10);
    spbPreviewPrint = addButton(panel, "spbPreviewPrint", QStringLiteral("&Yazıcı"), QStringLiteral("Yazıcıya Gönder  (F8)"),
                                &TmyPrintPreview::spbPreviewPrintClick);
    WordSpeedButton = addButton(panel, "WordSpeedButton", QStringLiteral("&Word"),
                                QStringLiteral("Microsoft Word Dosyası (*.RTF)"), &TmyPrintPreview::WordSpeedButtonClick);
    PdfSpeedButton = addButton(panel, "PdfSpeedButton", QStringLiteral("&PDF"),
                               QStringLiteral("Acrobat Reader Dosyası (*.PDF)"), &TmyPrintPreview::PdfSpeedButtonClick);
    MailSpeedButton = addButton(panel, "MailSpeedButton", QStringLiteral("&EMail"),
                                QStringLiteral("Mail olarak gönderme."), &TmyPrintPreview::MailSpeedButtonClick);
    row->addStretch(1);
    spbPreviewClose = addButton(panel, "spbPreviewClose", QStringLiteral("&Kapat"),
                                QStringLiteral("Kapat ve programa dön.  (ESC)"), &TmyPrintPreview::spbPreviewCloseClick);
    // Enabled when the window is shown.
    for (QToolButton* output : {Save, spbPreviewPrint, WordSpeedButton, PdfSpeedButton, MailSpeedButton})
        output->setEnabled(false);
}

// Buttons go into the panel's layout in creation order, so the toolbar order follows the sequence
// of calls in buildToolbar; the panel must already have a layout. A click calls the handler
// through the member pointer inside runUserAction.
QToolButton* TmyPrintPreview::addButton(QWidget* panel, const char* name, const QString& caption, const QString& hint,
                                        void (TmyPrintPreview::*handler)())
{
    auto* button = new QToolButton(panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus); // speed buttons take no focus
    // Captioned buttons get at least 64 pixels of width; icon buttons keep their natural size.
    if (!caption.isEmpty())
        button->setMinimumWidth(64);
    connect(button, &QToolButton::clicked, this,
            [this, handler] { platform::ui::runUserAction([this, handler] { (this->*handler)(); }); });
    panel->layout()->addWidget(button);
    return button;
}

// An empty report gives the page box a range of 0..0; otherwise the range runs from 1 to the page
// count, for example 1..12 for 12 pages. The range is set before ppViewer1PageChange writes the
// current page, so that value is clamped to the new range, not the old one.
void TmyPrintPreview::setReport(const report::LaidOutReport& report)
{
    ppViewer1->setReport(report);
    PageNumberEdit->setRange(report.pages.isEmpty() ? 0 : 1, int(report.pages.size()));
    ppViewer1PageChange(ppViewer1->currentPage());
    setZoomTogglesFromViewer();
}

// Only non-spontaneous show events, the ones caused by show or exec, run FormShow. A window-system
// re-show, such as restoring from minimised, does not reset the zoom.
void TmyPrintPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TmyPrintPreview::FormShow()
{
    // Every showing starts at page-width zoom, whatever the viewer or setReport chose before.
    ppViewer1->setZoomSetting(report::ReportViewer::ZoomSetting::PageWidth);
    setZoomTogglesFromViewer();
    for (QToolButton* output : {Save, spbPreviewPrint, WordSpeedButton, PdfSpeedButton, MailSpeedButton})
        output->setEnabled(true);
    // The viewer has drawn the report's pages for the screen and is at rest: the rest state's close caption
    // ("Çıkış") and cursors apply from the start, not only after a first print.
    ppViewer1PrintStateChange(false);
}

void TmyPrintPreview::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // FormActivate runs each time the window becomes active, so the print tooltip names the
    // current default printer even if it was changed elsewhere in the meantime.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TmyPrintPreview::FormActivate()
{
    spbPreviewPrint->setToolTip(QStringLiteral("Yazıcıya Gönder") + QStringLiteral(" (") +
                                report::ReportPrinter::defaultPrinterName() + QStringLiteral(")"));
}

bool TmyPrintPreview::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on widgets are considered; every other event passes on unfiltered.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // Keys aimed at other windows, including dialogs opened from this form, are left to those
    // windows.
    if (static_cast<QWidget*>(watched)->window() != this)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    bool handled = false;
    // A true result consumes the key, so the focused control never sees it.
    platform::ui::runUserAction([&] { handled = FormKeyDown(key->key(), key->modifiers()); });
    return handled;
}

bool TmyPrintPreview::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Plus and minus zoom only from the numeric keypad, so the main-keyboard keys pass through to
    // the focused control.
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    switch (key) {
    case Qt::Key_Escape:
        spbPreviewCloseClick();
        return true;
    case Qt::Key_PageUp:
        spbPreviewPriorClick();
        return true;
    case Qt::Key_PageDown:
        spbPreviewNextClick();
        return true;
    case Qt::Key_Home:
        spbPreviewFirstClick();
        return true;
    case Qt::Key_End:
        spbPreviewLastClick();
        return true;
    case Qt::Key_Left:
        // Left and Right scroll by a whole viewport width; Up and Down scroll by
        // verticalScrollStep pixels.
        scrollBy(-ppViewer1->viewport()->width(), 0);
        return true;
    case Qt::Key_Right:
        scrollBy(ppViewer1->viewport()->width(), 0);
        return true;
    case Qt::Key_Up:
        scrollBy(0, -verticalScrollStep);
        return true;
    case Qt::Key_Down:
        scrollBy(0, verticalScrollStep);
        return true;
    case Qt::Key_Plus:
        if (!keypad)
            return false;
        ZoomInClick();
        return true;
    case Qt::Key_Minus:
        if (!keypad)
            return false;
        ZoomOutClick();
        return true;
    case Qt::Key_F5:
        LoadClick();
        return true;
    case Qt::Key_F6:
        SaveClick();
        return true;
    default:
        return false;
    }
}

// A non-zero dx picks the horizontal bar and dy is then ignored; otherwise dy moves the vertical
// bar. The scroll bar clamps the new value to its range, so scrolling stops at an edge.
void TmyPrintPreview::scrollBy(int dx, int dy)
{
    QScrollBar* bar = dx != 0 ? ppViewer1->horizontalScrollBar() : ppViewer1->verticalScrollBar();
    bar->setValue(bar->value() + (dx != 0 ? dx : dy));
}

void TmyPrintPreview::ppViewer1PageChange(int page)
{
    // Each page change starts at the top of the new page.
    ppViewer1->verticalScrollBar()->setValue(0);
    // Blocking valueChanged keeps this write from calling gotoPage again through
    // PageNumberEntered.
    const QSignalBlocker quiet(PageNumberEdit);
    PageNumberEdit->setValue(page);
}

// While printing, the page area and status bar show a wait cursor, and the close button keeps an
// arrow cursor and reads "Vazgeç". This matches spbPreviewCloseClick, which cancels the print
// while isPrinting is true.
void TmyPrintPreview::ppViewer1PrintStateChange(bool printing)
{
    if (printing) {
        ppViewer1->pageArea()->setCursor(Qt::WaitCursor);
        statusBar_->setCursor(Qt::WaitCursor);
        spbPreviewClose->setText(QStringLiteral("Vazgeç"));
        spbPreviewClose->setCursor(Qt::ArrowCursor);
    } else {
        ppViewer1->pageArea()->unsetCursor();
        statusBar_->unsetCursor();
        spbPreviewClose->setText(QStringLiteral("Çıkış"));
        spbPreviewClose->unsetCursor();
    }
    QCursor::setPos(QCursor::pos()); // shows the new cursor at once
}

// No timeout is given, so each message stays until the next one replaces it.
void TmyPrintPreview::ppViewerStatusChange(const QString& text) { statusBar_->showMessage(text); }

// At most one toggle ends up checked. A setting other than the three presets, such as a percentage
// from ZoomIn or ZoomOut, clears all three.
void TmyPrintPreview::setZoomTogglesFromViewer()
{
    using Zoom = report::ReportViewer::ZoomSetting;
    const Zoom setting = ppViewer1->zoomSetting();
    spbPreviewWhole->setChecked(setting == Zoom::WholePage);
    spbPreview100Percent->setChecked(setting == Zoom::HundredPercent);
    spbPreviewWidth->setChecked(setting == Zoom::PageWidth);
}

} // namespace core
