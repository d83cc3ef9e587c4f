// The reservation customer lookup on the embedded back-office database: the first list for the visit's date
// and operator, searches by confirmation number and by a part of the name, typed wildcards matched as
// themselves, the box when nothing is found, and the chosen customer copied into the sale.
#include "tour/SaleFixture.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/TurkishKeys.h"
#include "support/ScreenCheck.h"
#include "tour/forms/TMusRehTavForm.h"

#include <QApplication>
#include <QCheckBox>
#include <algorithm>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace tourtest {
namespace {

// Seeds five guests into the back-office database, each with a Musteri row, a RezOtel stay and a
// MusteriOpr link, before opening sale 1.
class MusRehTavForm : public SaleEvents {
protected:
    MusRehTavForm()
    {
        const QDateTime in(QDate(2026, 6, 10), QTime(0, 0));
        const QDateTime out(QDate(2026, 6, 20), QTime(0, 0));
        struct Guest {
            int no;
            const char *turop, *voucher, *unvan, *adi, *otel, *conf;
            QDateTime in, out;
        };
        // Guest 3's voucher and name hold '%' and '_' for the wildcard checks. Guest 4 has another
        // operator. Guest 5 arrives on the departure date, so only guests 1 to 3 stay with the
        // visit's operator on its day.
        const Guest guests[] = {
            {1, "SUN", "V100", "MR", "SCHMIDT HANS", "O01", "C7001", in, out},
            {2, "SUN", "V101", nullptr, "MÜLLER ANNA", "O01", "C7002", in, out},
            {3, "SUN", "V1%2", "MRS", "WEBER_EVA", "O02", "C7003", in, out},
            {4, "TUI", "V200", "MR", "SCHMIDT PAUL", "O01", "C7004", in, out},   // another operator
            {5, "SUN", "V300", "MR", "KLEIN OTTO", "O01", "C7005", out, out},    // not staying on the visit day
        };
        for (const Guest& g : guests) {
            // A null Unvan for guest 2 gives the name without a title ("MÜLLER ANNA"). Titled
            // guests show as "MR.SCHMIDT HANS".
            dm.TavlonDB.execute(QStringLiteral("INSERT INTO Musteri (MusNo, Turop, Voucher, Unvan, Adi) VALUES (:N, :T, :V, :U, :A)"),
                                {{QStringLiteral("N"), g.no}, {QStringLiteral("T"), QString::fromLatin1(g.turop)},
                                 {QStringLiteral("V"), QString::fromUtf8(g.voucher)},
                                 {QStringLiteral("U"), g.unvan ? QVariant(QString::fromLatin1(g.unvan)) : QVariant()},
                                 {QStringLiteral("A"), QString::fromUtf8(g.adi)}});
            // The stay is keyed by operator and voucher, with Sira taken from the guest number.
            dm.TavlonDB.execute(QStringLiteral("INSERT INTO RezOtel (Turop, Voucher, Sira, Otel, ConfNo, GirisTarihi, "
                                               "CikisTarihi) VALUES (:T, :V, :N, :O, :C, :I, :E)"),
                                {{QStringLiteral("T"), QString::fromLatin1(g.turop)},
                                 {QStringLiteral("V"), QString::fromUtf8(g.voucher)}, {QStringLiteral("N"), g.no},
                                 {QStringLiteral("O"), QString::fromLatin1(g.otel)},
                                 {QStringLiteral("C"), QString::fromLatin1(g.conf)}, {QStringLiteral("I"), g.in},
                                 {QStringLiteral("E"), g.out}});
            // Links each customer to its stay under the same number, so MusNo 3 points to RezSira
            // 3.
            dm.TavlonDB.execute(QStringLiteral("INSERT INTO MusteriOpr (MusNo, RezSira) VALUES (:N, :N)"),
                                {{QStringLiteral("N"), g.no}});
        }
        openSale(1);
    }

