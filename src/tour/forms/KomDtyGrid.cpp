#include "tour/forms/KomDtyGrid.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>

namespace tour::forms {

QTableView* komisyonGridi(QWidget* parent, const QString& name, const QString& upperTitle, db::DataSet& rows,
                          std::unique_ptr<db::GridModel>& model)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    const auto column = [&upperTitle](const char* field, const char* lower, int width) {
        db::GridColumn c{QString::fromLatin1(field), upperTitle + QLatin1Char('\n') + QString::fromUtf8(lower), width};
        c.readOnly = true;
        c.color = kSaltOkunurRenk;
        return c;
    };
    model = std::make_unique<db::GridModel>(
        rows, QVector<db::GridColumn>{column("KomAlan", "Komisyon Alanlar", 145),
                                      column("TahKomTut", "Tahakkuk Eden Komisyon Tutarı", 163),
                                      column("HakKomTut", "Hak Edilen Komisyon Tutarı", 140),
                                      column("KomDov", "Döviz", 71)});
    model->attach(grid);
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
    cikis->setFocusPolicy(Qt::NoFocus);
    panelLayout->addStretch();
    panelLayout->addWidget(cikis);
    layout->addWidget(panel);
    return cikis;
}

} // namespace tour::forms
