#pragma once
// What a step of the import works on: the connections, the running part, the datasets the grid shows and the
// values read from the controls, gathered by the program that runs the step (the main form, or a test) before
// it starts; and the small host through which the step reaches that program's file choice, buttons and grid.
#include <QString>

namespace core { class TmDM; }
namespace db { class Query; class QueryDataSet; class TextDataSet; }

namespace import {

// What the import's steps ask of the program that runs them.
class ImportHost {
public:
    virtual ~ImportHost() = default;
    // The open-file dialog of report files: the path chosen, shown as the report file from then on; empty
    // when none was chosen.
    virtual QString chooseReportFile() = 0;
    // "Kod Kontrol" and "Shop Kaydet".
    virtual void setCodeControlEnabled(bool enabled) = 0;
    virtual void setSaveEnabled(bool enabled) = 0;
    virtual bool saveEnabled() const = 0;
    // The grid's columns fitted to the rows of a new import.
    virtual void fitGridColumns() = 0;
};

struct ImportRun {
    core::TmDM& dm;                 // the shop and back-office connections, the scratch query and the user
    db::Query& partCounter;         // draws the part numbers
    db::QueryDataSet& importRows;   // the imported rows the grid shows
    db::QueryDataSet& files;        // the registry of imported files and batch headers
    db::TextDataSet& reportText;    // the report file, one record per line
    ImportHost& host;
    // The running part and the xFile row registered last: an import draws the one and registers the other, and
    // they change only once its unit is committed; code control and the save work on the part.
    int& partNumber;
    int& fileId;
    bool commandLine = false;       // a batch of the back office rather than a report file
    QString sectionId;              // batch mode: the batch identifier as the command line gave it
    QString reportFile;             // file mode: the report file's path, empty when none is chosen yet
    bool tourTypeChosen = false;    // file mode: the tour type of the file's groups is chosen
};

// "Kod Kontrol" and "Shop Kaydet" work on the running part, so an import run disables both until it has shown
// rows of its own: the rows still in the grid are another part's, and saving the new part (empty, or cut short
// by an error) would end as a completed save.
inline void leaveShownPart(ImportHost& host)
{
    host.setCodeControlEnabled(false);
    host.setSaveEnabled(false);
}

} // namespace import
