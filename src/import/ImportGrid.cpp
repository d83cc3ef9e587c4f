/*
 * Describes the import grid. It declares the fields of the xImport and xFile datasets with their
 * types and string lengths, and lists the xImport columns the grid shows with their captions and
 * widths. TourTypeDelegate edits and shows a tour type code through its name. The delegate keeps
 * code/name pairs in types_ and searches them by code when it fills its combo box, writes a choice
 * back, draws a cell and sizes it.
 */
#include "import/ImportGrid.h"

#include <QComboBox>

namespace import {

using db::FieldType;

void declareImportFields(db::QueryDataSet& ds)
{
    ds.setTableName(QStringLiteral("xImport"));
    ds.setKeyField(QStringLiteral("ID"));
    // ID is the table's identity column, so it is read-only and the database assigns it on insert.
    ds.addField(QStringLiteral("ID"), FieldType::Integer).setReadOnly(true);
    ds.addField(QStringLiteral("PartNumber"), FieldType::Integer);
    ds.addField(QStringLiteral("FileId"), FieldType::Integer);
    // The string lengths follow the varchar sizes of the xImport table, for example 100 for Bolge
    // and 10 for each SHP code column.
    ds.addField(QStringLiteral("Bolge"), FieldType::String, 100);
    ds.addField(QStringLiteral("BolgeSHP"), FieldType::String, 10);
    ds.addField(QStringLiteral("Tarih"), FieldType::DateTime);
    ds.addField(QStringLiteral("Rehber"), FieldType::String, 100);
    ds.addField(QStringLiteral("RehberSHP"), FieldType::String, 10);
    ds.addField(QStringLiteral("TurAdi"), FieldType::String, 200);
    ds.addField(QStringLiteral("TurAdiSHP"), FieldType::String, 10);
    ds.addField(QStringLiteral("TurOp"), FieldType::String, 100);
    ds.addField(QStringLiteral("TurOpSHP"), FieldType::String, 10);
    ds.addField(QStringLiteral("Yet"), FieldType::Integer);
    ds.addField(QStringLiteral("Coc"), FieldType::Integer);
    ds.addField(QStringLiteral("Beb"), FieldType::Integer);
    ds.addField(QStringLiteral("Magaza"), FieldType::String, 100);
    ds.addField(QStringLiteral("MagazaSHP"), FieldType::String, 10);
    ds.addField(QStringLiteral("SendShop"), FieldType::String, 1);
    ds.addField(QStringLiteral("crt_date"), FieldType::DateTime);
    ds.addField(QStringLiteral("crt_name"), FieldType::String, 10);
    ds.addField(QStringLiteral("ServisTarihi"), FieldType::DateTime);
    ds.addField(QStringLiteral("KatilanPax"), FieldType::Integer);
    ds.addField(QStringLiteral("GelisTarihi"), FieldType::DateTime);
    // The fields from ServisTarihi on are the columns the schema steps add to an existing xImport
    // table.
    ds.addField(QStringLiteral("AnaUrun"), FieldType::String, 6);
    ds.addField(QStringLiteral("TurRezSira"), FieldType::Integer);
    ds.addField(QStringLiteral("ShpMusTipKodu"), FieldType::String, 6);
    ds.addField(QStringLiteral("UrunTurEntBaslik_Id"), FieldType::Integer);
    ds.addField(QStringLiteral("UrunTurEntRec_Id"), FieldType::Integer);
}

QVector<db::GridColumn> importGridColumns()
{
    auto col = [](const char* field, const QString& caption, int width, bool visible = true) {
        return db::GridColumn{QString::fromLatin1(field), caption, width, visible, false};
    };
    // This order is the grid's column order. Only ID, PartNumber and FileId are hidden, and fields
    // such as SendShop or the crt_ columns get no column here.
    return {
        col("ID", QStringLiteral("ID"), 40, false),
        col("PartNumber", QStringLiteral("PartNumber"), 40, false),
        col("FileId", QStringLiteral("FileId"), 40, false),
        col("Tarih", QStringLiteral("Tarih"), 106),
        col("Bolge", QStringLiteral("Bölge"), 73),
        col("BolgeSHP", QStringLiteral("Bölge SHP."), 160),
        col("Rehber", QStringLiteral("Rehber"), 129),
        col("RehberSHP", QStringLiteral("Rehber SHP."), 140),
        col("TurAdi", QStringLiteral("Tur Adı"), 82),
        col("TurAdiSHP", QStringLiteral("Tur Adı SHP."), 131),
        col("TurOp", QStringLiteral("Tur Op."), 117),
        col("TurOpSHP", QStringLiteral("Tur Op. SHP."), 129),
        col("Yet", QStringLiteral("Yet."), 48),
        col("Coc", QStringLiteral("Çoc."), 54),
        col("Beb", QStringLiteral("Beb."), 54),
        col("Magaza", QStringLiteral("Mağaza"), 78),
        col("MagazaSHP", QStringLiteral("Mağaza SHP."), 57),
        col("ShpMusTipKodu", QStringLiteral("Tur Tipi"), 69),
    };
}

void declareFileFields(db::QueryDataSet& ds)
{
    ds.setTableName(QStringLiteral("xFile"));
    ds.setKeyField(QStringLiteral("ID"));
    // ID is the table's identity column, as in xImport.
    ds.addField(QStringLiteral("ID"), FieldType::Integer).setReadOnly(true);
    ds.addField(QStringLiteral("FileName"), FieldType::String, 200);
    ds.addField(QStringLiteral("md5"), FieldType::String, 50);
    ds.addField(QStringLiteral("username"), FieldType::String, 50);
    ds.addField(QStringLiteral("crt_date"), FieldType::DateTime);
}

QWidget* TourTypeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Each item shows a type's name and carries its code as item data, in the order of types_.
    auto* combo = new QComboBox(parent);
    for (const auto& [code, name] : types_)
        combo->addItem(name, code);
    return combo;
}

void TourTypeDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    // findData gives -1 when the cell's code is not among the types, which leaves the combo with
    // no current item.
    combo->setCurrentIndex(combo->findData(index.data(Qt::EditRole).toString()));
}

void TourTypeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    // When no item is chosen the cell keeps its value, so an unknown code is not overwritten with
    // an empty one.
    if (combo->currentIndex() >= 0)
        model->setData(index, combo->currentData(), Qt::EditRole);
}

QString TourTypeDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    const QString code = value.toString();
    // The search is linear, and when a code is listed twice the first name wins. An unlisted code
    // or an empty cell falls back to the base text.
    for (const auto& [c, name] : types_) {
        if (c == code)
            return name;
    }
    return QStyledItemDelegate::displayText(value, locale);
}

QSize TourTypeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The current text is measured as displayText gives it, which is the type name when the code
    // is known.
    const int textWidth = option.fontMetrics.horizontalAdvance(displayText(index.data(Qt::DisplayRole), option.locale));
    // The width grows so that the widest name fits where the current text is shown. A base of 80,
    // text of 30 and a widest name of 50 give 80 - 30 + 50 = 100. A widest name of 20 would give
    // 70, so the base 80 stays.
    int widest = 0;
    for (const auto& [code, name] : types_)
        widest = std::max(widest, option.fontMetrics.horizontalAdvance(name));
    // The cell's margins are what the base size holds beyond the cell's own text.
    size.setWidth(std::max(size.width(), size.width() - textWidth + widest));
    return size;
}

} // namespace import
