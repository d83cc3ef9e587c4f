// tezmar-demo <folder>: prepares the demo folder that scripts/run starts the program on (settings file,
// embedded shop and back-office databases with demo data, sample report).
#include "demo/DemoData.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: tezmar-demo <folder>\n");
        return 2;
    }
    try {
        demo::prepareDemoFolder(arguments.at(1));
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "tezmar-demo: %s\n%s\n", qPrintable(e.message()), qPrintable(e.statement()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tezmar-demo: %s\n", e.what());
        return 1;
    }
    return 0;
}
