#pragma once
// The program on a fresh demo folder as scripts/run prepares it: the main form in file mode or on the demo
// batch, a scripted message box, the cross-references entered as the user enters them, and code control
// whose list of values without cross-reference is only counted.
#include "core/MainDM.h"
#include "demo/DemoData.h"
#include "import/TfrmTezmar.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/ScriptedMessageService.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>

namespace demoroad {

inline const QStringList kBatchArguments = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("1"),
                                     QStringLiteral("(embedded)"), QStringLiteral("TAVLON"), QStringLiteral("0"),
                                     QString(), QString(), QStringLiteral("(embedded)"),
                                     QStringLiteral("ZEVA_SHOP"), QStringLiteral("1001")};

class DemoRoad : public ::testing::Test {
public:
    void start(const QStringList& args)
    {
        demo::prepareDemoFolder(dir.path());
        dm = std::make_unique<core::TmDM>(args, dir.path());
        form = std::make_unique<import::TfrmTezmar>(*dm, args);
        form->endProgram = [this] { ++programEnds; };
    }

    int scalar(db::Connection& c, const QString& sql)
    {
        db::Query q(&c);
        q.setSql(sql);
        q.open();
        return q.value(0).toInt();
    }

    void addCrossReference(const QString& type, const QString& fileValue, const QString& code)
    {
        dm->MSConnection.execute(QStringLiteral("insert into xMatch ([Type], FileValue, SHPValue) values (:T, :F, :C)"),
                                 {{QStringLiteral("T"), type}, {QStringLiteral("F"), fileValue}, {QStringLiteral("C"), code}});
    }

    // The cross-references the demo report needs, as the user enters them.
    void addReportCrossReferences()
    {
        addCrossReference(QStringLiteral("Bolge"), QStringLiteral("ALANYA"), QStringLiteral("ALN"));
        addCrossReference(QStringLiteral("Rehber"), QStringLiteral("mehmet öztürk"), QStringLiteral("R001"));
        addCrossReference(QStringLiteral("TurAdi"), QStringLiteral("PAMUKKALE - HİERAPOLİS"), QStringLiteral("PAM"));
        addCrossReference(QStringLiteral("TurOp"), QStringLiteral("SUNWAVE"), QStringLiteral("SUNW"));
        addCrossReference(QStringLiteral("TurOp"), QStringLiteral("NORDREISEN"), QStringLiteral("NORD"));
        addCrossReference(QStringLiteral("TurOp"), QStringLiteral("BRIT SUN"), QStringLiteral("BRIT"));
        addCrossReference(QStringLiteral("Magaza"), QStringLiteral("HALI SARAYI"), QStringLiteral("M001"));
        addCrossReference(QStringLiteral("Magaza"), QStringLiteral("DERİ DÜNYASI"), QStringLiteral("M002"));
        addCrossReference(QStringLiteral("Magaza"), QStringLiteral("TEKSTİL PAZARI"), QStringLiteral("M007"));
    }

    // The user sets the tour type YAB on every row of the grid.
    void setTourTypes()
    {
        db::QueryDataSet& rows = form->qryImport();
        for (rows.first(); !rows.eof(); rows.next()) {
            rows.edit();
            rows[QStringLiteral("ShpMusTipKodu")].setAsString(QStringLiteral("YAB"));
            rows.post();
        }
    }

    // The user sets every row's tour type in the grid and enters the cross-references of the batch's
    // back-office codes: each stands for itself, the tour code also for the operator.
    void prepareBatchRows()
    {
        setTourTypes();
        db::Query values(&dm->MSConnection);
        values.setSql(QStringLiteral("select distinct Bolge, Rehber, TurAdi, TurOp, Magaza from xImport"));
        values.open();
        QSet<QString> added;
        auto add = [&](const QString& type, const QString& value, const QString& code) {
            if (!added.contains(type + value)) {
                added << type + value;
                addCrossReference(type, value, code);
            }
        };
        for (values.first(); !values.eof(); values.next()) {
            add(QStringLiteral("Bolge"), values.asString(QStringLiteral("Bolge")), values.asString(QStringLiteral("Bolge")));
            add(QStringLiteral("Rehber"), values.asString(QStringLiteral("Rehber")), values.asString(QStringLiteral("Rehber")));
            add(QStringLiteral("TurAdi"), values.asString(QStringLiteral("TurAdi")), values.asString(QStringLiteral("TurAdi")));
            add(QStringLiteral("TurOp"), values.asString(QStringLiteral("TurOp")), QStringLiteral("SUNW"));
            add(QStringLiteral("Magaza"), values.asString(QStringLiteral("Magaza")), values.asString(QStringLiteral("Magaza")));
        }
    }

    // The whole road of the demo report in file mode with the tour type YAB, up to the save.
    void saveReport()
    {
        start({});
        form->edtResFile->setText(dir.file(demo::kSampleReport));
        form->cbMusTip->setCurrentIndex(form->cbMusTip->findData(QStringLiteral("YAB")));
        form->btnImportFile->click();
        addReportCrossReferences();
        codeControl();
        form->ShopKaydetBTN->click();
    }

    // The whole road of the demo batch, up to the save.
    void saveBatch()
    {
        start(kBatchArguments);
        form->btnImportFile->click();
        prepareBatchRows();
        codeControl();
        form->ShopKaydetBTN->click();
    }

    // Runs code control; the list of values without cross-reference, when it opens, is only counted.
    void codeControl()
    {
        platform::ui::ScopedModalRunner list([this](QDialog& d) {
            listsShown << d.metaObject()->className();
            return int(QDialog::Rejected);
        });
        form->btnCodeControl->click();
    }

    testsupport::TempDir dir;
    platform::ui::ScriptedMessageService messages;
    std::unique_ptr<core::TmDM> dm;
    std::unique_ptr<import::TfrmTezmar> form;
    QStringList listsShown;
    int programEnds = 0;
};

} // namespace demoroad
