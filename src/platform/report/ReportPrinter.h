#pragma once
// Prints laid-out pages on a printer, page by page. Between pages it lets the
// event loop run, so that a "cancel" button can stop a job under way; it
// reports its print state and a status text while it works.
#include <QObject>
#include <QString>

#include "platform/report/LaidOutReport.h"

class QPrinter;
class QPrintDialog;

namespace report {

class ReportPrinter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Prints the printer's page range (all pages when none is chosen).
    // Returns false when the job was cancelled; throws ReportError when the
    // printer cannot be used.
    bool print(const LaidOutReport& report, QPrinter& printer);
    void cancel();
    bool isPrinting() const { return printing_; }

    // The name of the system's default printer (empty when there is none).
    static QString defaultPrinterName();
    // Sets up a print dialog for the report: its page range and whether the
    // dialog offers printing into a file.
    static void preparePrintDialog(QPrintDialog& dialog, const LaidOutReport& report, bool allowPrintToFile);

signals:
    void printStateChanged(bool printing);
    void statusChanged(const QString& text);

private:
    void setPrinting(bool printing);

    bool printing_ = false;
    bool cancelRequested_ = false;
};

} // namespace report
