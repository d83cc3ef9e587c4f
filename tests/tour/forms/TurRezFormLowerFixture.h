#pragma once
// The tour reservation form on group A with what posting its store visits and sales needs: contracts of the
// stores M01 and M02 over 2026 (no guarantee, no foot-in fee), the guide R02, the currencies EUR and USD and
// every sale of group A in EUR.
#include "TurRezFormFixture.h"

#include "platform/ui/GridView.h"

#include <QTableView>

namespace tourtest {

class LowerPart : public TurRezFormTest {
protected:
    LowerPart()
    {
        showScreen();
        for (const char* store : {"M01", "M02"})
            dm.MSConnection.execute(
                QStringLiteral("INSERT INTO MagKont (Magaza, SezNo, BasTarih, BitTarih, GarHak, AyBas, RecNo) "
                               "VALUES (:M, '2026', :B, :E, 'N', 'N', 1)"),
                {{QStringLiteral("M"), QString::fromLatin1(store)},
                 {QStringLiteral("B"), QDateTime(QDate(2026, 1, 1), QTime(0, 0))},
                 {QStringLiteral("E"), QDateTime(QDate(2026, 12, 31), QTime(0, 0))}});
        for (const char* row : {"INSERT INTO Rehber (Kodu, Adi) VALUES ('R02', 'Ayşe Demir')",
                                "INSERT INTO DovCins (Doviz, Text) VALUES ('EUR', 'Euro')",
                                "INSERT INTO DovCins (Doviz, Text) VALUES ('USD', 'Dolar')",
                                "UPDATE ShpSat SET CiroDov = 'EUR'"})
            exec(QString::fromUtf8(row));
        // Read when the module was made.
        for (db::DataSet* d : {&m().Rehber, &m().DovCins}) {
            d->close();
            d->open();
        }
    }

    int count(const QString& where, const QDateTime& day = kDayA)
    {
        db::Query q(&dm.MSConnection);
        q.setSql(QStringLiteral("select count(*) from ") + where);
        if (q.paramNames().contains(QStringLiteral("D")))
            q.setParam(QStringLiteral("D"), day);
        q.open();
        return q.value(0).toInt();
    }

    // The field of the sales grid's selected column.
    QString selectedShopField() const
    {
        const int column = form->ShopGrid->table()->currentIndex().column();
        return column < 0 ? QString() : form->ShopGrid->gridModel()->columns().at(column).fieldName;
    }

    QString text(db::DataSet& d, const char* name) { return d.field(QString::fromLatin1(name)).asString(); }
};

} // namespace tourtest