    // Walks the form's Musteri dataset from first to eof, collecting MusAdi, and leaves the cursor
    // past the last row.
    static QStringList names(tour::forms::TMusRehTavForm& form)
    {
        QStringList list;
        db::DataSet& rows = form.Musteri();
        for (rows.first(); !rows.eof(); rows.next())
            list << rows.field(QStringLiteral("MusAdi")).asString();
        return list;
    }
};

TEST_F(MusRehTavForm, FindsByConfirmationNumberAndByANamePart)
{
    int shown = 0;
    platform::ui::ScopedModalRunner runner([&](QDialog& dialog) {
        auto& form = dynamic_cast<tour::forms::TMusRehTavForm&>(dialog);
        ++shown;
        // FormActivate is called by hand here; the first list is checked right after it.
        form.FormActivate();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Rezervasyon Müşteri Listesi"));
        // The visit's operator, staying on the visit's day.
        EXPECT_EQ(names(form), (QStringList{QStringLiteral("MÜLLER ANNA"), QStringLiteral("MR.SCHMIDT HANS"),
                                            QStringLiteral("MRS.WEBER_EVA")}));
        // Turop is emptied so that only the confirmation number narrows the next search.
        form.Turop->clear();
        form.ConfNo->setText(QStringLiteral("C7002"));
        form.AraSpeedClick();
        EXPECT_EQ(names(form), QStringList{QStringLiteral("MÜLLER ANNA")});

        form.ConfNo->clear();
        form.Adi->setText(QStringLiteral("SCHMIDT"));
        form.AraSpeedClick();
        EXPECT_EQ(names(form), QStringList{QStringLiteral("MR.SCHMIDT HANS")});
        // A name is matched from its start, so "HANS" finds nothing and shows the not-found box.
        // With wildchk ticked the same text is found inside "SCHMIDT HANS".
        form.Adi->setText(QStringLiteral("HANS"));   // not at the start
        form.AraSpeedClick();
        EXPECT_TRUE(names(form).isEmpty());
        form.wildchk->setChecked(true);
        form.AraSpeedClick();
        EXPECT_EQ(names(form), QStringList{QStringLiteral("MR.SCHMIDT HANS")});
        // One box so far, from the "HANS" search alone.
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Aradığınız kriterlere göre müşteri bulunamadı.")});

        // Typed wildcards match themselves.
        form.Adi->clear();
        // Read as a wildcard, "V1%" would also match V100 and V101; taken literally only V1%2
        // starts with it.
        form.Voucher->setText(QStringLiteral("V1%"));
        form.AraSpeedClick();
        EXPECT_EQ(names(form), QStringList{QStringLiteral("MRS.WEBER_EVA")});
        // A literal "_" starts no voucher, whereas as a wildcard it would match every one.
        form.Voucher->setText(QStringLiteral("_"));
        form.AraSpeedClick();
        EXPECT_TRUE(names(form).isEmpty());
        form.Voucher->clear();
        form.Adi->setText(QStringLiteral("WEBER_"));
        form.AraSpeedClick();
        EXPECT_EQ(names(form), QStringList{QStringLiteral("MRS.WEBER_EVA")});
        // Accepting chooses the current row, the WEBER_EVA guest from the last search.
        return int(QDialog::Accepted);
    });
    // The chosen guest goes into the sale without its title: MusAdi "WEBER_EVA", with the guest's
    // voucher, hotel and operator.
    EXPECT_TRUE(tour::forms::MusteriSec(*m, dm.TavlonDB));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(text(m->ShpSat, "MusAdi"), QStringLiteral("WEBER_EVA"));
    EXPECT_EQ(text(m->ShpSat, "Voucher"), QStringLiteral("V1%2"));
    EXPECT_EQ(text(m->ShpSat, "Otel"), QStringLiteral("O02"));
    EXPECT_EQ(text(m->ShpSat, "MusTurop"), QStringLiteral("SUN"));
}

TEST_F(MusRehTavForm, TheSalesHotelAndVoucherNarrowTheFirstList)
{
    // Hotel O01 with voucher prefix V10 leaves guests 1 and 2. Guest 4 still drops out by operator
    // and guest 5 by date.
    exec(QStringLiteral("UPDATE ShpSat SET Otel = 'O01', Voucher = 'V10'"));
    m->ShpSat.refresh();
    platform::ui::ScopedModalRunner runner([&](QDialog& dialog) {
        auto& form = dynamic_cast<tour::forms::TMusRehTavForm&>(dialog);
        form.FormActivate();
        EXPECT_EQ(form.Otel->text(), QStringLiteral("O01"));
        EXPECT_EQ(names(form), (QStringList{QStringLiteral("MÜLLER ANNA"), QStringLiteral("MR.SCHMIDT HANS")}));
        // A rejected list returns false, writes no customer and shows no box.
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(tour::forms::MusteriSec(*m, dm.TavlonDB));
    EXPECT_EQ(text(m->ShpSat, "MusAdi"), QString());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MusRehTavForm, TypedCharactersAreUpperCasedByTurkishRules)
{
    // Under the Turkish key locale, a typed 'i' becomes 'İ' and 'ü' becomes 'Ü'. The form is never
    // shown for this check.
    platform::ui::ScopedKeyLocale locale(platform::ui::kTurkishLocale);
    tour::forms::TMusRehTavForm form(dm.TavlonDB);
    for (const QChar ch : QStringLiteral("müller ilk")) {
        // Each key carries only its text, so the edit's own upper-casing decides the character
        // stored.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(form.Adi, &press);
    }
    EXPECT_EQ(form.Adi->text(), QStringLiteral("MÜLLER İLK"));
}

} // namespace
} // namespace tourtest

namespace tourtest {
namespace {

// The dialog as drawn: 712 x 577, every column title whole and every column in view, the thirteen search edits
// each after its label ("Grup No" before the five group numbers side by side), no control over another.
TEST_F(MusRehTavForm, TheDialogIsLaidOutAsDesigned)
{
    // IlkTurop is set before showing the form; the cell-width checks below need the grid to have
    // rows.
    tour::forms::TMusRehTavForm form(dm.TavlonDB);
    form.IlkTurop = QStringLiteral("SUN");
    form.show();
    // Lets the layout that show() started settle before sizes are read.
    QApplication::processEvents();
    EXPECT_EQ(form.size(), QSize(712, 577));
    EXPECT_EQ(form.MusGrid->height(), 448);
    const QHeaderView* header = form.MusGrid->horizontalHeader();
    int total = 0;
    for (int c = 0; c < header->count(); ++c) {
        const QString title = form.MusGrid->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << title.toStdString();
        total += header->sectionSize(c);
    }
    // The section widths summed must fit the viewport; otherwise a column would need the
    // horizontal scroll bar.
    EXPECT_LE(total, form.MusGrid->viewport()->width()) << "\"Takip No\" and every other column in view";
    EXPECT_FALSE(form.MusGrid->horizontalScrollBar()->isVisible());
    // The names get the room ("MRS.WEBE…" was cut in a column of its title's width, beside titles of one line):
    // every value whole, the titles of two words on two lines.
    ASSERT_GT(form.MusGrid->model()->rowCount(), 0);
    // sizeHintForColumn is protected in QTableView but public in QAbstractItemView, hence the view
    // taken as its base.
    const auto& cells = static_cast<const QAbstractItemView&>(*form.MusGrid);
    for (int c = 0; c < header->count(); ++c)
        EXPECT_GE(header->sectionSize(c), cells.sizeHintForColumn(c))
            << form.MusGrid->model()->headerData(c, Qt::Horizontal).toString().toStdString();
    EXPECT_EQ(form.MusGrid->model()->headerData(11, Qt::Horizontal).toString(), QStringLiteral("Sub\nVoucher"));

    const QStringList faults = testsupport::layoutFaults(form);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral(", ")).toStdString();
    // Each edit has its label on its left; the group numbers follow "Grup No" on one line.
    QStringList unlabelled;
    for (QLineEdit* edit : {form.Adi, form.Turop, form.Voucher, form.Otel, form.OdaNo, form.ConfNo, form.Grup1,
                            form.EdtSubVoucher, form.MustakipNo}) {
        // An edit counts as labelled when a label names it as buddy, ends left of the edit's left
        // edge, and has its vertical centre inside the edit's height.
        const QList<QLabel*> labels = form.findChildren<QLabel*>();
        const bool labelled = std::any_of(labels.begin(), labels.end(), [edit](const QLabel* l) {
            return l->buddy() == edit && l->geometry().right() < edit->geometry().left()
                && l->geometry().center().y() > edit->geometry().top() && l->geometry().center().y() < edit->geometry().bottom();
        });
        if (!labelled)
            unlabelled << edit->objectName();
    }
    EXPECT_TRUE(unlabelled.isEmpty()) << unlabelled.join(QStringLiteral(", ")).toStdString();
    const QList<QLineEdit*> groups{form.Grup1, form.Grup2, form.Grup3, form.Grup4, form.Grup5};
    // Each group edit shares the first one's y and starts right of the previous one's right edge.
    for (int i = 1; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i]->y(), groups[0]->y()) << i;
        EXPECT_GT(groups[i]->x(), groups[i - 1]->geometry().right()) << i;
    }
    testsupport::saveScreenshot(form, QStringLiteral("MusRehTavForm"));
}

} // namespace
} // namespace tourtest
