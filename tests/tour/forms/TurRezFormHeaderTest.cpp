// The header edits: leaving one with a code the shop's lists do not hold, leaving one that completes a key,
// and the shop-database lookups.
#include "TurRezFormFixture.h"

#include "platform/ui/DataEdit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDialog.h"

#include <QDialog>
#include <QLabel>

namespace tourtest {
namespace {

using platform::ui::SilentStop;
using tour::TTurRezForm;

TEST_F(TurRezFormTest, LeavingAHeaderEditWithAnUnknownCodeIsRefusedWithItsMessage)
{
    openGroupA();
    const struct {
        platform::ui::DataEdit* TTurRezForm::*edit;
        void (TTurRezForm::*exit)();
        const char* message;
    } cases[] = {
        {&TTurRezForm::Tur, &TTurRezForm::TurExit, "Tur kodu bulunamadı"},
        {&TTurRezForm::Bolge, &TTurRezForm::BolgeExit, "Bölge kodu bulunamadı"},
        {&TTurRezForm::Turop, &TTurRezForm::TuropExit, "Operatör kodu bulunamadı"},
    };
    for (const auto& c : cases) {
        messages.clear();
        platform::ui::DataEdit* edit = form.get()->*c.edit;
        edit->setText(QStringLiteral("XYZ"));
        EXPECT_THROW((form.get()->*c.exit)(), SilentStop) << c.message;
        ASSERT_EQ(messages.shown().size(), 1u) << c.message;
        EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError);
        edit->reset();
    }
    EXPECT_EQ(m().ShpBas.field(QStringLiteral("Tarih")).asDateTime(), kDayA);   // no group was looked for
}

TEST_F(TurRezFormTest, LeavingTheDateWithAKnownKeyFindsThatGroup)
{
    openGroupA();
    form->Tarih->setText(QStringLiteral("16/06/2026"));
    form->TarihExit();
    EXPECT_EQ(form->MusTipKod(), QStringLiteral("YAB"));
    EXPECT_EQ(m().ShpBas.field(QStringLiteral("Tarih")).asDateTime(), kDayB);
    ASSERT_EQ(m().ShpMag.recordCount(), 1);
    EXPECT_EQ(m().ShpMag.field(QStringLiteral("Magaza")).asString(), QStringLiteral("M03"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(TurRezFormTest, TourLookupWritesTheChosenCodeAndShowsItsName)
{
    openGroupA();
    {
        platform::ui::ScopedModalRunner cancel([](QDialog&) { return int(QDialog::Rejected); });
        form->TurSpeedClick();
    }
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Browse);
    EXPECT_TRUE(form->TurLbl->isHidden());

    QString searched;
    platform::ui::ScopedModalRunner choose([&](QDialog& d) {
        searched = d.windowTitle();
        return int(QDialog::Accepted);
    });
    form->TurSpeedClick();
    EXPECT_EQ(searched, QStringLiteral("Turlar"));
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Edit);
    EXPECT_EQ(m().ShpBas.field(QStringLiteral("Tur")).asString(), QStringLiteral("KAP"));
    EXPECT_FALSE(form->TurLbl->isHidden());
    EXPECT_EQ(form->TurLbl->text(), QStringLiteral("Kapadokya"));
    EXPECT_EQ(form->RehberModu(), QStringLiteral("F2"));
}

} // namespace
} // namespace tourtest
