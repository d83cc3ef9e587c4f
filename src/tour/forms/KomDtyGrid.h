#pragma once
// The read-only grid of commission rows that both commission detail dialogs show: receiver, accrued and
// earned amount and currency, under a shared upper title.
#include "platform/ui/GridModel.h"

#include <QTableView>
#include <memory>

class QBoxLayout;
class QDialog;
class QPushButton;

namespace tour::forms {

// The pale background of the commission dialogs' read-only columns.
inline const QColor kSaltOkunurRenk{240, 251, 255};

// A grid named `name` over `rows`, its four columns titled "<upper>|<lower>" (shown on two lines).
QTableView* komisyonGridi(QWidget* parent, const QString& name, const QString& upperTitle, db::DataSet& rows,
                          std::unique_ptr<db::GridModel>& model);

// The bottom panel (37 high) of a detail dialog with its button "&Çıkış" (no tab stop), added to `layout`.
QPushButton* cikisPaneli(QDialog* dialog, QBoxLayout* layout);

} // namespace tour::forms
