#pragma once
// A tour-group data module with its posting events connected, on the seeded shop database of TourDbFixture,
// with contracts for the stores M01 and M02 over 2026, a host that records what the module points the user
// to, and a scripted message box.
#include "TourDbFixture.h"
#include "platform/db/Query.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/SilentStop.h"
#include "tour/dm/TurRezDM.h"
#include "tour/events/TurRezEvents.h"

#include <memory>

namespace tourtest {

class RecordingHost : public FakeHost {
public:
    bool CikisHasFocus() const override { return cikisFocus; }
    void setKilitImageVisible(bool visible) override { kilitImage = visible; }
    void selectShpMagColumn(const QString& name) override { columns << name; }
    void selectShopColumn(const QString& name) override { shopColumns << name; }
    void focusHeaderEdit(const QString& name) override { edits << name; }

    bool cikisFocus = false;
    bool kilitImage = false;
    QStringList columns;       // of the store-visit grid
    QStringList shopColumns;   // of the sales grid
    QStringList edits;
};

class PostingEvents : public TourDb {
protected:
    PostingEvents()
    {
        for (const char* store : {"M01", "M02"})
            exec(QStringLiteral("INSERT INTO MagKont (Magaza, SezNo, BasTarih, BitTarih, GarHak, AyBas, RecNo) "
                                "VALUES (:M, '2026', :B, :E, 'N', 'N', 1)"),
                 {{QStringLiteral("M"), QString::fromLatin1(store)},
                  {QStringLiteral("B"), QDateTime(QDate(2026, 1, 1), QTime(0, 0))},
                  {QStringLiteral("E"), QDateTime(QDate(2026, 12, 31), QTime(0, 0))}});
        m = std::make_unique<tour::TDMtr>(recHost, &errors);   // the module connects its posting events
    }

    void exec(const QString& sql, const db::ParamList& params = {}) { dm.MSConnection.execute(sql, params); }

    // The first value of a statement's first row; :D is the day of group A unless given.
    QVariant scalar(const QString& sql, const QDateTime& day = kDayA)
    {
        db::Query q(&dm.MSConnection);
        q.setSql(sql);
        if (q.paramNames().contains(QStringLiteral("D")))
            q.setParam(QStringLiteral("D"), day);
        q.open();
        return q.isEmpty() ? QVariant() : q.value(0);
    }

    void openGroup(const QDateTime& day = kDayA)
    {
        m->ShpBas.setSql(QStringLiteral("Select * From ShpBas Where Tur='KAP' and Tarih=:Tarih"));
        m->ShpBas.setParam(QStringLiteral("Tarih"), day);
        for (db::DataSet* d : {&m->ShpBas, &m->ShpMag, &m->ShpSat})
            d->open();
    }

    void setLock(const QVariant& kilit)
    {
        exec(QStringLiteral("UPDATE ShpBas SET Kilit = :K"), {{QStringLiteral("K"), kilit}});
    }

    static void set(db::DataSet& d, const char* name, const QVariant& value)
    {
        d.field(QString::fromLatin1(name)).setValue(value);
    }
    static QString text(db::DataSet& d, const char* name) { return d.field(QString::fromLatin1(name)).asString(); }

    platform::ui::ScriptedMessageService messages;
    RecordingHost recHost;
    std::unique_ptr<tour::TDMtr> m;
};

} // namespace tourtest
