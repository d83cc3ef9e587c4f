#pragma once
// The seeded tour database with tour group A open in a data module, and small writers of store contracts,
// no-sale receivers and pre-payment terms. Visit 1 of group A is M01 with guide R01, visit 2 M02 with R02.
#include "TourDbFixture.h"
#include "tour/dm/TurRezDM.h"

#include "platform/db/Query.h"

#include <QStringList>
#include <memory>

namespace tourtest {

inline const QDateTime kSeasonStart(QDate(2026, 4, 1), QTime(0, 0));
inline const QDateTime kSeasonEnd(QDate(2026, 10, 31), QTime(0, 0));

class SatisYokDb : public TourDb {
protected:
    void SetUp() override
    {
        m = std::make_unique<tour::TDMtr>(host, &errors);
        m->ShpBas.setSql(QStringLiteral("Select * From ShpBas Where Tur='KAP' and Tarih=:Tarih"));
        m->ShpBas.setParam(QStringLiteral("Tarih"), kDayA);
        for (db::DataSet* d : {&m->ShpBas, &m->ShpMag, &m->ShpSat})
            d->open();
    }

    void exec(const QString& sql, const db::ParamList& params = {}) { dm.MSConnection.execute(sql, params); }

    void addContract(const QString& store, const QString& sezNo, const QDateTime& from, const QDateTime& to,
                     const QString& turop = QStringLiteral("SUN"))
    {
        exec(QStringLiteral("insert into MagKont (Magaza, SezNo, BasTarih, BitTarih, Turop, RecNo) "
                            "values (:Magaza, :SezNo, :Bas, :Bit, :Turop, 1)"),
             {{QStringLiteral("Magaza"), store}, {QStringLiteral("SezNo"), sezNo}, {QStringLiteral("Bas"), from},
              {QStringLiteral("Bit"), to}, {QStringLiteral("Turop"), turop}});
    }

    void addReceiver(const QString& store, const QString& sezNo, const QString& komAlan, const QString& nerden,
                     double oran)
    {
        exec(QStringLiteral("insert into SatisYok (Magaza, SezNo, KomAlan, Nerden, Oran) "
                            "values (:Magaza, :SezNo, :KomAlan, :Nerden, :Oran)"),
             {{QStringLiteral("Magaza"), store}, {QStringLiteral("SezNo"), sezNo},
              {QStringLiteral("KomAlan"), komAlan}, {QStringLiteral("Nerden"), nerden},
              {QStringLiteral("Oran"), oran}});
    }

    void addTerms(const QString& store, const QDateTime& from, const QDateTime& to, double tutar,
                  const QString& doviz, const QString& ayBasDus, const QString& komsynDus)
    {
        exec(QStringLiteral("insert into OnOdeKesTar (Magaza, BasTarih, BitTarih, Tutar, Doviz, AyBasDus, KomsynDus) "
                            "values (:Magaza, :Bas, :Bit, :Tutar, :Doviz, :AyBasDus, :KomsynDus)"),
             {{QStringLiteral("Magaza"), store}, {QStringLiteral("Bas"), from}, {QStringLiteral("Bit"), to},
              {QStringLiteral("Tutar"), tutar}, {QStringLiteral("Doviz"), doviz},
              {QStringLiteral("AyBasDus"), ayBasDus}, {QStringLiteral("KomsynDus"), komsynDus}});
    }

    // The rows of a statement, each as its values joined by "|" (null as "-"), in the order returned.
    QStringList rows(const QString& sql)
    {
        db::Query q(&dm.MSConnection);
        q.setSql(sql);
        if (q.paramNames().contains(QStringLiteral("D")))
            q.setParam(QStringLiteral("D"), kDayA);
        q.open();
        QStringList out;
        for (; !q.eof(); q.next()) {
            QStringList values;
            for (int i = 0; i < q.fieldCount(); ++i)
                values << (q.value(i).isNull() ? QStringLiteral("-") : db::variantToString(q.value(i)));
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }

    // Starts editing the current visit, as its post does, and sets fields of it.
    void editVisit(std::initializer_list<std::pair<const char*, QVariant>> values)
    {
        m->ShpMag.edit();
        for (const auto& [name, value] : values)
            m->ShpMag.field(QString::fromLatin1(name)).setValue(value);
    }

    std::unique_ptr<tour::TDMtr> m;
};

} // namespace tourtest
