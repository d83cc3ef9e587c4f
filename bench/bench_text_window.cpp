// The yardstick of the start-up benchmark: a main window that shows text as the program's first window does
// (a menu, a label, a line edit and a grid with a few rows), shown as the program shows its main form
// (maximised, its geometry set for desktops without a window manager); it reports its first paint and ends.
#include "platform/ui/FirstPaintProbe.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("Dosya"));
    file->addAction(QStringLiteral("Çıkış"), &window, &QWidget::close);
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(QStringLiteral("Dosya Adı"), central));
    layout->addWidget(new QLineEdit(QStringLiteral("rapor.txt"), central));
    auto* grid = new QTableWidget(4, 3, central);
    grid->setHorizontalHeaderLabels({QStringLiteral("Bölge"), QStringLiteral("Rehber"), QStringLiteral("Mağaza")});
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
            grid->setItem(row, column, new QTableWidgetItem(QStringLiteral("Satır %1, %2").arg(row + 1).arg(column + 1)));
    layout->addWidget(grid);
    window.setCentralWidget(central);
    window.setGeometry(window.screen()->availableGeometry());
    new platform::ui::FirstPaintProbe(window, [&window] { window.close(); });
    window.showMaximized();
    return QApplication::exec();
}
