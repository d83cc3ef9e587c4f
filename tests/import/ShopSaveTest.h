#pragma once
// Shared pieces of the save tests: a main form on new embedded databases in a temporary folder, imported
// rows written with their codes as code control leaves them, a save run through the "Shop Kaydet" button,
// and what the save showed (messages, the error list, the end of the program).
#include "core/MainDM.h"
#include "import/TErrListForm.h"
#include "import/TfrmTezmar.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/ui/MessageBoxContent.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/ScriptedMessageService.h"
#include "support/ProgramDatabases.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace savetest {

inline const QString kCompleted = QStringLiteral("Tezmar işlemi tamamlandı.");
inline const QString kExists = QStringLiteral("Bu tur kaydı mevcut.");
inline const QString kLocked = QStringLiteral("Kilitli rezervasyonlarda işlem yapılamaz.");
inline const QString kSectionId = QStringLiteral("1001");

inline QDateTime day(int d, int hour = 0) { return QDateTime(QDate(2026, 5, d), QTime(hour, 0)); }

// One imported row. File rows leave the batch columns empty; `tourType` is set in batch rows only.
struct ImportRow {
    QDateTime tarih;
    QString bolge;
    QString rehber;
    QString tur;
    QString op;
    QString magaza;
    QVariant yet;
    QVariant coc = {};
    QVariant beb = {};
    // Batch rows.
    QString tourType = {};
    QDateTime servisTarihi = {};
    int recId = 0;
    QVariant turRezSira = {};
    QVariant katilanPax = {};
};

// An error row of the list as the save left it.
struct ShownError {
    QString tur, bolge, turop, musTipi, aciklama;
    QDateTime tarih;
};

