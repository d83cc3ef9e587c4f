#pragma once
// The save of the running part ("Shop Kaydet"): the imported rows, whose codes code control has filled,
// become tour groups (ShpBas) and store visits (ShpMag) in the shop database. In command-line mode each
// transferred tour line is marked in the back-office database, and a save without errors marks the part
// as sent, deletes the batch and ends the program. Errors found on the way go to the save error list,
// which is shown at the end.
//
// The save is one unit: a failing statement ends it and undoes what it had written in both databases, so
// that saving again gives the rows of one clean save (no header counts the pax of visits that were not
// stored). The error list is shown when it holds rows and the failure goes on to the caller; a collision
// with another program that saved the same tour group at the same time is told in the program's words.
#include "import/ShopSaveQueries.h"
#include "platform/db/Query.h"

#include <QSet>
#include <memory>
#include <optional>

namespace core { class TmDM; }

namespace import {

class TErrListForm;
class TfrmTezmar;

class ShopSave {
public:
    explicit ShopSave(TfrmTezmar& form);
    ~ShopSave();
    ShopSave(const ShopSave&) = delete;
    ShopSave& operator=(const ShopSave&) = delete;

    // The whole save of CurrentPartNumber; throws what ended it.
    void run();

private:
    // ShopSave.cpp: the run's frame.
    void saveAsOneUnit();
    void saveGroups();
    void closeQueries() noexcept;
    void endAfterFailure();
    void showErrorList();
    void complete();

    // ShopSaveGroup.cpp: one row of qryMaster (one guide of a tour group).
    void saveGroup();
    GroupKey groupKey() const;
    Pax groupPax() const;
    db::Query& details() { return commandLine_ ? qryDetayUrun_ : qryDetay_; }
    void openDetails(const GroupKey& key);
    void saveHeader(const GroupKey& key, const Pax& pax);
    bool addsPax(const GroupKey& key);
    bool guidePaxCountedBefore(const GroupKey& key);
    void saveVisits(const GroupKey& key, const Pax& pax);
    bool visitExists(const GroupKey& key);
    void insertVisit(const GroupKey& key, const Pax& pax);
    int freeSequenceNumber(const GroupKey& key, int wanted);
    const QSet<int>& sequenceNumbersInUse(const GroupKey& key);
    QString visitIdentity(const GroupKey& key) const;

    // ShopSaveBackOffice.cpp: what the save hands back to the back office, and the sent mark.
    void markTourLine(const QVariant& recId);
    void markPartSent();
    void deleteBatch();

    TfrmTezmar& form_;
    core::TmDM& dm_;
    const bool commandLine_;
    const int part_;
    const QString fileTourType_;
    std::unique_ptr<TErrListForm> errList_;
    db::Query qryMaster_;
    db::Query qryDetay_;
    db::Query qryDetayUrun_;
    db::Query ShpBasInsert_;
    int sequence_ = 1;
    // The sequence numbers of the current group's store visits: read from the database at the group's first
    // insert (or known to be none when the group has no visit), then kept up to date by the inserts.
    std::optional<QSet<int>> groupSequenceNumbers_;
    // Store visits (group, guide, store, service date) inserted by this run: a command-line run that saves
    // a batch again tells by them which visits were stored before it.
    QSet<QString> visitsOfThisRun_;
};

} // namespace import
