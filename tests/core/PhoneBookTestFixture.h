#pragma once
// The lookup tests' shop database with a small phone book: names in upper case as the list's typing
// makes them, one entry without a fax number, e-mail addresses in upper case as typed.
#include "LookupTestFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace phonetest {

class PhoneBookDb : public lookuptest::LookupDb {
protected:
    PhoneBookDb()
    {
        const char* const rows[] = {
            "INSERT INTO Phone (Adi, Yetkili, Tel, Fax, Sehir, Ulke, EMail) VALUES "
            "('İSTANBUL HALI', 'KEMAL AYDIN', '0212 111', '0212 119', 'İSTANBUL', 'TÜRKİYE', 'KEMAL@ISTHALI.COM.TR')",
            "INSERT INTO Phone (Adi, Yetkili, Tel, Fax, Sehir, Ulke, EMail) VALUES "
            "('ISPARTA GÜL', 'AYŞE KOÇ', '0246 222', '0246 229', 'ISPARTA', 'TÜRKİYE', NULL)",
            "INSERT INTO Phone (Adi, Yetkili, Tel, Fax, Sehir, Ulke, EMail) VALUES "
            "('ANKARA DERİ', 'ALİ ÇINAR', '0312 333', NULL, 'ANKARA', 'TÜRKİYE', 'ALI@ANKDERI.COM')",
            "INSERT INTO Phone (Adi, Yetkili, Tel, Fax, Sehir, Ulke, EMail) VALUES "
            "('İZMİR OLTA', 'BURAK EREN', '0232 444', '0232 001', 'İZMİR', 'TÜRKİYE', NULL)",
        };
        for (const char* row : rows)
            dm.MSConnection.execute(QString::fromUtf8(row));
    }

    int phoneCount(const QString& name)
    {
        db::Query q(&dm.MSConnection);
        q.setSql(QStringLiteral("select count(*) N from Phone where Adi = :Adi"));
        q.setParam(QStringLiteral("Adi"), name);
        q.open();
        return q.asInt(QStringLiteral("N"));
    }

    QString phoneValue(const QString& name, const QString& column)
    {
        db::Query q(&dm.MSConnection);
        q.setSql(QStringLiteral("select * from Phone where Adi = :Adi"));
        q.setParam(QStringLiteral("Adi"), name);
        q.open();
        return q.eof() ? QStringLiteral("<yok>") : q.asString(column);
    }
};

// Types the characters into the widget one key press at a time, as a user would.
inline void typeInto(QWidget* target, const QString& keys)
{
    target->setFocus();
    for (QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &press);
    }
}

} // namespace phonetest
