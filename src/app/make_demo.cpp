// tezmar-demo [--new] <folder>: prepares the demo folder that scripts/run starts the program on (settings
// file, embedded shop and back-office databases with demo data, sample report). A folder that already holds
// the demo is kept as it is, with what the user did in it; --new makes it afresh.
#include "demo/DemoData.h"
#include "platform/db/DbError.h"
#include "platform/text/CLibraryNumbers.h"
#include "platform/text/CLibraryTimeZone.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    text::readTheLocalTimeZoneOnce();
    QCoreApplication app(argc, argv);
    text::useCNumbersInTheCLibrary();
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const bool fresh = arguments.removeAll(QStringLiteral("--new")) > 0;
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: tezmar-demo [--new] <folder>\n");
        return 2;
    }
    try {
        const bool made = demo::prepareDemoFolder(arguments.at(0), fresh ? demo::Preparation::Fresh
                                                                           : demo::Preparation::KeepExisting);
        std::printf(made ? "Demo folder prepared: %s\n" : "Demo folder kept as it is: %s (--new makes it afresh)\n",
                    qPrintable(arguments.at(0)));
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "tezmar-demo: %s\n%s\n", qPrintable(e.message()), qPrintable(e.statement()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tezmar-demo: %s\n", e.what());
        return 1;
    }
    return 0;
}