class SaveFixture : public ::testing::Test {
protected:
    // The program's databases with the tour type "YAB", the main data module connected to them as the
    // command line of a batch (SectionId 1001) or a start without arguments connects it.
    void startDatabases(bool batch)
    {
        args_ = batch ? QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("1"),
                                    QStringLiteral("(embedded)"), QStringLiteral("TAVLON"), QStringLiteral("0"),
                                    QString(), QString(), QStringLiteral("(embedded)"), QStringLiteral("ZEVA_SHOP"),
                                    kSectionId}
                      : QStringList{};
        testsupport::createProgramDatabases(dir.path());
        dm = std::make_unique<core::TmDM>(args_, dir.path() + QLatin1Char('/'));
        dm->MSConnection.execute(QStringLiteral("insert into ShopMusTip (Kodu, Tanimi) values ('YAB', 'Yabancı')"));
    }

    // File mode with the tour type "YAB" chosen for the file, or batch mode with SectionId 1001.
    void startForm(bool batch)
    {
        startDatabases(batch);
        form = std::make_unique<import::TfrmTezmar>(*dm, args_);
        ASSERT_EQ(form->CommandLineMode, batch);
        form->cbMusTip->setCurrentIndex(batch ? -1 : 0);
        form->endProgram = [this] { ++programEnds; };
    }

    void addRow(int part, const ImportRow& r)
    {
        const bool batch = r.recId != 0;
        QString columns = QStringLiteral("PartNumber, FileId, Tarih, Bolge, BolgeSHP, Rehber, RehberSHP, TurAdi, "
                                         "TurAdiSHP, TurOp, TurOpSHP, Yet, Coc, Beb, Magaza, MagazaSHP, SendShop");
        QString values = QStringLiteral(":PartNumber, 1, :Tarih, :Bolge, :Bolge, :Rehber, :Rehber, :Tur, :Tur, "
                                        ":Op, :Op, :Yet, :Coc, :Beb, :Magaza, :Magaza, 'N'");
        db::ParamList params = {{QStringLiteral("PartNumber"), part}, {QStringLiteral("Tarih"), r.tarih},
                                {QStringLiteral("Bolge"), r.bolge},   {QStringLiteral("Rehber"), r.rehber},
                                {QStringLiteral("Tur"), r.tur},       {QStringLiteral("Op"), r.op},
                                {QStringLiteral("Yet"), r.yet},       {QStringLiteral("Coc"), r.coc},
                                {QStringLiteral("Beb"), r.beb},       {QStringLiteral("Magaza"), r.magaza}};
        if (batch) {
            columns += QStringLiteral(", ShpMusTipKodu, ServisTarihi, KatilanPax, GelisTarihi, AnaUrun, TurRezSira, "
                                      "UrunTurEntBaslik_Id, UrunTurEntRec_Id");
            values += QStringLiteral(", :Tip, :Servis, :Katilan, :Gelis, 'ANA1', :Sira, 77, :RecId");
            params += db::ParamList{{QStringLiteral("Tip"), r.tourType},       {QStringLiteral("Servis"), r.servisTarihi},
                       {QStringLiteral("Katilan"), r.katilanPax}, {QStringLiteral("Gelis"), r.tarih.addDays(-2)},
                       {QStringLiteral("Sira"), r.turRezSira},    {QStringLiteral("RecId"), r.recId}};
        }
        dm->MSConnection.execute(QStringLiteral("insert into xImport (") + columns + QStringLiteral(") values (")
                                     + values + QStringLiteral(")"),
                                 params);
    }

    // Presses "Shop Kaydet" for `part`; the error list, when the save shows it, is read and closed.
    void save(int part)
    {
        form->CurrentPartNumber = part;
        errorListShown = false;
        shownErrors.clear();
        platform::ui::ScopedModalRunner runner([this](QDialog& dialog) {
            auto* list = qobject_cast<import::TErrListForm*>(&dialog);
            EXPECT_NE(list, nullptr) << dialog.metaObject()->className();
            if (list) {
                errorListShown = true;
                db::MemTable& t = list->MemHataList();
                for (t.first(); !t.eof(); t.next())
                    shownErrors.push_back({t.field(QStringLiteral("Tur")).asString(),
                                           t.field(QStringLiteral("Bolge")).asString(),
                                           t.field(QStringLiteral("Turop")).asString(),
                                           t.field(QStringLiteral("MusTipi")).asString(),
                                           t.field(QStringLiteral("Aciklama")).asString(),
                                           t.field(QStringLiteral("Tarih")).asDateTime()});
            }
            return int(QDialog::Accepted);
        });
        form->ShopKaydetBTN->setEnabled(true);
        form->ShopKaydetBTN->click();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass stays after the save";
    }

    // The rows of a statement as maps of column name to value.
    QVector<QVariantMap> rows(db::Connection& c, const QString& sql)
    {
        db::Query q(&c);
        q.setSql(sql);
        q.open();
        QVector<QVariantMap> out;
        for (q.first(); !q.eof(); q.next()) {
            QVariantMap row;
            for (int i = 0; i < q.fieldCount(); ++i)
                row.insert(q.fieldName(i), q.value(i));
            out.push_back(row);
        }
        return out;
    }
    QVector<QVariantMap> shop(const QString& sql) { return rows(dm->MSConnection, sql); }
    QVector<QVariantMap> backOffice(const QString& sql) { return rows(dm->TavlonDB, sql); }
    int count(db::Connection& c, const QString& table, const QString& where = QStringLiteral("1=1"))
    {
        return rows(c, QStringLiteral("select count(*) N from ") + table + QStringLiteral(" where ") + where)
            .value(0)
            .value(QStringLiteral("N"))
            .toInt();
    }

    // The back office's batches 1001 (this run's) and 2002, each with a header.
    void addBatches()
    {
        for (const char* section : {"1001", "2002"})
            dm->TavlonDB.execute(QStringLiteral("insert into ShopEnt (SectionId, UrunTurEntBaslikId, AnaUrun, TurKisiSira) "
                                                "values (:S, 77, 'ANA1', 12)"),
                                 {{QStringLiteral("S"), QString::fromLatin1(section)}});
    }
    // The batches the back office still holds.
    QStringList sections()
    {
        QStringList out;
        for (const auto& r : backOffice(QStringLiteral("select SectionId from ShopEnt order by SectionId")))
            out << r[QStringLiteral("SectionId")].toString();
        return out;
    }

    bool completionShown() const { return messages.texts().contains(kCompleted); }

    testsupport::TempDir dir;
    platform::ui::ScriptedMessageService messages;
    std::unique_ptr<core::TmDM> dm;
    std::unique_ptr<import::TfrmTezmar> form;
    QStringList args_;
    int programEnds = 0;
    bool errorListShown = false;
    std::vector<ShownError> shownErrors;

    void TearDown() override
    {
        form.reset();
        dm.reset();
    }
};

} // namespace savetest
