// The names beside the header's codes: they are the looked-up names of the tour group the form holds, whichever
// road loaded it (the saved tour headers, the grid search, a lookup, a typed key), and follow it to the next.
#include "TurRezFormFixture.h"

#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/ModalDialog.h"
#include "support/ScreenCheck.h"
#include "tour/forms/TGSearchForm.h"
#include "tour/forms/TgRehForm.h"

#include <QPushButton>

namespace tourtest {
namespace {

using tour::TTurRezForm;

struct Names {
    const char* tur;
    const char* bolge;
    const char* turOp;
};

constexpr Names kGroupA{"Kapadokya", "Alanya", "Sunwave Reisen"};
constexpr Names kPamukkale{"Pamukkale", "Side-Manavgat", "Atlas Tur"};

class NameLabels : public TurRezFormTest {
protected:
    NameLabels()
    {
        // A second tour, of another region and operator, on day B.
        exec(QStringLiteral("INSERT INTO Tur (Kodu, Adi) VALUES ('PAM', 'Pamukkale')"));
        exec(QStringLiteral("INSERT INTO TurOp (Kodu, Adi, Doviz) VALUES ('ATL', 'Atlas Tur', 'EUR')"));
        exec(QStringLiteral("INSERT INTO ShpBas (Tur, Tarih, Bolge, Operator, MusTipi, Yet) "
                            "VALUES ('PAM', :D, 'SID', 'ATL', 'YAB', 4)"),
             kDayB);
        for (db::QueryDataSet* codes : {&m().Tur, &m().TurOp}) {
            codes->close();
            codes->open();
        }
    }

    // A modal runner that chooses, in the saved tour headers or the grid search, the row of tour `tur` on `day`.
    static platform::ui::ModalRunner choose(const QString& tur, const QDateTime& day)
    {
        return [tur, day](QDialog& d) {
            d.show();
            db::QueryDataSet* list = nullptr;
            QPushButton* ok = nullptr;
            if (auto* saved = dynamic_cast<tour::TTgRehForm*>(&d)) {
                list = &saved->TurList;
                ok = saved->SecBut();
            } else {
                auto& search = dynamic_cast<tour::TGSearchForm&>(d);
                list = &search.TurList();
                ok = search.SecBut;
            }
            for (list->first(); !list->eof(); list->next()) {
                if (list->value(QStringLiteral("Tur")).toString() == tur
                    && list->value(QStringLiteral("Tarih")).toDateTime() == day)
                    break;
            }
            EXPECT_FALSE(list->eof()) << tur.toStdString();
            ok->click();
            return d.result();
        };
    }

    void expectNames(const Names& names)
    {
        const struct {
            QLabel* label;
            const char* name;
        } shown[] = {{form->TurLbl, names.tur}, {form->BolgeLbl, names.bolge}, {form->TurOpLbl, names.turOp}};
        for (const auto& s : shown) {
            EXPECT_EQ(s.label->text(), QString::fromUtf8(s.name)) << s.label->objectName().toStdString();
            EXPECT_FALSE(s.label->isHidden()) << s.label->objectName().toStdString();
        }
    }
};

TEST_F(NameLabels, TheSavedTourHeadersShowTheChosenGroupsNames)
{
    openGroupA();
    platform::ui::ScopedModalRunner runner(choose(QStringLiteral("KAP"), kDayB));
    form->TgSpeedClick();
    ASSERT_EQ(m().ShpBas.value(QStringLiteral("Tarih")).toDateTime(), kDayB);
    expectNames(kGroupA);
    form->show();
    testsupport::saveScreenshot(*form, QStringLiteral("TurRezForm_names"));
    form->hide();
}

TEST_F(NameLabels, AfterALookupOnOneTourTheSearchShowsTheNamesOfTheGroupItChose)
{
    {
        platform::ui::ScopedModalRunner lookup([](QDialog&) { return int(QDialog::Accepted); });
        form->TurSpeedClick();
    }
    ASSERT_EQ(form->TurLbl->text(), QStringLiteral("Kapadokya"));
    platform::ui::ScopedModalRunner runner(choose(QStringLiteral("PAM"), kDayB));
    form->BtnAramaClick();
    ASSERT_EQ(m().ShpBas.value(QStringLiteral("Tur")).toString(), QStringLiteral("PAM"));
    expectNames(kPamukkale);

    // The same search back to group A: the names follow again.
    platform::ui::ScopedModalRunner back(choose(QStringLiteral("KAP"), kDayA));
    form->BtnAramaClick();
    expectNames(kGroupA);
}

// A key typed into the header finds another group, whose names the labels then show; a new group has no names,
// and the labels are hidden.
TEST_F(NameLabels, TheLabelsFollowAGroupFoundByItsKeyAndANewGroupHasNone)
{
    {
        platform::ui::ScopedModalRunner runner(choose(QStringLiteral("KAP"), kDayA));
        form->BtnAramaClick();
    }
    expectNames(kGroupA);
    form->Tur_Bul(QStringLiteral("PAM"), QStringLiteral("SID"), QStringLiteral("16/06/2026"), QStringLiteral("ATL"),
                  QStringLiteral("YAB"), false, 0, 0);
    expectNames(kPamukkale);
    form->TurYeniClick();
    for (QLabel* label : std::initializer_list<QLabel*>{form->TurLbl, form->BolgeLbl, form->TurOpLbl}) {
        EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString();
        EXPECT_TRUE(label->isHidden()) << label->objectName().toStdString();
    }
}

} // namespace
} // namespace tourtest
