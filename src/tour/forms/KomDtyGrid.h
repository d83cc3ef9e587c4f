#pragma once
// The read-only grid of commission rows that both commission detail dialogs show: receiver, accrued and
// earned amount and currency, under one upper title spanning the four columns.
#include "platform/ui/GridModel.h"

#include <memory>

class QBoxLayout;
class QDialog;
class QPushButton;

namespace platform::ui { class GridView; }

namespace tour::forms {

// The pale background of the commission dialogs' read-only columns.
inline const QColor kSaltOkunurRenk{240, 251, 255};

// A grid named `name` over `rows`: the upper title as a band over its four columns, their own titles under it.
platform::ui::GridView* komisyonGridi(QWidget* parent, const QString& name, const QString& upperTitle, db::DataSet& rows,
                          std::unique_ptr<db::GridModel>& model);

// The bottom panel (37 high) of a detail dialog with its button "&Çıkış" (no tab stop), added to `layout`.
QPushButton* cikisPaneli(QDialog* dialog, QBoxLayout* layout);

} // namespace tour::forms
