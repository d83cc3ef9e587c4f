#pragma once
// The save of the running part ("Shop Kaydet"): the imported rows, whose codes code control has filled,
// become tour groups (ShpBas) and store visits (ShpMag) in the shop database. In command-line mode each
// transferred tour line is marked in the back-office database, and a save without errors marks the part
// as sent, deletes the batch and ends the program. Errors found on the way go to the save error list,
// which is shown at the end.
//
// The save is one unit in each database: a failing statement ends it and undoes what it had written in both,
// so that saving again gives the rows of one clean save (no header counts the pax of visits that were not
// stored). The error list is shown when it holds rows and the failure goes on to the caller; a collision
// with another program that saved the same tour group at the same time is told in the program's words.
// The shop's rows are committed before the back office's marks, and the batch is deleted after both: a
// failure after the shop's commit (or the program ended there) leaves stored visits whose lines are not
// marked, or a batch not deleted. The user is told what is stored, and the next save of the batch
// completes it: a line whose visit is stored gets its mark then, and the batch goes.
#include "import/ShopSaveQueries.h"
#include "platform/db/Query.h"

#include <QHash>
#include <QSet>
#include <QVector>
#include <memory>
#include <optional>

namespace core { class TmDM; }
namespace db { class DataSet; class DbError; }

namespace import {

class SaveErrorList;

// What one save works on: values its caller read before it starts.
struct ShopSaveInput {
    core::TmDM& dm;              // the shop and back-office connections and the scratch query qryTemp
    db::DataSet& importRows;     // the import grid's rows, closed when the save is complete
    bool commandLine = false;    // a batch of the back office rather than a report file
    int partNumber = 0;          // the part whose imported rows are saved
    QString fileTourType;        // file mode: the one tour type chosen for the file, taken by every group
    QString sectionId;           // command-line mode: the batch identifier, as the command line gave it
};

// What the save asks of the program that runs it (the main form, or a test).
class ShopSaveHost {
public:
    virtual ~ShopSaveHost() = default;
    // Recalculates the saved tour group after each store visit the save inserts into it.
    virtual void recalculateGroup(const GroupKey& key) = 0;
    // A new, empty error list for one run of the save, which writes its errors there and shows it at the end
    // when it holds any.
    virtual std::unique_ptr<SaveErrorList> newErrorList() = 0;
    // The save is complete (a batch is handed back by then): the report file it came from is done with.
    virtual void clearReportFile() = 0;
    // A command-line save without errors is complete and told: the program ends.
    virtual void endProgram() = 0;
};

class ShopSave {
public:
    ShopSave(const ShopSaveInput& input, ShopSaveHost& host);
    ~ShopSave();
    ShopSave(const ShopSave&) = delete;
    ShopSave& operator=(const ShopSave&) = delete;

    // The whole save of the input's part; throws what ended it.
    void run();

private:
    // ShopSave.cpp: the run's frame.
    void saveAsOneUnit();
    void saveGroups();
    void closeQueries() noexcept;
    void endAfterFailure();
    void tellBackOfficeIncomplete(const db::DbError& e, bool linesMarked) const;
    void handBackBatch();
    void showErrorList();
    void complete();

    // ShopSaveGroup.cpp: one row of qryMaster (one guide of a tour group).
    void saveGroup();
    GroupKey groupKey();
    Pax groupPax() const;
    db::Query& details() { return commandLine_ ? qryDetayUrun_ : qryDetay_; }
    void openDetails(const GroupKey& key);
    void saveHeader(const GroupKey& key, const Pax& pax);
    void addPax(const GroupKey& key, const Pax& pax);
    bool fileAddsPax(const GroupKey& key);
    void saveVisits(const GroupKey& key, const Pax& pax);
    bool visitExists(const GroupKey& key);
    void insertVisit(const GroupKey& key, const Pax& pax);
    int freeSequenceNumber(const GroupKey& key, int wanted);
    const QSet<int>& sequenceNumbersInUse(const GroupKey& key);

    // ShopSaveDepartures.cpp (command-line mode): each departure's pax counted once in its day's header.
    struct DepartureLine {
        QVariant recId;          // the back office's tour line (UrunTurEntRec_Id)
        QString store;           // MagazaSHP
        QVariant serviceDate;    // ServisTarihi
    };
    // A guide's tour at one exact start, with its tour lines among the group's imported rows.
    struct Departure {
        QString guide;
        QDateTime start;
        Pax pax;                 // the sum of its lines' distinct pax triples
        QVector<Pax> triples;
        QVector<DepartureLine> lines;
    };
    static QString departureName(const QString& guide, const QDateTime& start);
    void readDepartures();
    void recordGuideDepartures(const GroupKey& key);
    void countDeparture(const GroupKey& key);
    bool departureCounted(const GroupKey& key, const Departure& departure);
    void recordDepartureLine(const GroupKey& key, const Departure& departure, const QVariant& recId);

    // ShopSaveBackOffice.cpp: what the save hands back to the back office, and the sent mark.
    void markTourLine(const QVariant& recId);
    void markTourLineOnce(const QVariant& recId);
    void markPartSent();
    void deleteBatch();

    ShopSaveHost& host_;
    core::TmDM& dm_;
    db::DataSet& importRows_;
    const bool commandLine_;
    const int part_;
    const QString fileTourType_;
    const QString sectionId_;
    std::unique_ptr<SaveErrorList> errList_;
    db::Query qryMaster_;
    db::Query qryDetay_;
    db::Query qryDetayUrun_;
    db::Query ShpBasInsert_;
    int sequence_ = 1;
    // The sequence numbers of the current group's store visits: read from the database at the group's first
    // insert (or known to be none when the group has no visit), then kept up to date by the inserts.
    std::optional<QSet<int>> groupSequenceNumbers_;
    // The departures of the current group's day, by departureName (command-line mode).
    QHash<QString, Departure> departures_;
    // Store visits inserted by this run.
    int visitsOfThisRun_ = 0;
    // The shop's rows of this run are committed: a later failure leaves only the back office's part undone.
    bool shopCommitted_ = false;
};

} // namespace import
