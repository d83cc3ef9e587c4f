#pragma once
// The seeded tour database with store contracts: group A (TourDbFixture.h) opened in a data module, one of
// its store visits in edit mode as the visit's before-post sees it. Group A's visit 3 (M03, R01, 10 adults) is
// added here without sales.
#include "TourDbFixture.h"
#include "tour/dm/TurRezDM.h"

#include "platform/db/Query.h"
#include "platform/db/ResultSet.h"

#include <QDate>

namespace tourtest {

class MagazaTutarDb : public TourDb {
protected:
    MagazaTutarDb()
    {
        exec("INSERT INTO ShpMag (Tur, Tarih, Bolge, Operator, MusTipi, Sira, Magaza, Rehber, GirYet, AyBas, GarHes) "
             "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 3, 'M03', 'R01', 10, 'Y', 'Y')",
             {{QStringLiteral("D"), kDayA}});
    }

    void exec(const char* sql, const db::ParamList& params = {})
    {
        dm.MSConnection.execute(QString::fromUtf8(sql), params);
    }

    // A contract of `magaza` valid from `bas` to `bit` (both included) for operator `turop` (nullptr: null),
    // with the given further columns.
    void addContract(const char* magaza, const char* sezNo, const char* turop, QDate bas, QDate bit,
                     const db::ParamList& columns = {})
    {
        QStringList names{QStringLiteral("Magaza"), QStringLiteral("SezNo"), QStringLiteral("Turop"),
                          QStringLiteral("BasTarih"), QStringLiteral("BitTarih"), QStringLiteral("RecNo")};
        db::ParamList params{{names[0], QString::fromUtf8(magaza)},
                             {names[1], QString::fromUtf8(sezNo)},
                             {names[2], turop ? QVariant(QString::fromUtf8(turop)) : QVariant()},
                             {names[3], QDateTime(bas, QTime(0, 0))},
                             {names[4], QDateTime(bit, QTime(0, 0))},
                             {names[5], ++recNo_}};
        for (const auto& column : columns) {
            names << column.first;
            params << column;
        }
        dm.MSConnection.execute(QStringLiteral("INSERT INTO MagKont (%1) VALUES (:%2)")
                                    .arg(names.join(QStringLiteral(", ")), names.join(QStringLiteral(", :"))),
                                params);
    }

    // A contract of the store of group A's visits valid the whole of June 2026 for every operator.
    void addJuneContract(const char* magaza, const char* sezNo, const db::ParamList& columns)
    {
        addContract(magaza, sezNo, nullptr, QDate(2026, 6, 1), QDate(2026, 6, 30), columns);
    }

    // Opens group A and puts its visit `sira` into edit mode.
    void editVisit(tour::TDMtr& m, int sira)
    {
        m.ShpBas.setSql(QStringLiteral("Select * From ShpBas Where Tur='KAP' and Tarih=:Tarih"));
        m.ShpBas.setParam(QStringLiteral("Tarih"), kDayA);
        m.ShpBas.open();
        m.ShpMag.open();
        ASSERT_TRUE(m.ShpMag.locate(QStringLiteral("Sira"), sira));
        m.ShpMag.edit();
    }

    QVariant visitValue(tour::TDMtr& m, const char* name) const
    {
        return m.ShpMag.field(QString::fromLatin1(name)).value();
    }
    double visitFloat(tour::TDMtr& m, const char* name) const
    {
        return m.ShpMag.field(QString::fromLatin1(name)).asFloat();
    }
    QString visitText(tour::TDMtr& m, const char* name) const
    {
        return m.ShpMag.field(QString::fromLatin1(name)).asString();
    }

private:
    int recNo_ = 0;
};

} // namespace tourtest
