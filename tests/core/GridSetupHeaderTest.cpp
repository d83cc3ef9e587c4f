// The column headers of a set-up grid view: each title stands whole beside its filter button, as drawn and as
// the font measures it, and a press just left of a column's border resizes the column.
#include "core/GridSetup.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/ui/GridHeader.h"
#include "platform/ui/GridView.h"
#include "support/ScreenCheck.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Titles of the grid search's tour and store bands, in columns designed narrower than them.
struct Column {
    const char* caption;
    int width;
    int band;
};
constexpr Column kColumns[] = {{"Tur", 48, 0},      {"Bölge", 24, 0},  {"Tarih", 80, 0},       {"Operator", 48, 0},
                               {"Tur Tipi", 48, 0}, {"Mağaza", 48, 1}, {"Mağaza Adı", 200, 1}, {"Rehber", 48, 1}};

struct SetUpGrid : ::testing::Test {
    SetUpGrid()
    {
        QVector<db::GridColumn> columns;
        for (const Column& c : kColumns) {
            const QString name = QStringLiteral("F%1").arg(columns.size());
            table.addField(name, db::FieldType::String, 10);
            db::GridColumn column{name, QString::fromUtf8(c.caption), c.width};
            column.band = c.band;
            columns << column;
        }
        table.open();
        model = std::make_unique<db::GridModel>(table, columns);
        view.setBands({QStringLiteral("Tur"), QStringLiteral("Mağaza")});
        view.setGridModel(model.get());
        core::SetupBandedView(view);
        view.resize(900, 300);
        view.show();
        QApplication::processEvents();
    }

    platform::ui::GridHeader& header() { return *static_cast<platform::ui::GridHeader*>(view.table()->horizontalHeader()); }

    int grip() { return header().style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, &header()); }

    void mouse(QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
    {
        QWidget* port = header().viewport();
        QMouseEvent event(type, at, port->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(port, &event);
    }

    db::MemTable table;
    std::unique_ptr<db::GridModel> model;
    platform::ui::GridView view;
};

TEST_F(SetUpGrid, EveryTitleStandsWholeBesideItsFilterButton)
{
    platform::ui::GridHeader& h = header();
    ASSERT_TRUE(h.hasFilterButtons());
    const QFontMetrics metrics = h.fontMetrics();
    const int margin = h.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &h);
    const QImage drawn = h.grab().toImage();
    for (int c = 0; c < h.count(); ++c) {
        const QString title = QString::fromUtf8(kColumns[c].caption);
        SCOPED_TRACE(title.toStdString());
        const QRect caption = h.captionRect(c);
        const QRect button = h.filterButtonRect(c);
        const int right = h.sectionViewportPosition(c) + h.sectionSize(c);
        // Measured: the title and its margins in the caption's own part, the button after it, then the border's
        // resize zone; the column's size hint counts all three.
        EXPECT_GE(caption.width(), metrics.horizontalAdvance(title) + 2 * margin);
        EXPECT_LE(caption.right(), button.left() - 1);
        EXPECT_GT(button.width(), 0);
        EXPECT_LE(button.right(), right - 1 - grip());
        EXPECT_GE(h.sectionSizeHint(c), metrics.horizontalAdvance(title) + 2 * margin + button.width() + grip());
        EXPECT_GE(h.sectionSize(c), h.sectionSizeHint(c));

        // Drawn: the title's red ink lies inside the section, left of the button, as wide as the text.
        const QRect section(h.sectionViewportPosition(c), caption.top(), h.sectionSize(c), caption.height());
        const auto [left, rightInk] = testsupport::inkSpan(drawn, section, [](QColor p) {
            return p.red() - p.green() > 40;   // red, also where it is blended into the background at an edge
        });
        ASSERT_GE(rightInk, 0) << "no title drawn";
        EXPECT_GT(left, section.left()) << "the title's start is cut";
        EXPECT_LT(rightInk, button.left()) << "the button covers the title's end";
        EXPECT_GE(rightInk - left + 1, metrics.tightBoundingRect(title).width() - 2);
    }
    testsupport::saveScreenshot(view, QStringLiteral("SetUpBandedGrid"));
}

TEST_F(SetUpGrid, APressJustLeftOfABorderResizesAndThePressOnTheButtonOpensTheList)
{
    platform::ui::GridHeader& h = header();
    int listsAsked = 0;
    QObject::connect(&h, &platform::ui::GridHeader::filterButtonClicked, &h, [&] { ++listsAsked; });
    const int column = 1;   // "Bölge"
    const int before = h.sectionSize(column);
    const int border = h.sectionViewportPosition(column) + before;
    const int y = h.filterButtonRect(column).center().y();
    for (int offset = 1; offset < grip(); ++offset) {
        SCOPED_TRACE(offset);
        const int width = h.sectionSize(column);
        const QPoint at(border - offset + (width - before), y);
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(QEvent::MouseMove, at + QPoint(20, 0), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at + QPoint(20, 0), Qt::NoButton);
        EXPECT_EQ(h.sectionSize(column), width + 20);
        EXPECT_EQ(listsAsked, 0);
    }

    const QPoint onButton = h.filterButtonRect(column).center();
    mouse(QEvent::MouseButtonPress, onButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, onButton, Qt::NoButton);
    EXPECT_EQ(listsAsked, 1);
    if (auto* menu = view.findChild<QMenu*>(QStringLiteral("filterMenu")))
        menu->close();
}

} // namespace
