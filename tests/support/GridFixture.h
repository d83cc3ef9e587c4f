#pragma once
// A small grid view over an in-memory table for the grid and export tests: three tour groups with a text,
// an integer, an amount (summed in the footer), a date, a check-box column, an image-combo column and a
// hidden column. Row 2 holds Nulls and a text that looks like a formula.
#include "platform/db/dataset/MemTable.h"
#include "platform/ui/GridView.h"

#include <QDate>
#include <memory>

namespace testsupport {

struct GridFixture {
    enum Column { Grup, Pax, Tutar, Tarih, Odendi, Tip, Not };

    GridFixture()
    {
        table.addField("Grup", db::FieldType::String, 20);
        table.addField("Pax", db::FieldType::Integer);
        table.addField("Tutar", db::FieldType::Float);
        table.addField("Tarih", db::FieldType::DateTime);
        table.addField("Odendi", db::FieldType::Boolean);
        table.addField("Tip", db::FieldType::Integer);
        table.addField("Not", db::FieldType::String, 20);
        table.open();
        addRow("Ankara", 12, 1500.5, QDate(2024, 3, 15), true, 1);
        addRow("=1+1", 3, QVariant(), QVariant(), false, 2);
        addRow("antalya", 7, 250.25, QDate(2024, 4, 1), true, 9);
        table.first();

        QVector<db::GridColumn> columns(7);
        columns[Grup] = {"Grup", "Grup", 80};
        columns[Pax] = {"Pax", "Pax", 40};
        columns[Tutar] = {"Tutar", "Tutar", 60};
        columns[Tutar].summary = db::FooterSummary::Sum;
        columns[Tarih] = {"Tarih", "Tarih", 70};
        columns[Odendi] = {"Odendi", "Ödendi", 40};
        columns[Odendi].editor = db::ColumnEditor::CheckBox;
        columns[Odendi].checkedValue = true;
        columns[Tip] = {"Tip", "Tip", 50};
        columns[Tip].editor = db::ColumnEditor::ImageCombo;
        columns[Tip].imageItems = {{1, "Otobüs"}, {2, "Uçak"}};
        columns[Not] = {"Not", "Not", 50, false};
        model = std::make_unique<db::GridModel>(table, columns);
        view.resize(600, 300);
        view.setGridModel(model.get());
    }

    void addRow(const QString& grup, int pax, const QVariant& tutar, const QVariant& tarih, bool odendi, int tip)
    {
        table.append();
        table["Grup"].setValue(grup);
        table["Pax"].setValue(pax);
        table["Tutar"].setValue(tutar);
        table["Tarih"].setValue(tarih);
        table["Odendi"].setValue(odendi);
        table["Tip"].setValue(tip);
        table.post();
    }

    db::MemTable table;
    std::unique_ptr<db::GridModel> model;
    platform::ui::GridView view;
};

} // namespace testsupport
