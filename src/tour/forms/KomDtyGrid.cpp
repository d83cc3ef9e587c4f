/*
 * Builds the parts the commission detail dialogs share: a read-only grid over a given data set,
 * with four columns under one band, and a bottom panel holding the exit button. The grid view
 * belongs to its Qt parent, but its model is stored in the caller's unique_ptr. That pointer must
 * therefore stay alive as long as the grid shows it.
 */
#include "tour/forms/KomDtyGrid.h"

#include "platform/ui/GridView.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>

namespace tour::forms {

platform::ui::GridView* komisyonGridi(QWidget* parent, const QString& name, const QString& upperTitle,
                                      db::DataSet& rows, std::unique_ptr<db::GridModel>& model)
{
    auto* grid = new platform::ui::GridView(parent);
    grid->setObjectName(name);
    grid->table()->setObjectName(name + QStringLiteral("Table"));
    // No edit trigger, together with the read-only columns, keeps the cells from being edited in
    // place; clicks select whole rows.
    grid->table()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->table()->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setIndicatorVisible(true);
    grid->setBands({upperTitle});
    // Every column is read-only, coloured with the pale read-only colour, and placed under band 0,
    // the single upper title set just above.
    const auto column = [](const char* field, const char* lower, int width) {
        db::GridColumn c{QString::fromLatin1(field), QString::fromUtf8(lower), width};
        c.readOnly = true;
        c.color = kSaltOkunurRenk;
        c.band = 0;
        return c;
    };
    // Assigning the new model destroys any model the pointer held before; the grid is switched to
    // the new one right after.
    model = std::make_unique<db::GridModel>(
        rows, QVector<db::GridColumn>{column("KomAlan", "Komisyon Alanlar", 145),
                                      // The long titles take two lines, as a grid wraps a title wider than its column.
                                      column("TahKomTut", "Tahakkuk Eden\nKomisyon Tutarı", 163),
                                      column("HakKomTut", "Hak Edilen\nKomisyon Tutarı", 140),
                                      column("KomDov", "Döviz", 71)});
    grid->setGridModel(model.get());   // the columns keep the widths given
    return grid;
}

QPushButton* cikisPaneli(QDialog* dialog, QBoxLayout* layout)
{
    auto* panel = new QWidget(dialog);
    panel->setFixedHeight(37);
    auto* panelLayout = new QHBoxLayout(panel);
    auto* cikis = new QPushButton(QStringLiteral("&Çıkış"), panel);
    cikis->setObjectName(QStringLiteral("Cikis"));
    cikis->setAutoDefault(false);
    // NoFocus keeps the button out of the tab order and leaves the focus where it was when
    // clicked; with autoDefault off, Enter does not press it.
    cikis->setFocusPolicy(Qt::NoFocus);
    // The stretch pushes the button to the panel's right edge.
    panelLayout->addStretch();
    panelLayout->addWidget(cikis);
    layout->addWidget(panel);
    return cikis;
}

} // namespace tour::forms
