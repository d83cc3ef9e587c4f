#pragma once
// A tour reservation form, built without a screen as the import's recalculation builds it, on the seeded
// shop database of TourDbFixture (group A of KAP on 15/06/2026 with visits 1 and 2, group B on 16/06/2026),
// with a scripted message box and the calculation error list its data module writes to in batch mode.
#include "core/TSForm.h"
#include "platform/db/Query.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/SilentStop.h"
#include "tour/TourDbFixture.h"
#include "tour/dm/TurRezDM.h"
#include "tour/forms/HesapErrList.h"
#include "tour/forms/TurRezForm.h"

#include <memory>

namespace tourtest {

class TurRezFormTest : public TourDb {
protected:
    TurRezFormTest()
    {
        form = std::make_unique<tour::TTurRezForm>();
        errorList.reset(core::TSForm::create<tour::THesapErrListForm>());
    }

    void openGroupA() { form->Tur_Bul("KAP", "ALN", "15/06/2026", "SUN", "YAB", false, 0, 0); }

    // The lower part (grids, their buttons, the summaries, the status bar) is built at the first showing.
    void showScreen() { form->show(); }

    void exec(const QString& sql, const QDateTime& day = kDayA)
    {
        dm.MSConnection.execute(sql, {{QStringLiteral("D"), day}});
    }

    // The number of rows of `table` in the tour group of `day`.
    int groupRows(const QString& table, const QDateTime& day = kDayA)
    {
        db::Query q(&dm.MSConnection);
        q.setSql(QStringLiteral("select count(*) from %1 where Tur = 'KAP' and Tarih = :D").arg(table));
        q.setParam(QStringLiteral("D"), day);
        q.open();
        return q.value(0).toInt();
    }

    QVariant scalar(const QString& sql)
    {
        db::Query q(&dm.MSConnection);
        q.setSql(sql);
        if (q.paramNames().contains(QStringLiteral("D")))
            q.setParam(QStringLiteral("D"), kDayA);
        q.open();
        return q.isEmpty() ? QVariant() : q.value(0);
    }

    tour::TDMtr& m() { return form->dm(); }

    platform::ui::ScriptedMessageService messages;
    std::unique_ptr<tour::TTurRezForm> form;
    std::unique_ptr<tour::THesapErrListForm> errorList;
};

} // namespace tourtest
